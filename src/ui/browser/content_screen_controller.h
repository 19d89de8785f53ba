#pragma once

#include "core/util/contents_type.h"
#include "data/content/content_facts.h"
#include "data/records/content_model.h"
#include "state/models/category_order.h"
#include "state/models/content_lists.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The movies or series browser of the home page: the categories of one kind with their search
// box, the posters of the chosen category (searched and sorted), the detail panel of the chosen
// poster, the way to its detail page, and the user's category order. The keys move between the
// category rows and the poster grid; the view only follows `focusArea` and the indices.
class ContentScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    // A ContentsType as an int: movie or series.
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY kindChanged)
    Q_PROPERTY(bool isSeries READ isSeries NOTIFY kindChanged)
    Q_PROPERTY(CategoryListModel* categories READ categories NOTIFY kindChanged)
    Q_PROPERTY(ContentListModel* items READ items NOTIFY kindChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedItemIndex READ selectedItemIndex NOTIFY selectionChanged)
    Q_PROPERTY(int focusedCategoryIndex READ focusedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedCategoryTitle READ selectedCategoryTitle NOTIFY selectionChanged)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortIndexChanged)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY detailChanged)
    Q_PROPERTY(QString detailIcon READ detailIcon NOTIFY detailChanged)
    Q_PROPERTY(ContentFacts facts READ facts NOTIFY detailChanged)
    Q_PROPERTY(QString categorySearch READ categorySearch NOTIFY searchChanged)
    Q_PROPERTY(QString itemSearch READ itemSearch NOTIFY searchChanged)
    Q_PROPERTY(bool navigationAllowed READ navigationAllowed NOTIFY navigationAllowedChanged)
    Q_PROPERTY(QSizeF windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(bool largeWindow READ largeWindow NOTIFY windowSizeChanged)
    Q_PROPERTY(int columns READ columns NOTIFY windowSizeChanged)
    // Where the keys are: "categorySearch", "categories", "itemSearch" or "grid".
    Q_PROPERTY(QString focusArea READ focusArea WRITE setFocusArea NOTIFY focusAreaChanged)
    Q_PROPERTY(int fixedRows READ fixedRows CONSTANT)

public:
    static constexpr int detailsDelayMs = 400;

    explicit ContentScreenController(QObject* parent = nullptr);
    ~ContentScreenController() override;

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    int contentType() const { return int(m_kind); }
    void setContentType(int type);
    ContentsType kind() const { return m_kind; }
    bool isSeries() const { return m_kind == ContentsType::series; }
    CategoryListModel* categories() const;
    ContentListModel* items() const;
    bool loading() const;
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int selectedItemIndex() const { return m_selectedItemIndex; }
    int focusedCategoryIndex() const { return m_focusedCategoryIndex; }
    QString selectedCategoryTitle() const;
    int sortIndex() const;
    void setSortIndex(int index);
    QString detailTitle() const { return m_detailTitle; }
    QString detailIcon() const { return m_detailIcon; }
    ContentFacts facts() const { return m_facts; }
    QString categorySearch() const;
    QString itemSearch() const;
    bool navigationAllowed() const { return m_navigationAllowed; }
    QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(QSizeF size);
    bool largeWindow() const;
    int columns() const { return largeWindow() ? 6 : 5; }
    QString focusArea() const { return m_focusArea; }
    void setFocusArea(const QString& area);
    int fixedRows() const { return CategoryOrder::fixedRows; }

    Q_INVOKABLE void selectCategory(int index);
    Q_INVOKABLE void selectContent(int index);
    QCoro::Task<> loadDetails(std::shared_ptr<ContentModel> item);
    Q_INVOKABLE void onClickContent(int index);
    void goToDetail(const std::shared_ptr<ContentModel>& item);
    Q_INVOKABLE void searchCategories(const QString& text);
    Q_INVOKABLE void searchItems(const QString& text);
    // Drops the category shown at row `from` on row `to`; the first rows do not move.
    Q_INVOKABLE void moveCategory(int from, int to);
    // Enter on a category row: chosen after the PIN when its title is adult.
    Q_INVOKABLE void openCategory(int index);
    // Arrows and Enter; true when the key was used.
    Q_INVOKABLE bool handleKeyboard(int key);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void appShellChanged();
    void kindChanged();
    void loadingChanged();
    void selectionChanged();
    void sortIndexChanged();
    void detailChanged();
    void searchChanged();
    void navigationAllowedChanged();
    void windowSizeChanged();
    void focusAreaChanged();
    // The picture the home page shows behind the pane.
    void coverRequested(const QString& address);
    // The lists start again from their first row.
    void scrollToTop();
    // Left on the category rows or at the start of their search box: the keys go back to the
    // home menu.
    void menuRequested();

private:
    void follow();
    void makeLists();
    void applySelection();
    void refreshLastContinued();
    void showItem(const std::shared_ptr<ContentModel>& item);
    void clearDetail();
    void onDetailsDue();
    bool moveInGrid(int key);
    bool moveInCategories(int key);

    QPointer<AppShell> m_appShell;
    ContentsType m_kind = ContentsType::movie;
    bool m_completed = false;
    std::unique_ptr<ContentLists> m_lists;
    std::unique_ptr<CategoryOrder> m_categoryOrder;
    ContentListModel::Sort m_sort = ContentListModel::Sort::ByAdded;
    int m_selectedCategoryIndex = -1;
    int m_selectedItemIndex = -1;
    int m_focusedCategoryIndex = 0;
    QString m_focusArea = QStringLiteral("categories");
    std::shared_ptr<ContentModel> m_shown; // the record of the detail panel
    QString m_detailTitle;
    QString m_detailIcon;
    ContentFacts m_facts;
    quint64 m_detailsRequest = 0;
    QTimer m_detailsTimer;
    bool m_navigationAllowed = true;
    QSizeF m_windowSize;
    QList<QMetaObject::Connection> m_connections;
};
