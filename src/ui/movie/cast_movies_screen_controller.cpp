/*
 * Fetches the movies of one cast member into a list model and keeps one of them selected for the
 * card. The load starts once, from componentComplete, and selects the first movie when the answer
 * arrives. Moves along the row and activation pass through canMove, so they do nothing while the
 * list is empty or a search page opened from here is up. That state is m_navigationAllowed:
 * findMovie turns it off before opening the page, and the callback given to the navigator turns it
 * on again.
 */
#include "ui/movie/cast_movies_screen_controller.h"

#include "core/log/shell_log.h"
#include "core/util/network_address.h"
#include "core/util/untranslated_texts.h"
#include "data/content/content_repository.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/youtube_link.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

#include <algorithm>

CastMoviesScreenController::CastMoviesScreenController(QObject* parent) : QObject(parent) {}

void CastMoviesScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void CastMoviesScreenController::setCastValue(const QVariant& value) {
    // A variant holding another type yields a null pointer, which clears the cast. Records are
    // compared by pointer, so a second record with the same id counts as a change.
    const auto cast = value.value<std::shared_ptr<CastModel>>();
    if (cast == m_cast)
        return;
    m_cast = cast;
    Q_EMIT castChanged();
}

void CastMoviesScreenController::setPageToken(int token) {
    if (m_pageToken == token)
        return;
    m_pageToken = token;
    Q_EMIT pageTokenChanged();
}

QString CastMoviesScreenController::selectedIcon() const {
    return m_selected ? NetworkAddress::orEmpty(m_selected->icon) : QString();
}

QString CastMoviesScreenController::selectedVoteAverage() const {
    if (!m_selected)
        return {};
    bool number = false;
    // Text that does not parse as a number shows as 0.0; "7.26" shows as 7.3.
    const double value = m_selected->voteAverage.toDouble(&number);
    return QString::number(number ? value : 0.0, 'f', 1);
}

void CastMoviesScreenController::componentComplete() {
    if (m_started || !m_appShell)
        return;
    m_started = true;
    qCInfo(lcShell) << "cast movies:" << (m_cast ? m_cast->id : QString());
    // m_loading starts out true, so a page without a cast has to go through failed() to end the
    // loading state.
    if (!m_cast) {
        failed();
        return;
    }
    loadMovies();
}

QCoro::Task<> CastMoviesScreenController::loadMovies() {
    if (!m_appShell || !m_cast)
        co_return;
    QPointer<CastMoviesScreenController> self(this);
    const std::shared_ptr<CastModel> cast = m_cast;
    setLoading(true);
    auto request = m_appShell->services().contents.getMoviesOfCast(cast->id);
    const QList<std::shared_ptr<CastMovieModel>> movies = co_await request;
    // The controller may be gone after the wait, so self is tested before any member is touched.
    // An answer for a cast that has since been replaced is dropped.
    if (!self || self->m_cast != cast)
        co_return;
    m_movies.setRecords(movies);
    // The records must be in the model first, because selectMovie looks the movie up there.
    if (!movies.isEmpty())
        selectMovie(0);
    setLoading(false);
}

void CastMoviesScreenController::failed() {
    setLoading(false);
    if (m_appShell)
        m_appShell->services().dialogs.showToast(UntranslatedTexts::detailsFailed());
}

void CastMoviesScreenController::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void CastMoviesScreenController::setNavigationAllowed(bool allowed) {
    if (m_navigationAllowed == allowed)
        return;
    m_navigationAllowed = allowed;
    Q_EMIT navigationAllowedChanged();
}

void CastMoviesScreenController::selectMovie(int index, bool willScroll) {
    const auto movie = m_movies.recordAt(index);
    if (!movie)
        return;
    m_selectedIndex = index;
    m_selected = movie;
    Q_EMIT selectionChanged();
    if (willScroll)
        Q_EMIT scrollRequested(index);
}

void CastMoviesScreenController::findMovie(int index) {
    if (index >= 0)
        selectMovie(index);
    if (!m_navigationAllowed || !m_selected || !m_appShell)
        return;
    // Turned off before the page opens, so a second activation cannot push another one. When
    // openChild returns false, the callback is run by hand below to give navigation back.
    setNavigationAllowed(false);
    Navigator& navigator = m_appShell->services().navigator;
    const auto allowNavigation = [this] { setNavigationAllowed(true); };
    if (!navigator.openChild(
            QStringLiteral("SearchScreen"),
            {{QStringLiteral("ownPage"), true}, {QStringLiteral("initialText"), m_selected->title}}, this,
            allowNavigation))
        allowNavigation();
}

void CastMoviesScreenController::openYoutubeTrailer() {
    if (m_selected)
        YoutubeLink::open(m_selected->key);
}

bool CastMoviesScreenController::canMove() const {
    return m_navigationAllowed && m_movies.count() > 0;
}

void CastMoviesScreenController::moveToRow() {
    // With nothing selected, -1 becomes 0; an existing selection is kept and scrolled to again.
    if (canMove())
        selectMovie(std::max(m_selectedIndex, 0), true);
}

void CastMoviesScreenController::moveLeft() {
    if (!canMove())
        return;
    // The row does not wrap: from index 0 the result is -1 and nothing moves.
    if (const int index = m_selectedIndex < 0 ? 0 : m_selectedIndex - 1; index >= 0)
        selectMovie(index, true);
}

void CastMoviesScreenController::moveRight() {
    if (!canMove())
        return;
    if (const int index = m_selectedIndex < 0 ? 0 : m_selectedIndex + 1; index < m_movies.count())
        selectMovie(index, true);
}

void CastMoviesScreenController::activate() {
    if (canMove())
        findMovie();
}

void CastMoviesScreenController::goBack() {
    if (m_appShell)
        m_appShell->services().navigator.pop(m_pageToken);
}
