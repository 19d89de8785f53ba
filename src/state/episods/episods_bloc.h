#pragma once

#include "state/bloc.h"
#include "state/episods/episods_event.h"
#include "state/episods/episods_state.h"

#include <QCoroTask>

class ContentBloc;
class PanelSession;
class PlayerRepository;
class StorageRepository;

// The seasons and episodes of the open series, the selected season and episode, and the episode
// flags kept in step with the store. Senders return the handler's task; callers await or drop it.
class EpisodsBloc : public Bloc<EpisodsState> {
    Q_OBJECT

public:
    EpisodsBloc(ContentBloc& contentBloc, const StorageRepository& storage, PlayerRepository& player,
                const PanelSession& panel, QObject* parent = nullptr);

    // For an M3U playlist takes the series' own seasons and episodes; otherwise builds them from
    // the panel's series details (an empty map ends in FAILED).
    QCoro::Task<> loadEpisods(std::shared_ptr<ContentModel> series, QJsonObject details);
    QCoro::Task<> selectEpisod(bool isSeason, int index);
    // The first watched episode of a series also marks the series watched in the content state.
    QCoro::Task<> watched(QString key);
    QCoro::Task<> addToContinueEpisods(QString key, double progress);
    QCoro::Task<> searchTitle(QString title);
    QCoro::Task<> clear();

Q_SIGNALS:
    // The episode's watched mark or resume position changed in place and was published.
    void episodMarked(const QString& id);

private:
    QCoro::Task<> onLoadEpisods(LoadEpisods event);
    QCoro::Task<> onSelectEpisod(SelectEpisod event);
    QCoro::Task<> onWatchedEpisod(WatchedEpisod event);
    QCoro::Task<> onAddToContinueEpisods(AddToContinueEpisods event);
    QCoro::Task<> onSearchEpisodsTitle(SearchEpisodsTitle event);
    QCoro::Task<> onClearEpisods(ClearEpisods event);

    ContentBloc& m_contentBloc;
    const StorageRepository& m_storage;
    PlayerRepository& m_player;
    const PanelSession& m_panel;
};
