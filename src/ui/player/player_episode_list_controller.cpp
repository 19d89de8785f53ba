/*
 * Keeps the highlight of an episode strip and reports the chosen index. The lists and the starting
 * highlight both come from the app shell's episode store, so the shell must be set before
 * afterFirstLayout has any effect. Moves change the index through episodeScrollMove, which also
 * requests the scroll, while activate, goBack and selectEpisode end in reported.
 */
#include "ui/player/player_episode_list_controller.h"

#include "state/episodes/episode_store.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"

PlayerEpisodeListController::PlayerEpisodeListController(QObject* parent) : QObject(parent) {}

PlayerEpisodeListController::~PlayerEpisodeListController() = default;

void PlayerEpisodeListController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    m_lists.reset();
    if (app)
        m_lists = std::make_unique<EpisodeLists>(app->services().episodeStore);
    Q_EMIT appShellChanged();
}

EpisodeListModel* PlayerEpisodeListController::episodes() const {
    return m_lists ? m_lists->episodes() : nullptr;
}

void PlayerEpisodeListController::setCurrentEpisodeId(const QString& id) {
    if (m_currentEpisodeId == id)
        return;
    m_currentEpisodeId = id;
    Q_EMIT currentEpisodeIdChanged();
}

void PlayerEpisodeListController::setIndex(int index) {
    if (m_index == index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
}

void PlayerEpisodeListController::afterFirstLayout() {
    if (!m_appShell)
        return;
    setIndex(m_appShell->services().episodeStore.selectedEpisodeIndex());
    // A start on index 6 asks for tile 4 as the first one shown; a start on index 5 requests no
    // scroll.
    if (m_index >= scrollFromIndex)
        Q_EMIT scrollRequested(m_index - tilesBefore, true);
}

void PlayerEpisodeListController::moveLeft() {
    if (m_index > 0)
        episodeScrollMove(m_index - 1);
}

void PlayerEpisodeListController::moveRight() {
    const int count = episodes() ? episodes()->rowCount() : 0;
    // With 8 episodes, index 7 is the last: 7 + 1 is not below 8, so the highlight stays.
    if (m_index + 1 < count)
        episodeScrollMove(m_index + 1);
}

void PlayerEpisodeListController::activate() {
    Q_EMIT reported(m_index);
}

void PlayerEpisodeListController::goBack() {
    Q_EMIT reported(-1);
}

void PlayerEpisodeListController::episodeScrollMove(int index) {
    if (index >= 0)
        setIndex(index);
    // Moving to index 3 makes tile 1 the first; up to index 2 no scroll is requested, so the first
    // tile asked for is never below 1.
    if (m_index > tilesBefore)
        Q_EMIT scrollRequested(m_index - tilesBefore, true);
}

void PlayerEpisodeListController::selectEpisode(int index) {
    setIndex(index);
    Q_EMIT reported(index);
}
