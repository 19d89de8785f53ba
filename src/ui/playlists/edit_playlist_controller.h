#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;
struct PlayListModel;

// The playlist form: checks the typed name and address, sends a good pair to the portal and
// publishes what the portal stored. A refused pair or a failed request leaves everything as it
// was, the form open with what was typed and a message saying why.
class EditPlaylistController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    // The playlist changed by the form; empty when it adds one.
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
    Q_PROPERTY(bool addressValid READ addressValid NOTIFY validityChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr qreal toastWidth = 400;
    static constexpr qreal toastBottom = 30;

    struct Problem {
        QString message;
        bool name = false;    // the name is at fault
        bool address = false; // the address is at fault
    };
    // What is wrong with a typed name and address for the playlist `playlistId` (empty: a new
    // one) among `playlists`; nothing when they can go to the portal.
    static std::optional<Problem> check(const QList<PlayListModel>& playlists, const QString& playlistId,
                                        const QString& name, const QString& address);

    explicit EditPlaylistController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    QString playlistId() const { return m_playlistId; }
    void setPlaylistId(const QString& playlistId);
    bool nameValid() const { return m_nameValid; }
    bool addressValid() const { return m_addressValid; }
    QString errorText() const { return m_errorText; }
    bool busy() const { return m_busy; }

    // The form's OK. True when the portal stored the playlist and the list shows it; the form
    // is then closed. Ignored (false) while a request is on its way.
    QCoro::Task<bool> save(QString name, QString address);
    Q_INVOKABLE void onOk(const QString& name, const QString& address);

Q_SIGNALS:
    void appShellChanged();
    void playlistIdChanged();
    void validityChanged();
    void busyChanged();

private:
    void setValidity(bool name, bool address, const QString& error);
    void setBusy(bool busy);

    QPointer<AppShell> m_appShell;
    QString m_playlistId;
    bool m_nameValid = true;
    bool m_addressValid = true;
    QString m_errorText;
    bool m_busy = false;
};
