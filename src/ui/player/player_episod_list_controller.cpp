/*
 * Drives a strip of episodes by holding the highlighted index, turning key codes into moves or
 * reports, and asking the view to scroll. Setting the app builds the lists over its episode store,
 * and afterFirstLayout later takes the starting highlight from that same store. A choice leaves
 * through reported, where -1 stands for closing without one.
 */
#include "ui/player/player_episod_list_controller.h"

#include "state/episods/episode_store.h"
#include "ui/shell/app_services.h"
#include "ui/shell/my_app.h"

PlayerEpisodListController::PlayerEpisodListController(QObject* parent) : QObject(parent) {}

PlayerEpisodListController::~PlayerEpisodListController() = default;

void PlayerEpisodListController::setMyApp(MyApp* app) {
    if (m_myApp == app)
        return;
    m_myApp = app;
    // The old lists were built over the previous app's store, so they go first; with a null app,
    // episodes() then returns null.
    m_lists.reset();
    if (app)
        m_lists = std::make_unique<EpisodeLists>(app->services().episodeStore);
    Q_EMIT myAppChanged();
}

EpisodeListModel* PlayerEpisodListController::episodes() const {
    return m_lists ? m_lists->episodes() : nullptr;
}

void PlayerEpisodListController::setCurrentEpisodeId(const QString& id) {
    if (m_currentEpisodeId == id)
        return;
    m_currentEpisodeId = id;
    Q_EMIT currentEpisodeIdChanged();
}

void PlayerEpisodListController::setIndex(int index) {
    if (m_index == index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
}

void PlayerEpisodListController::afterFirstLayout() {
    if (!m_myApp)
        return;
    setIndex(m_myApp->services().episodeStore.selectedEpisodeIndex());
    if (m_index >= scrollFromIndex)
        Q_EMIT scrollRequested(m_index - tilesBefore, true);
}

bool PlayerEpisodListController::handleKeyboard(int key) {
    // Without lists the count is 0, so Right finds nowhere to go.
    const int count = episodes() ? episodes()->rowCount() : 0;
    switch (key) {
    case Qt::Key_Escape:
        Q_EMIT reported(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT reported(m_index);
        return true;
    case Qt::Key_Right:
        if (m_index + 1 < count)
            episodScrollMove(m_index + 1);
        // Arrow keys return true even at the ends of the strip, where the highlight does not move.
        return true;
    case Qt::Key_Left:
        if (m_index > 0)
            episodScrollMove(m_index - 1);
        return true;
    default:
        return false;
    }
}

void PlayerEpisodListController::episodScrollMove(int index) {
    // A negative index keeps the highlight and only repeats the scroll request.
    if (index >= 0)
        setIndex(index);
    if (m_index > tilesBefore)
        Q_EMIT scrollRequested(m_index - tilesBefore, true);
}

void PlayerEpisodListController::selectEpisod(int index) {
    setIndex(index);
    Q_EMIT reported(index);
}
