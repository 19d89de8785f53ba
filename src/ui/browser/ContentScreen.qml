pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The movies or series browser: the categories on the left, the chosen poster's details above the
// poster grid on the right. The controller decides where the arrow keys go; this file follows.
FocusScope {
    id: root

    required property AppShell appShell
    required property int contentType
    readonly property ParentalControl parental: appShell.parental

    // The chosen poster's picture, for the page behind the pane.
    signal coverRequested(string address)
    signal menuRequested()

    ContentScreenController {
        id: controller
        objectName: "contentController"
        appShell: root.appShell
        contentType: root.contentType
        windowSize: Qt.size(root.Window.width, root.Window.height)
        onCoverRequested: (address) => root.coverRequested(address)
        onMenuRequested: root.menuRequested()
        onScrollToTop: {
            categoryList.positionViewAtBeginning()
            grid.positionViewAtBeginning()
        }
        onFocusAreaChanged: root.takeFocus()
        onSelectionChanged: {
            if (controller.selectedItemIndex >= 0 && grid.activeFocus)
                grid.positionViewAtIndex(controller.selectedItemIndex, GridView.Contain)
            if (categoryList.activeFocus)
                categoryList.positionViewAtIndex(controller.focusedCategoryIndex, ListView.Contain)
        }
    }

    function takeFocus() {
        switch (controller.focusArea) {
        case "categorySearch":
            categorySearch.forceActiveFocus()
            break
        case "itemSearch":
            itemSearch.forceActiveFocus()
            break
        case "grid":
            grid.forceActiveFocus()
            if (controller.selectedItemIndex >= 0)
                grid.positionViewAtIndex(controller.selectedItemIndex, GridView.Contain)
            break
        default:
            categoryList.forceActiveFocus()
        }
    }

    Keys.onPressed: (event) => { event.accepted = controller.handleKeyboard(event.key) }

    // The keys start on the category rows, as on the live TV pane.
    Component.onCompleted: root.takeFocus()

    LoadingWidget {
        anchors.centerIn: parent
        visible: controller.loading
        size: Theme.spinnerSize
    }

    Item {
        anchors.fill: parent
        visible: !controller.loading

        Text {
            id: kindTitle
            text: controller.isSeries ? qsTrId("series") : qsTrId("movies")
            color: Theme.textMuted
            font.pixelSize: Theme.fontSize5xl
            topPadding: Theme.spaceM
            // Clear of the menu's logo, which overlaps the pane's top-left corner.
            leftPadding: Theme.pageTitleIndent
        }

        Row {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Theme.spaceXl
            spacing: Theme.spaceL
            SearchView {
                id: itemSearch
                objectName: "itemSearch"
                width: Theme.sortButtonWidth
                height: Theme.pillHeight
                hint: controller.isSeries ? qsTrId("search_series") : qsTrId("search_movies")
                text: controller.itemSearch
                onSearched: (text) => controller.searchItems(text)
                onActiveFocusChanged: if (activeFocus) controller.focusArea = "itemSearch"
            }
            OrderByBtn {
                objectName: "orderBy"
                currentIndex: controller.sortIndex
                onChosen: (index) => controller.sortIndex = index
            }
        }

        Row {
            anchors.fill: parent
            anchors.topMargin: Theme.space7xl
            spacing: Theme.spaceM

            // Categories: one fifth of the width.
            Column {
                width: (parent.width - Theme.spaceM) / 5
                height: parent.height
                spacing: Theme.spaceM

                SearchView {
                    id: categorySearch
                    objectName: "categorySearch"
                    width: parent.width
                    hint: qsTrId("search_category")
                    text: controller.categorySearch
                    onSearched: (text) => controller.searchCategories(text)
                    onActiveFocusChanged: if (activeFocus) controller.focusArea = "categorySearch"
                }

                CategoryListView {
                    id: categoryList
                    objectName: "categoryList"
                    width: parent.width
                    height: parent.height - y
                    model: controller.categories
                    parental: root.parental
                    selectedIndex: controller.selectedCategoryIndex
                    fixedRows: controller.fixedRows
                    currentIndex: controller.focusedCategoryIndex
                    keyNavigationEnabled: false
                    highlightFollowsCurrentItem: false
                    onActiveFocusChanged: if (activeFocus) controller.focusArea = "categories"
                    onChosen: (index) => controller.selectCategory(index)
                    onMoved: (from, to) => controller.moveCategory(from, to)
                }
            }

            // The chosen poster's details above the grid.
            Column {
                width: (parent.width - Theme.spaceM) * 4 / 5
                height: parent.height
                spacing: Theme.spaceSm

                MarqueeText {
                    objectName: "detailTitle"
                    width: parent.width
                    height: Theme.controlHeight
                    centred: false
                    text: controller.detailTitle
                    font.pixelSize: Theme.fontSize6xl
                    font.bold: true
                }

                Column {
                    width: parent.width
                    height: Theme.contentInfoHeight
                    spacing: Theme.spaceM
                    visible: controller.detailTitle.length > 0
                    ContentFactsRow {
                        facts: controller.facts
                    }
                    Text {
                        objectName: "description"
                        width: parent.width
                        text: controller.facts.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: controller.largeWindow ? 8 : 6
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font: AppFonts.bodyLarge
                    }
                    Row {
                        spacing: Theme.spaceSm
                        visible: controller.facts.genre.length > 0
                        IconImage {
                            anchors.verticalCenter: parent.verticalCenter
                            source: UtilBridge.asset(controller.isSeries ? "menu_series.svg" : "menu_movie.svg")
                            sourceSize: Qt.size(Theme.iconXs, Theme.iconXs)
                            color: Theme.textSecondary
                        }
                        Text {
                            text: controller.facts.genre
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: AppFonts.bodyMedium
                        }
                    }
                }

                GridView {
                    id: grid
                    objectName: "posterGrid"
                    width: parent.width
                    height: parent.height - y
                    clip: true
                    model: controller.items
                    readonly property real gap: controller.largeWindow ? Theme.spaceM : 0
                    cellWidth: width / controller.columns
                    cellHeight: (cellWidth - gap) / 0.8 + gap
                    reuseItems: true
                    cacheBuffer: Math.ceil(cellHeight)
                    keyNavigationEnabled: false
                    highlightFollowsCurrentItem: false
                    // The keys stay on the grid while the posters light up: the name follows the lit one.
                    Accessible.role: Accessible.List
                    Accessible.name: controller.detailTitle
                    Accessible.description: controller.selectedCategoryTitle
                    onActiveFocusChanged: if (activeFocus) controller.focusArea = "grid"
                    ScrollBar.vertical: ScrollBar { }
                    delegate: Item {
                        id: cell
                        required property int index
                        required property var model
                        width: grid.cellWidth
                        height: grid.cellHeight
                        ContentItem {
                            anchors.fill: parent
                            anchors.rightMargin: grid.gap
                            anchors.bottomMargin: grid.gap
                            isSeries: controller.isSeries
                            contentId: cell.model.id
                            title: cell.model.title
                            icon: cell.model.icon
                            rating: cell.model.rating
                            liked: cell.model.liked
                            progress: cell.model.progress
                            selected: cell.index === controller.selectedItemIndex
                            large: controller.largeWindow
                            onSelectRequested: controller.selectContent(cell.index)
                            onClicked: controller.onClickContent(cell.index)
                        }
                    }
                }
            }
        }
    }
}
