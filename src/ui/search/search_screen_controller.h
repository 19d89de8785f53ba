#pragma once

#include "core/util/contents_type.h"
#include "data/records/content_model.h"
#include "state/models/content_lists.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// Finding anything in the playlist: the live channels, movies and series whose titles contain
// the text of the box, as three rows. It is the home page's search pane, or a page of its own
// opened on a text (a cast member's movie), which lists movies and series only and shows them
// all while the box is empty. Its search is its own; the store's search texts stay as they are.
class SearchScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(int pageToken READ pageToken WRITE setPageToken NOTIFY pageTokenChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool ownPage READ ownPage WRITE setOwnPage NOTIFY ownPageChanged)
    Q_PROPERTY(ChannelListModel* channels READ channels NOTIFY appShellChanged)
    Q_PROPERTY(ContentListModel* movies READ movies NOTIFY appShellChanged)
    Q_PROPERTY(ContentListModel* series READ series NOTIFY appShellChanged)
    // The selected result of each row, -1 where the selection is elsewhere.
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMovieIndex READ selectedMovieIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedSeriesIndex READ selectedSeriesIndex NOTIFY selectionChanged)
    // The entry of the order button: added, stored order, rating, A-Z, Z-A.
    Q_PROPERTY(int orderMode READ orderMode WRITE setOrderMode NOTIFY orderModeChanged)
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY navigationAllowedChanged)
    // While the search box holds the keys, the arrows and Enter are the box's.
    Q_PROPERTY(bool inputFocused READ inputFocused WRITE setInputFocused NOTIFY inputFocusedChanged)

public:
    explicit SearchScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    int pageToken() const { return m_pageToken; }
    void setPageToken(int token);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    bool ownPage() const { return m_ownPage; }
    void setOwnPage(bool ownPage);
    ChannelListModel* channels() const { return m_lists ? m_lists->channels() : nullptr; }
    ContentListModel* movies() const { return m_lists ? m_lists->movies() : nullptr; }
    ContentListModel* series() const { return m_lists ? m_lists->series() : nullptr; }
    ContentsType currentArea() const { return m_area; }
    int currentIndex() const { return m_index; }
    int selectedChannelIndex() const { return m_area == ContentsType::channel ? m_index : -1; }
    int selectedMovieIndex() const { return m_area == ContentsType::movie ? m_index : -1; }
    int selectedSeriesIndex() const { return m_area == ContentsType::series ? m_index : -1; }
    int orderMode() const { return m_orderMode; }
    void setOrderMode(int mode);
    bool navigationAllowed() const { return m_navigationAllowed; }
    bool inputFocused() const { return m_inputFocused; }
    void setInputFocused(bool focused);

    // What the user does with the keys: Left and Right walk a row, Up and Down go between the
    // search box and the rows; activating opens the selected result. Left on a row's first result
    // of the home pane gives the keys back to the menu. Ignored while a page opened from here is up.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void activate();
    void selectItem(ContentsType area, int index, bool willScroll = false);
    // Opens the result at `index` of the current row.
    Q_INVOKABLE void onClickItem(int index);
    // The pointer over a result, and a tap on one; `row` is "channels", "movies" or "series".
    Q_INVOKABLE void pointItem(const QString& row, int index);
    Q_INVOKABLE void tapItem(const QString& row, int index);
    Q_INVOKABLE void goBack();
    // Done when the detail page has been asked for (after the episodes of an M3U series).
    void goToDetail(const std::shared_ptr<ContentModel>& item, ContentsType type);
    // Live TV on the channel's category and the channel: the home page shows its pane.
    void goToChannel(const std::shared_ptr<ChannelModel>& channel);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void ownPageChanged();
    void orderModeChanged();
    void pageTokenChanged();
    void searchTextChanged();
    void selectionChanged();
    void navigationAllowedChanged();
    void inputFocusedChanged();
    // The view brings the result into sight; `row` is "channels", "movies" or "series".
    void scrollRequested(const QString& row, int index);
    // Left on the first result of the home pane: the keys go back to the menu.
    void menuRequested();
    // A channel result was chosen: the home page shows Live TV, on that channel.
    void liveRequested();
    // Up from the first row: the keys go back to the search box.
    void searchBoxFocusRequested();

private:
    bool canMove() const;
    RecordListModel* rowOf(ContentsType area) const;
    static QString rowName(ContentsType area);
    static ContentsType areaOf(const QString& row);
    // The rows above and below; the channels are the home pane's only.
    ContentsType firstRow() const { return m_ownPage ? ContentsType::movie : ContentsType::channel; }
    void showRows();
    void setNavigationAllowed(bool allowed);

    QPointer<AppShell> m_appShell;
    std::unique_ptr<ContentLists> m_lists;
    int m_pageToken = -1;
    QString m_searchText;
    ContentsType m_area = ContentsType::none;
    int m_index = -1;
    bool m_ownPage = false;
    int m_orderMode = 0;
    bool m_navigationAllowed = true;
    bool m_inputFocused = false;
};
