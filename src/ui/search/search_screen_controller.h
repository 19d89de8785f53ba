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

// The search page opened over another page on a text (a cast member's movie): the playlist's
// movies and series whose titles contain the text of its box, and the way on to their detail
// pages. Its search is its own; the state's search texts stay as they are.
class SearchScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(int pageToken READ pageToken WRITE setPageToken NOTIFY pageTokenChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ContentListModel* movies READ movies NOTIFY appShellChanged)
    Q_PROPERTY(ContentListModel* series READ series NOTIFY appShellChanged)
    // The selected result of each row, -1 where the selection is elsewhere.
    Q_PROPERTY(int selectedMovieIndex READ selectedMovieIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedSeriesIndex READ selectedSeriesIndex NOTIFY selectionChanged)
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
    ContentListModel* movies() const { return m_lists ? m_lists->movies() : nullptr; }
    ContentListModel* series() const { return m_lists ? m_lists->series() : nullptr; }
    ContentsType currentArea() const { return m_area; }
    int currentIndex() const { return m_index; }
    int selectedMovieIndex() const { return m_area == ContentsType::movie ? m_index : -1; }
    int selectedSeriesIndex() const { return m_area == ContentsType::series ? m_index : -1; }
    bool navigationAllowed() const { return m_navigationAllowed; }
    bool inputFocused() const { return m_inputFocused; }
    void setInputFocused(bool focused);

    // What the user does with the keys: Left and Right walk a row, Up and Down go between the
    // search box, the movies and the series; activating opens the selected result. Ignored
    // while a page opened from here is up.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void activate();
    void selectItem(ContentsType area, int index, bool willScroll = false);
    // Opens the result at `index` of the current row.
    Q_INVOKABLE void onClickItem(int index);
    // The pointer over a result, and a tap on one.
    Q_INVOKABLE void pointItem(bool isSeries, int index);
    Q_INVOKABLE void tapItem(bool isSeries, int index);
    Q_INVOKABLE void goBack();
    // Done when the detail page has been asked for (after the episodes of an M3U series).
    QCoro::Task<> goToDetail(std::shared_ptr<ContentModel> item, ContentsType type);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void pageTokenChanged();
    void searchTextChanged();
    void selectionChanged();
    void navigationAllowedChanged();
    void inputFocusedChanged();
    // The view brings the result into sight (`isSeries` picks the row).
    void scrollRequested(bool isSeries, int index);
    // Up from the first row: the keys go back to the search box.
    void searchBoxFocusRequested();

private:
    bool canMove() const;
    ContentListModel* rowOf(ContentsType area) const;
    void setNavigationAllowed(bool allowed);

    QPointer<AppShell> m_appShell;
    std::unique_ptr<ContentLists> m_lists;
    int m_pageToken = -1;
    QString m_searchText;
    ContentsType m_area = ContentsType::none;
    int m_index = -1;
    bool m_navigationAllowed = true;
    bool m_inputFocused = false;
};
