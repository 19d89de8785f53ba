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

                ListView {
                    id: categoryList
                    objectName: "categoryList"
                    width: parent.width
                    height: parent.height - y
                    clip: true
                    model: controller.categories
                    currentIndex: controller.focusedCategoryIndex
                    keyNavigationEnabled: false
                    highlightFollowsCurrentItem: false
                    interactive: dragged.from < 0
                    spacing: Theme.spaceXs
                    onActiveFocusChanged: if (activeFocus) controller.focusArea = "categories"
                    delegate: Item {
                        id: row
                        required property int index
                        required property var model
                        readonly property bool movable: index >= controller.fixedRows
                        width: ListView.view.width
                        height: category.implicitHeight

                        CategoryItem {
                            id: category
                            anchors.fill: parent
                            categoryId: row.model.id
                            title: row.model.title
                            count: row.model.count
                            selected: row.index === controller.selectedCategoryIndex
                            parental: root.parental
                            focus: row.ListView.isCurrentItem
                            // The row being dragged leaves an empty place.
                            opacity: dragged.from === row.index ? 0 : 1
                            onChosen: controller.selectCategory(row.index)
                        }
                        // Rows after the pseudo-categories move with a long press and a drag.
                        MouseArea {
                            anchors.fill: parent
                            enabled: row.movable
                            pressAndHoldInterval: Theme.durationPressAndHold
                            preventStealing: dragged.from >= 0
                            onClicked: controller.openCategory(row.index)
                            onPressAndHold: (mouse) => {
                                dragged.title = category.label
                                dragged.from = row.index
                                dragged.follow(mapToItem(root, mouse.x, mouse.y))
                            }
                            onPositionChanged: (mouse) => {
                                if (dragged.from >= 0)
                                    dragged.follow(mapToItem(root, mouse.x, mouse.y))
                            }
                            onReleased: (mouse) => {
                                if (dragged.from < 0)
                                    return
                                const at = mapToItem(categoryList.contentItem, mouse.x, mouse.y)
                                const to = categoryList.indexAt(at.x, at.y)
                                const from = dragged.from
                                dragged.from = -1
                                if (to >= controller.fixedRows)
                                    controller.moveCategory(from, to)
                            }
                            onCanceled: dragged.from = -1
                        }
                    }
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

    // The copy of the dragged row that follows the pointer.
    Rectangle {
        id: dragged
        property int from: -1
        property string title: ""
        function follow(point) {
            x = point.x - width / 2
            y = point.y - height / 2
        }
        visible: from >= 0
        z: 10
        width: Math.max(Theme.dragGhostMinWidth, Math.min(categoryList.width, root.Window.width / 4))
        height: Theme.controlHeight
        radius: Theme.radiusL
        color: Theme.accentShade
        border.width: 1
        border.color: Theme.track
        Text {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceL
            verticalAlignment: Text.AlignVCenter
            text: dragged.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: AppFonts.bodyLarge
        }
    }
}
