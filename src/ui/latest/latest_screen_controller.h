#pragma once

#include "core/util/contents_type.h"
#include "data/content/content_facts.h"
#include "state/models/content_lists.h"
#include "ui/content/content_details.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The first pane of the home page: the newest movies and series of the playlist as two rows of
// posters, and the facts of the chosen one. Left on a row's first poster hands the keys back to
// the menu; Right on its last comes round to the first.
class LatestScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(ContentListModel* movies READ movies NOTIFY appShellChanged)
    Q_PROPERTY(ContentListModel* series READ series NOTIFY appShellChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The entry of the order button: added, stored order, rating, A-Z, Z-A.
    Q_PROPERTY(int orderMode READ orderMode WRITE setOrderMode NOTIFY orderModeChanged)
    Q_PROPERTY(int selectedMovieIndex READ selectedMovieIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedSeriesIndex READ selectedSeriesIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY detailChanged)
    Q_PROPERTY(bool isSeries READ isSeries NOTIFY detailChanged)
    Q_PROPERTY(ContentFacts facts READ facts NOTIFY detailChanged)
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY navigationAllowedChanged)

public:
    static constexpr int rowLength = 40;

    explicit LatestScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    ContentListModel* movies() const { return m_lists ? m_lists->movies() : nullptr; }
    ContentListModel* series() const { return m_lists ? m_lists->series() : nullptr; }
    bool loading() const;
    int orderMode() const { return m_orderMode; }
    void setOrderMode(int mode);
    ContentsType currentArea() const { return m_area; }
    int currentIndex() const { return m_index; }
    int selectedMovieIndex() const { return m_area == ContentsType::movie ? m_index : -1; }
    int selectedSeriesIndex() const { return m_area == ContentsType::series ? m_index : -1; }
    QString title() const;
    bool isSeries() const { return m_details && m_details->kind() == ContentsType::series; }
    ContentFacts facts() const { return m_details ? m_details->facts() : ContentFacts(); }
    bool navigationAllowed() const { return m_navigationAllowed; }
    ContentDetails* details() const { return m_details.get(); }

    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void activate();
    // The pointer over a poster, and a tap on one.
    Q_INVOKABLE void pointItem(bool isSeries, int index);
    Q_INVOKABLE void tapItem(bool isSeries, int index);
    void selectItem(ContentsType area, int index, bool willScroll);
    // Opens the poster at `index` of the current row, after the PIN where its names ask for it.
    void openItem(int index);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void loadingChanged();
    void orderModeChanged();
    void selectionChanged();
    void detailChanged();
    void navigationAllowedChanged();
    // The picture the home page shows behind the pane.
    void coverRequested(const QString& address);
    // Left on the first poster: the keys go back to the home menu.
    void menuRequested();
    // The view brings the poster into sight and gives it the keys.
    void scrollRequested(bool isSeries, int index);

private:
    ContentListModel* rowOf(ContentsType area) const;
    void showFirstMovie();
    void selectFirst();
    void goToDetail(const std::shared_ptr<ContentModel>& item, ContentsType type);
    void setNavigationAllowed(bool allowed);

    QPointer<AppShell> m_appShell;
    std::unique_ptr<ContentLists> m_lists;
    std::unique_ptr<ContentDetails> m_details;
    int m_orderMode = 0;
    ContentsType m_area = ContentsType::none;
    int m_index = -1;
    bool m_navigationAllowed = true;
    QList<QMetaObject::Connection> m_connections;
};
