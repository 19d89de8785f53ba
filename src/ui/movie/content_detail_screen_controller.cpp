/*
 * Shows a movie from its list record at once, then adds what the panel and TMDB know about it.
 * setContentValue seeds the liked flag, trailer and backdrop, componentComplete starts loadDetails
 * once, and applyDetails puts the panel's facts over the seeded values before the cast is fetched.
 * Keys act on the cast row through m_inCastRow and m_selectedCastIndex, which change together. The
 * player and cast member pages both open through pushHoldingKeys, which turns the keys off until
 * the navigator calls back. A connection to the content store keeps the record current meanwhile.
 */
#include "ui/movie/content_detail_screen_controller.h"

#include "core/log/shell_log.h"
#include "core/util/network_address.h"
#include "core/util/untranslated_texts.h"
#include "data/content/content_repository.h"
#include "data/session/panel_session.h"
#include "state/content/content_store.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/youtube_link.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

#include <QJsonArray>
#include <algorithm>

namespace {

constexpr qreal likeToastBottom = 50;

} // namespace

ContentDetailScreenController::ContentDetailScreenController(QObject* parent) : QObject(parent) {}

ContentDetailScreenController::~ContentDetailScreenController() {
    // The handle is still empty if no shell was ever set, and disconnecting an empty handle does
    // nothing.
    disconnect(m_replacedConnection);
}

void ContentDetailScreenController::onRecordReplaced(ContentsType type, const QString& id) {
    // The store signals for other types and ids too; only the movie on this page matters.
    if (type != ContentsType::movie || !m_movie || m_movie->id != id || !m_appShell)
        return;
    // A resume position saved while the page was open belongs to what the player is handed next.
    if (const auto replacement = m_appShell->services().contentStore.item(type, id))
        m_movie = replacement;
}

void ContentDetailScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    // The previous shell's store must stop calling onRecordReplaced before another one is
    // connected, or both would feed this page.
    disconnect(m_replacedConnection);
    m_appShell = app;
    if (app) {
        m_replacedConnection = connect(&app->services().contentStore, &ContentStore::recordReplaced, this,
                                       &ContentDetailScreenController::onRecordReplaced);
    }
    Q_EMIT appShellChanged();
}

void ContentDetailScreenController::setContentValue(const QVariant& value) {
    const auto movie = value.value<std::shared_ptr<ContentModel>>();
    if (movie == m_movie)
        return;
    m_movie = movie;
    m_liked = movie && movie->liked;
    m_trailerId = movie ? movie->trailer : QString();
    // The poster stands in as the backdrop until the facts bring one. poster() reads m_movie, so
    // the record has to be assigned first.
    m_backdrop = poster();
    Q_EMIT contentChanged();
    Q_EMIT likedChanged();
    Q_EMIT detailsChanged();
}

void ContentDetailScreenController::setPageToken(int token) {
    if (m_pageToken == token)
        return;
    m_pageToken = token;
    Q_EMIT pageTokenChanged();
}

QString ContentDetailScreenController::poster() const {
    return m_movie ? NetworkAddress::orEmpty(m_movie->icon) : QString();
}

void ContentDetailScreenController::componentComplete() {
    // Without a shell m_started stays false, so the one permitted start is not used up.
    if (m_started || !m_appShell)
        return;
    m_started = true;
    qCInfo(lcShell) << "movie detail:" << contentId();
    if (!m_movie) {
        failed();
        return;
    }
    loadDetails();
}

QCoro::Task<> ContentDetailScreenController::loadDetails() {
    if (!m_appShell || !m_movie)
        co_return;
    QPointer<ContentDetailScreenController> self(this);
    const std::shared_ptr<ContentModel> movie = m_movie;
    ContentRepository& contents = m_appShell->services().contents;
    // An M3U playlist has no panel to ask.
    const bool panel = !m_appShell->services().panel.isM3u();
    // m_loading is true from construction, so for an M3U playlist this call already ends the
    // loading state.
    setLoading(panel);
    if (panel) {
        auto request = contents.getDetails(ContentsType::movie, movie->id);
        const QJsonObject details = co_await request;
        // After the wait, self is tested before any member is used, since the page may have
        // closed. The comparison is by id, not by pointer, so a record swapped in by
        // onRecordReplaced does not cause the answer to be thrown away.
        if (!self || !self->showsMovie(movie->id))
            co_return;
        applyDetails(details);
    }
    // The page is usable once the facts are in; a slow TMDB only delays the cast row.
    setLoading(false);
    // Without a TMDB id the cast list is not filled; while it is empty, canMove keeps the row out
    // of reach of the keys.
    if (!movie->tmdb.isEmpty()) {
        auto request = contents.getCasts(movie->tmdb);
        const QList<std::shared_ptr<CastModel>> casts = co_await request;
        if (!self || !self->showsMovie(movie->id))
            co_return;
        m_casts.setRecords(casts);
        qCInfo(lcShell) << "movie detail: cast of" << casts.size();
    }
}

void ContentDetailScreenController::applyDetails(const QJsonObject& details) {
    // The client gives an empty answer for a panel it could not reach or read: no facts, no message.
    if (details.isEmpty())
        return;
    const QJsonValue info = details.value(QLatin1StringView("info"));
    // The panel's way of saying it has no such movie: the list's record is all there is.
    if (info.isArray() && info.toArray().isEmpty())
        return;
    bool ok = false;
    const ContentFacts facts = ContentFacts::fromDetails(ContentsType::movie, details, &ok);
    // A failed parse leaves the facts, trailer and backdrop as they were and only shows the
    // message.
    if (!ok) {
        m_appShell->services().dialogs.showToast(UntranslatedTexts::detailsFailed());
        return;
    }
    m_facts = facts;
    m_trailerId = facts.trailer;
    const QString backdrop = NetworkAddress::orEmpty(facts.backdrop);
    // Facts without a usable backdrop address keep the one already set, normally the poster.
    if (!backdrop.isEmpty())
        m_backdrop = backdrop;
    Q_EMIT detailsChanged();
}

void ContentDetailScreenController::failed() {
    setLoading(false);
    if (m_appShell)
        m_appShell->services().dialogs.showToast(UntranslatedTexts::detailsFailed());
}

void ContentDetailScreenController::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void ContentDetailScreenController::setKeysEnabled(bool enabled) {
    if (m_keysEnabled == enabled)
        return;
    m_keysEnabled = enabled;
    Q_EMIT keysEnabledChanged();
}

bool ContentDetailScreenController::canMove() const {
    return m_keysEnabled && m_casts.count() > 0;
}

// Keyboard moves always bring the member into sight; only the pointer selects in place.
void ContentDetailScreenController::moveDown() {
    // Entering from outside the row turns -1 into 0, the first member; inside the row the current
    // member is kept and scrolled to again.
    if (canMove())
        selectCast(std::max(m_selectedCastIndex, 0), true);
}

void ContentDetailScreenController::moveUp() {
    if (canMove() && m_inCastRow)
        leaveCastRow();
}

void ContentDetailScreenController::moveLeft() {
    if (!canMove())
        return;
    // Outside the row the index is -1, so Left enters at the first member just as Right does. From
    // index 0 the result is -1 and the selection stays, without wrapping.
    if (const int index = m_selectedCastIndex < 0 ? 0 : m_selectedCastIndex - 1; index >= 0)
        selectCast(index, true);
}

void ContentDetailScreenController::moveRight() {
    if (!canMove())
        return;
    // With 4 members, Right from index 3 gives 4, which fails the bound, so the last member stays
    // selected.
    if (const int index = m_selectedCastIndex < 0 ? 0 : m_selectedCastIndex + 1; index < m_casts.count())
        selectCast(index, true);
}

void ContentDetailScreenController::switchArea() {
    if (!canMove())
        return;
    if (m_inCastRow)
        leaveCastRow();
    else
        selectCast(std::max(m_selectedCastIndex, 0), true);
}

void ContentDetailScreenController::activate() {
    if (!m_keysEnabled)
        return;
    // Outside the cast row, activation means playing the movie.
    if (m_inCastRow && m_selectedCastIndex >= 0)
        onClickCast(m_selectedCastIndex);
    else
        goToNext();
}

void ContentDetailScreenController::selectCast(int index, bool willScroll) {
    if (index < 0 || index >= m_casts.count())
        return;
    m_selectedCastIndex = index;
    // Selecting also enters the row, so a member chosen with the pointer is where the keys carry
    // on from.
    m_inCastRow = true;
    Q_EMIT castSelectionChanged();
    if (willScroll)
        Q_EMIT castScrollRequested(index);
}

void ContentDetailScreenController::leaveCastRow() {
    m_inCastRow = false;
    // Forgetting the index means the next entry starts at the first member, not at the one left
    // behind.
    m_selectedCastIndex = -1;
    Q_EMIT castSelectionChanged();
}

void ContentDetailScreenController::onClickCast(int index) {
    const auto cast = m_casts.recordAt(index);
    // The key check matters here as well, because QML can call this directly without passing
    // through activate().
    if (!m_keysEnabled || !cast)
        return;
    pushHoldingKeys(QStringLiteral("CastMoviesScreen"),
                    {{QStringLiteral("cast"), QVariant::fromValue(cast)}});
}

void ContentDetailScreenController::goToNext() {
    if (!m_keysEnabled || !m_movie)
        return;
    pushHoldingKeys(QStringLiteral("PlayerScreen"),
                    {{QStringLiteral("contentType"), int(ContentsType::movie)},
                     {QStringLiteral("content"), QVariant::fromValue(m_movie)}});
}

void ContentDetailScreenController::pushHoldingKeys(const QString& page, const QVariantMap& properties) {
    if (!m_appShell)
        return;
    // The keys go off before the page opens, so a repeated press cannot push a second page. If
    // openChild returns false, takeKeysBack is run directly; otherwise the keys would stay off.
    setKeysEnabled(false);
    const auto takeKeysBack = [this] { setKeysEnabled(true); };
    if (!m_appShell->services().navigator.openChild(page, properties, this, takeKeysBack))
        takeKeysBack();
}

void ContentDetailScreenController::onLike() {
    if (!m_appShell || !m_movie)
        return;
    // The flag flips first, and the store and the message both use the new value: a movie that was
    // not liked is stored as liked and reported as added.
    m_liked = !m_liked;
    Q_EMIT likedChanged();
    const AppServices& services = m_appShell->services();
    services.contentStore.setLiked(ContentsType::movie, m_movie->id, m_liked);
    services.dialogs.showToast(m_liked ? UntranslatedTexts::addedToFavorite()
                                       : UntranslatedTexts::removedFromFavorite(),
                               likeToastBottom);
}

void ContentDetailScreenController::openYoutubeTrailer() {
    YoutubeLink::open(m_trailerId);
}

void ContentDetailScreenController::goBack() {
    if (m_appShell)
        m_appShell->services().navigator.pop(m_pageToken);
}
