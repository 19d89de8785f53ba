/*
 * Serves one HTML page for a device's playlists. A GET shows the empty device form; a POST goes
 * through submit(), which finds the device by its credentials, carries out the action and draws
 * the page again with the result. No session is kept: hidden fields put the MAC address and key
 * into the playlist forms, so the next POST can be checked in the same way. install() opens the
 * database and gives one handler to both routes.
 */
#include "manage_page.h"

#include "dev_portal_server.h"
#include "form_body.h"
#include "portal_database.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <memory>

namespace {

const QString pagePath = QStringLiteral("/manage/playlists/");

const char* const pageStyle = R"(
body { font-family: sans-serif; background: #141414; color: #eee; margin: 0; padding: 32px; }
main { max-width: 760px; margin: 0 auto; }
h1 { font-weight: 500; }
form { margin: 0; }
fieldset { border: 1px solid #333; border-radius: 6px; padding: 16px; margin: 0 0 24px; }
label { display: block; margin: 8px 0 4px; color: #bbb; }
input[type=text] { width: 100%; box-sizing: border-box; padding: 8px; background: #222; color: #eee;
  border: 1px solid #444; border-radius: 4px; }
button { margin-top: 12px; padding: 8px 18px; background: #b61a15; color: #fff; border: 0; border-radius: 4px;
  cursor: pointer; }
button.secondary { background: #3e3e3e; }
.message { padding: 10px 14px; border-radius: 4px; background: #2a2a2a; margin-bottom: 20px; }
.error { background: #5a1a18; }
.playlist { border-top: 1px solid #333; padding: 12px 0; }
.row { display: flex; gap: 8px; align-items: flex-end; }
.row > div { flex: 1; }
)";

// Escapes double quotes as well as angle brackets and ampersands. The page puts these texts inside
// double-quoted attributes, where a bare quote would end the value early.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// Goes into the edit and add forms, because submit() looks up the device anew on each POST and
// would answer "Unknown MAC address" without these two fields.
QString hiddenCredentials(const QString& mac, const QString& key) {
    return QStringLiteral(
               R"(<input type="hidden" name="mac" value="%1"><input type="hidden" name="key" value="%2">)")
        .arg(esc(mac), esc(key));
}

// Holds the database for as long as a route still refers to the handler.
class ManagePageHandler {
public:
    explicit ManagePageHandler(std::unique_ptr<PortalDatabase> db) : m_db(std::move(db)) {}

    QHttpServerResponse show(const QHttpServerRequest&) const { return page({}, {}, {}, false); }

    // Checks the credentials first, then acts, then draws the page. The changes below use the row
    // id of the device found here and take no device id from the form.
    QHttpServerResponse submit(const QHttpServerRequest& request) {
        const QHash<QString, QString> form = FormBody::parse(request.body());
        const QString mac = form.value(QStringLiteral("mac")).trimmed();
        const QString key = form.value(QStringLiteral("key")).trimmed();
        const std::optional<PortalDevice> device = m_db->deviceByCredentials(mac, key);
        // The MAC address is handed back so it need not be typed again, but the key field comes
        // back empty. Without a device, page() leaves out the playlists.
        if (!device)
            return page(mac, {}, QStringLiteral("Unknown MAC address or device key."), true);

        // The device form sends "list", which matches no branch below. The message then stays
        // empty and the page just shows the playlists; an unknown action ends the same way.
        const QString action = form.value(QStringLiteral("action"));
        const QString name = form.value(QStringLiteral("name")).trimmed();
        const QString url = form.value(QStringLiteral("url")).trimmed();
        // Gives 0 when the field is absent or not a number, as with the add form, which has no id
        // and whose branch does not use it.
        const qint64 id = form.value(QStringLiteral("id")).toLongLong();
        QString message;
        bool isError = false;
        if (action == QLatin1String("add") || action == QLatin1String("edit")) {
            // Both values were trimmed, so one made of spaces counts as empty. Deleting does not
            // pass through this check and works even if the fields of the row were cleared.
            if (name.isEmpty() || url.isEmpty()) {
                message = QStringLiteral("Please enter a name and an address.");
                isError = true;
            } else if (action == QLatin1String("add")) {
                isError = !m_db->addPlaylist(device->rowId, name, url);
                message = isError ? QStringLiteral("The playlist could not be added.")
                                  : QStringLiteral("Playlist added.");
            } else {
                isError = !m_db->updatePlaylist(device->rowId, id, name, url);
                message = isError ? QStringLiteral("The playlist could not be saved.")
                                  : QStringLiteral("Playlist saved.");
            }
        } else if (action == QLatin1String("delete")) {
            // Passes the device's row along with the playlist id, since the id comes from the form
            // and the device from the credential check.
            isError = !m_db->deletePlaylist(device->rowId, id);
            message = isError ? QStringLiteral("The playlist could not be deleted.")
                              : QStringLiteral("Playlist deleted.");
        }
        // Drawn after the change, so the list that page() reads from the database already reflects
        // it.
        return page(mac, key, message, isError, device);
    }

private:
    // Draws both answers: without a device just the message and the device form, with one also its
    // playlists and the add form. Expects plain text for the MAC address, key and message and
    // escapes them itself.
    QHttpServerResponse page(const QString& mac, const QString& key, const QString& message, bool isError,
                             const std::optional<PortalDevice>& device = std::nullopt) const {
        QString html = QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                                      "<title>Playlists · Vexora</title><style>%1</style></head><body><main>"
                                      "<h1>Manage playlists</h1>")
                           .arg(QLatin1String(pageStyle));
        if (!message.isEmpty())
            html += QStringLiteral("<p class=\"message%1\">%2</p>")
                        .arg(isError ? QStringLiteral(" error") : QString(), esc(message));

        // All values go into a single arg() call, which fills the places in one pass. With chained
        // calls, a "%3" typed into the MAC field would be taken for a place to fill by the next
        // call.
        html +=
            QStringLiteral(
                "<form method=\"post\" action=\"%1\"><fieldset><legend>Device</legend>"
                "<label for=\"mac\">MAC address</label>"
                "<input type=\"text\" id=\"mac\" name=\"mac\" value=\"%2\" placeholder=\"00:1a:2b:3c:4d:5e\">"
                "<label for=\"key\">Device key</label>"
                "<input type=\"text\" id=\"key\" name=\"key\" value=\"%3\" autocomplete=\"off\">"
                "<input type=\"hidden\" name=\"action\" value=\"list\">"
                "<button type=\"submit\">Show playlists</button></fieldset></form>")
                .arg(pagePath, esc(mac), esc(key));

        if (device) {
            html += QStringLiteral("<fieldset><legend>Playlists</legend>");
            const QList<PortalPlaylist> playlists = m_db->playlists(device->rowId);
            if (playlists.isEmpty())
                html += QStringLiteral("<p>No playlists yet.</p>");
            for (const PortalPlaylist& playlist : playlists) {
                const QString id = QString::number(playlist.id);
                // Each playlist has a form of its own, so a POST carries the fields of that row
                // alone. The two buttons share the name "action", and the browser sends the value
                // of the one pressed: "edit" or "delete".
                html += QStringLiteral(
                            "<div class=\"playlist\"><form method=\"post\" action=\"%1\">%2"
                            "<input type=\"hidden\" name=\"id\" value=\"%3\"><div class=\"row\">"
                            "<div><label>Name</label><input type=\"text\" name=\"name\" value=\"%4\"></div>"
                            "<div><label>Address</label><input type=\"text\" name=\"url\" "
                            "value=\"%5\"></div></div>"
                            "<button type=\"submit\" name=\"action\" value=\"edit\">Save</button> "
                            "<button type=\"submit\" name=\"action\" value=\"delete\" "
                            "class=\"secondary\">Delete</button>"
                            "</form></div>")
                            .arg(pagePath, hiddenCredentials(mac, key), id, esc(playlist.name),
                                 esc(playlist.url));
            }
            html += QStringLiteral("</fieldset>");
            // Shown even when the list is empty, so the first playlist can be added. It sends no
            // id, since there is no row yet.
            html +=
                QStringLiteral(
                    "<form method=\"post\" action=\"%1\">%2<fieldset><legend>Add a playlist</legend>"
                    "<label for=\"name\">Name</label><input type=\"text\" id=\"name\" name=\"name\">"
                    "<label for=\"url\">Address (panel login or M3U)</label>"
                    "<input type=\"text\" id=\"url\" name=\"url\" placeholder=\"http://server_domain:8080\">"
                    "<button type=\"submit\" name=\"action\" value=\"add\">Add playlist</button>"
                    "</fieldset></form>")
                    .arg(pagePath, hiddenCredentials(mac, key));
        }
        html += QStringLiteral("</main></body></html>");
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), html.toUtf8());
    }

    std::unique_ptr<PortalDatabase> m_db;
};

} // namespace

bool ManagePage::install(DevPortalServer& server, QString* error) {
    auto db = std::make_unique<PortalDatabase>(server.options().dataDir, server.options().playlists);
    // Returns before a route is registered, so a database that cannot be opened leaves the server
    // without this page and the reason in error.
    if (!db->open(error))
        return false;
    // Shared because both route functions hold a copy; the handler and its database go when the
    // last of them does.
    auto handler = std::make_shared<ManagePageHandler>(std::move(db));
    server.http().route(pagePath, QHttpServerRequest::Method::Get,
                        [handler](const QHttpServerRequest& request) { return handler->show(request); });
    server.http().route(pagePath, QHttpServerRequest::Method::Post,
                        [handler](const QHttpServerRequest& request) { return handler->submit(request); });
    return true;
}
