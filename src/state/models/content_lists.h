#pragma once

#include "core/util/contents_type.h"
#include "data/records/category_model.h"
#include "state/models/category_arrangement.h"
#include "state/models/category_list_model.h"
#include "state/models/channel_list_model.h"
#include "state/models/content_list_model.h"
#include "state/models/program_list_model.h"

#include <QMap>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ContentStore;

// A screen's view of the content store as list models: new lists when the store's lists are
// replaced, the store's search texts (items and categories), and one repainted row when a
// record is replaced by a newly marked copy. Each screen keeps its own, so its category and sort choices are
// its own.
class ContentLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a screen's controller")
    Q_PROPERTY(CategoryListModel* movieCategories READ movieCategories CONSTANT)
    Q_PROPERTY(CategoryListModel* seriesCategories READ seriesCategories CONSTANT)
    Q_PROPERTY(CategoryListModel* channelCategories READ channelCategories CONSTANT)
    Q_PROPERTY(ContentListModel* movies READ movies CONSTANT)
    Q_PROPERTY(ContentListModel* series READ series CONSTANT)
    Q_PROPERTY(ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(ProgramListModel* programs READ programs CONSTANT)
public:
    // Only the kinds given are fed; a screen that shows channels does not pay for 100k movies.
    explicit ContentLists(const ContentStore& store,
                          QList<ContentsType> kinds = {ContentsType::movie, ContentsType::series,
                                                       ContentsType::channel},
                          QObject* parent = nullptr);
    // The user's order and hidden categories of a kind; applied at once and to later lists.
    void setArrangement(ContentsType type, const CategoryArrangement& arrangement);
    // For a screen with a search box of its own: the item lists follow `text` from now on, not
    // the store's item search.
    void setOwnItemSearch(const QString& text);

    CategoryListModel* movieCategories() { return &m_movieCategories; }
    CategoryListModel* seriesCategories() { return &m_seriesCategories; }
    CategoryListModel* channelCategories() { return &m_channelCategories; }
    ContentListModel* movies() { return &m_movies; }
    ContentListModel* series() { return &m_series; }
    ChannelListModel* channels() { return &m_channels; }
    ProgramListModel* programs() { return &m_programs; }

private:
    void feedLists();
    void feedPrograms();
    void followSearchText();
    void followCategorySearchText();
    void replaceRecord(ContentsType type, const QString& id);
    void feedCategories(ContentsType type);
    bool feeds(ContentsType type) const { return m_kinds.contains(type); }

    const ContentStore& m_store;
    const QList<ContentsType> m_kinds;
    QMap<ContentsType, CategoryArrangement> m_arrangements;
    std::optional<QString> m_ownItemSearch;
    CategoryListModel m_movieCategories;
    CategoryListModel m_seriesCategories;
    CategoryListModel m_channelCategories;
    ContentListModel m_movies;
    ContentListModel m_series;
    ChannelListModel m_channels;
    ProgramListModel m_programs;
};
