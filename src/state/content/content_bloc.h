#pragma once

#include "state/bloc.h"
#include "state/content/content_event.h"
#include "state/content/content_state.h"

#include <QCoroTask>

class ContentRepository;
class PlayerRepository;
class StorageRepository;

// The loaded content of the current playlist, the search texts, the live TV selection and the
// catch-up programmes. Screens change it only through the senders below; each returns the
// handler's task, which callers may await or drop.
class ContentBloc : public Bloc<ContentState> {
    Q_OBJECT

public:
    ContentBloc(ContentRepository& contents, PlayerRepository& player, StorageRepository& storage,
                QObject* parent = nullptr);

    // Panel content when `m3uUrl` is empty, otherwise the M3U list at that address.
    QCoro::Task<> loadContents(QString m3uUrl = {});
    QCoro::Task<> searchTitle(bool isItemSearch, QString title);
    QCoro::Task<> clearSearch(bool isItemSearch);
    QCoro::Task<> liked(ContentsType type, QString id, bool value);
    QCoro::Task<> watched(ContentsType type, QString id);
    QCoro::Task<> addToContinueMovies(QString id, double progress);
    QCoro::Task<> removeFromContinueMovies(QString id);
    QCoro::Task<> clearLocalContent(ContentsType type);
    QCoro::Task<> selectChannel(bool isCategory, int index);
    QCoro::Task<> updatePrograms(ProgramList programs);
    QCoro::Task<> selectProgram(int index);
    QCoro::Task<> clear();

Q_SIGNALS:
    // A load was sent and its handler has started.
    void contentsRequested(bool isM3u, const QString& m3uUrl);
    // The record's like, watched mark or resume position changed in place and was published;
    // lists showing it repaint its one row.
    void recordMarked(ContentsType type, const QString& id);

private:
    QCoro::Task<> onLoadContents(LoadContents event);
    QCoro::Task<> onSearchContentTitle(SearchContentTitle event);
    QCoro::Task<> onClearContentSearch(ClearContentSearch event);
    QCoro::Task<> onLikedContent(LikedContent event);
    QCoro::Task<> onWatchedContent(WatchedContent event);
    QCoro::Task<> onAddToContinueMovies(AddToContinueMovies event);
    QCoro::Task<> onRemoveFromContinueMovies(RemoveFromContinueMovies event);
    QCoro::Task<> onClearLocalContent(ClearLocalContent event);
    QCoro::Task<> onSelectChannel(SelectChannel event);
    QCoro::Task<> onUpdatePrograms(UpdatePrograms event);
    QCoro::Task<> onSelectProgram(SelectProgram event);
    QCoro::Task<> onClearContents(ClearContents event);

    ContentRepository& m_contents;
    PlayerRepository& m_player;
    StorageRepository& m_storage;
};
