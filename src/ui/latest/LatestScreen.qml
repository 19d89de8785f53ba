pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The latest additions pane of the home page: the chosen poster's title and facts over a row of
// the newest movies and one of the newest series. Arrows walk the rows, Enter opens the poster's
// page, Left on a row's first poster (or Tab, or Escape) gives the keys back to the menu.
FocusScope {
    id: root

    required property HomeScreenController home
    readonly property bool large: UtilBridge.isLargeWindow(Window.width, Window.height)

    objectName: "latestScreen"

    LatestScreenController {
        id: controller
        objectName: "latestController"
        appShell: root.home.appShell
        onCoverRequested: (address) => root.home.setCoverImage(address)
        onMenuRequested: root.home.focusMenu()
        onScrollRequested: (isSeries, index) => {
            const row = isSeries ? seriesRow : movieRow
            if (index >= 0 && index < row.count)
                row.positionViewAtIndex(index, ListView.Contain)
            keys.forceActiveFocus()
        }
        // The keys come back to the pane when the page opened from here closes.
        onNavigationAllowedChanged: if (controller.navigationAllowed) keys.forceActiveFocus()
    }

    Component.onCompleted: keys.forceActiveFocus()

    LoadingWidget {
        anchors.centerIn: parent
        visible: controller.loading
        size: Theme.spinnerSize
    }

    FocusScope {
        id: keys
        objectName: "latestKeys"
        anchors.fill: parent
        focus: true
        visible: !controller.loading
        // The keys stay here while the posters light up: the name follows the lit one.
        Accessible.role: Accessible.List
        Accessible.name: controller.title
        Accessible.description: controller.isSeries ? seriesHeading.text : movieHeading.text
        Keys.onPressed: (event) => {
            const intents = {
                [Qt.Key_Up]: () => controller.moveUp(),
                [Qt.Key_Down]: () => controller.moveDown(),
                [Qt.Key_Left]: () => controller.moveLeft(),
                [Qt.Key_Right]: () => controller.moveRight(),
                [Qt.Key_Return]: () => controller.activate(),
                [Qt.Key_Enter]: () => controller.activate(),
                [Qt.Key_Tab]: () => root.home.focusMenu(),
                [Qt.Key_Escape]: () => root.home.focusMenu()
            }
            const intent = intents[event.key]
            if (!intent)
                return
            event.accepted = true
            intent()
        }

        Column {
            id: column
            anchors.fill: parent
            anchors.topMargin: Theme.spaceM
            spacing: Theme.spaceS
            // The rows give way first when the window is too low for everything at full size.
            readonly property real rowHeight: Math.min(root.large ? Theme.latestRowHeightLarge : Theme.latestRowHeight,
                (height - titleRow.height - info.height - movieHeading.height - seriesHeading.height - 5 * spacing) / 2)

            Row {
                id: titleRow
                width: parent.width
                spacing: Theme.spaceL
                // Clear of the menu's logo, which overlaps the pane's top-left corner.
                leftPadding: Theme.pageTitleIndent
                MarqueeText {
                    objectName: "latestTitle"
                    width: parent.width - parent.leftPadding - order.width - parent.spacing
                    height: Theme.controlHeight
                    centred: false
                    text: controller.title
                    font.pixelSize: Theme.fontSize6xl
                    font.bold: true
                }
                OrderByBtn {
                    id: order
                    anchors.verticalCenter: parent.verticalCenter
                    currentIndex: controller.orderMode
                    onChosen: (index) => {
                        controller.orderMode = index
                        movieRow.positionViewAtBeginning()
                        seriesRow.positionViewAtBeginning()
                        keys.forceActiveFocus()
                    }
                }
            }

            Column {
                id: info
                width: parent.width
                height: root.large ? Theme.latestInfoHeightLarge : Theme.latestInfoHeight
                spacing: Theme.spaceM
                visible: controller.title.length > 0
                ContentFactsRow {
                    // Still beside the menu's logo.
                    leftPadding: Theme.pageTitleIndent
                    facts: controller.facts
                }
                Text {
                    objectName: "latestDescription"
                    width: parent.width
                    text: controller.facts.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: root.large ? 8 : 6
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.pixelSize: root.large ? Theme.fontSizeL : Theme.fontSizeM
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

            Text {
                id: movieHeading
                visible: movieRow.count > 0
                text: qsTrId("last_added_movies")
                color: Theme.textPrimary
                font: AppFonts.titleLarge
            }
            ListView {
                id: movieRow
                objectName: "latestMovies"
                visible: count > 0
                width: parent.width
                height: column.rowHeight
                orientation: ListView.Horizontal
                clip: true
                reuseItems: true
                model: controller.movies
                delegate: LatestContentItem {
                    required property int index
                    width: height * 3 / 4
                    height: ListView.view.height
                    selected: controller.selectedMovieIndex === index
                    onHoverEntered: controller.pointItem(false, index)
                    onClicked: controller.tapItem(false, index)
                }
            }

            Text {
                id: seriesHeading
                visible: seriesRow.count > 0
                text: qsTrId("last_added_series")
                color: Theme.textPrimary
                font: AppFonts.titleLarge
            }
            ListView {
                id: seriesRow
                objectName: "latestSeries"
                visible: count > 0
                width: parent.width
                height: column.rowHeight
                orientation: ListView.Horizontal
                clip: true
                reuseItems: true
                model: controller.series
                delegate: LatestContentItem {
                    required property int index
                    width: height * 3 / 4
                    height: ListView.view.height
                    selected: controller.selectedSeriesIndex === index
                    onHoverEntered: controller.pointItem(true, index)
                    onClicked: controller.tapItem(true, index)
                }
            }
        }
    }
}
