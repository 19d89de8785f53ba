#pragma once

#include "core/util/contents_type.h"
#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"
#include "data/records/program_model.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class ContentRepository;
class PlayerRepository;
class StorageRepository;

// The loaded content of the current playlist, the search texts, the live TV selection and the
// catch-up programmes. Published records are never changed: a new mark replaces the record with a
// changed copy and announces it with recordReplaced, so a list repaints one row.
class ContentStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString categorySearchText READ categorySearchText NOTIFY categorySearchTextChanged)
    Q_PROPERTY(int selectedChannelCategory READ selectedChannelCategory NOTIFY channelSelectionChanged)
    Q_PROPERTY(int selectedChannel READ selectedChannel NOTIFY channelSelectionChanged)
    Q_PROPERTY(int selectedProgram READ selectedProgram NOTIFY selectedProgramChanged)

public:
    enum class Status { Empty, Loading, Loaded, Failed, Cancelled };
    Q_ENUM(Status)

    ContentStore(ContentRepository& contents, PlayerRepository& player, StorageRepository& storage,
                 QObject* parent = nullptr);

    Status status() const { return m_status; }
    bool loading() const { return m_status == Status::Loading; }
    // The categories of a kind that hold at least one item, after the pseudo-categories.
    const CategoryList& categories(ContentsType type) const;
    const ContentList& movies() const { return m_movies; }
    const ContentList& series() const { return m_series; }
    const ChannelList& channels() const { return m_channels; }
    // The first record with the id; null when there is none.
    std::shared_ptr<ContentModel> item(ContentsType type, const QString& id) const;
    std::shared_ptr<ChannelModel> channel(const QString& id) const;
    // Filters channels, movies and series.
    QString searchText() const { return m_searchText; }
    // Filters categories.
    QString categorySearchText() const { return m_categorySearchText; }
    int selectedChannelCategory() const { return m_selectedChannelCategory; }
    int selectedChannel() const { return m_selectedChannel; }
    // Absent until the catch-up screen hands some over.
    const std::optional<ProgramList>& programs() const { return m_programs; }
    int selectedProgram() const { return m_selectedProgram; }
    // The selected programme; null when none is selected.
    std::shared_ptr<ProgramModel> selectedProgramRecord() const;

    // Panel content when `m3uUrl` is empty, otherwise the M3U list at that address (a list of the
    // person's own when `isLocalPlaylist`, see ContentRepository::parseM3U). The lists and
    // both search texts empty at once; the channel selection stays for the list that follows.
    // A load started while another runs ends the earlier one: its downloads stop and its lists
    // never appear.
    QCoro::Task<> load(QString m3uUrl = {}, bool isLocalPlaylist = false);
    // Ends the running load: its downloads stop, the lists stay empty, the stored ones stay.
    void cancelLoad();
    void setSearchText(const QString& text);
    // Also forgets the channel selection, which the search had chosen from.
    void clearSearchText();
    void setCategorySearchText(const QString& text);
    QCoro::Task<> setLiked(ContentsType type, QString id, bool liked);
    QCoro::Task<> markWatched(ContentsType type, QString id);
    // Marks a channel that failed to play, for the lists, until it plays again; never stored.
    void markFailed(const QString& channelId, bool failed);
    QCoro::Task<> saveMovieProgress(QString id, double progress);
    QCoro::Task<> forgetMovieProgress(QString id);
    // Clears the watched marks and resume positions of one kind; favourites stay.
    void clearHistory(ContentsType type);
    // Choosing another category forgets the channel chosen in the last one.
    void selectChannelCategory(int index);
    void selectChannel(int index);
    void setPrograms(ProgramList programs);
    void selectProgram(int index);
    // Empties the lists, keeping the search texts and the selection.
    void clear();

Q_SIGNALS:
    void statusChanged();
    // The lists were replaced by others (loaded, emptied, history cleared).
    void contentsChanged();
    void searchTextChanged();
    void categorySearchTextChanged();
    void channelSelectionChanged();
    void programsChanged();
    void selectedProgramChanged();
    // The record `id` of the kind was replaced by a copy with another mark.
    void recordReplaced(ContentsType type, const QString& id);
    // A load has started.
    void contentsRequested(bool isM3u, const QString& m3uUrl);

private:
    struct Lists {
        CategoryList movieCategories;
        CategoryList seriesCategories;
        CategoryList channelCategories;
        ContentList movies;
        ContentList series;
        ChannelList channels;
    };

    void setStatus(Status status);
    void replaceLists(Lists lists);
    // Replaces the record `id` of the kind with a copy `change` has marked; false when there is no
    // such record.
    template <typename Change> bool replaceRecord(ContentsType type, const QString& id, Change change);

    ContentRepository& m_contents;
    PlayerRepository& m_player;
    quint64 m_loadGeneration = 0;
    StorageRepository& m_storage;
    Status m_status = Status::Empty;
    CategoryList m_movieCategories;
    CategoryList m_seriesCategories;
    CategoryList m_channelCategories;
    ContentList m_movies;
    ContentList m_series;
    ChannelList m_channels;
    QString m_searchText;
    QString m_categorySearchText;
    int m_selectedChannelCategory = -1;
    int m_selectedChannel = -1;
    std::optional<ProgramList> m_programs;
    int m_selectedProgram = -1;
};
