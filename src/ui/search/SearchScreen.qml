pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vexora

// The search pane of the home page (channels, movies and series whose titles contain the text of
// the box), or a page of its own opened on a text (movies and series only, all of them while the
// box is empty). Down leaves the box for the rows, Up at the first row returns to it.
FocusScope {
    id: root

    // Given as a pane of the home page.
    property HomeScreenController home: null
    // Given as a page of its own.
    property AppShell appShell: home ? home.appShell : null
    property int pageToken: -1
    property bool ownPage: false
    property string initialText: ""
    readonly property bool large: UtilBridge.isLargeWindow(Window.width, Window.height)

    objectName: "searchScreen"

    SearchScreenController {
        id: controller
        objectName: "searchController"
        appShell: root.appShell
        ownPage: root.ownPage
        pageToken: root.pageToken
        searchText: root.initialText
        inputFocused: searchBox.activeFocus
        onScrollRequested: (name, index) => {
            const row = { channels: channelList, movies: movieList, series: seriesList }[name]
            if (index >= 0 && index < row.count)
                row.positionViewAtIndex(index, ListView.Contain)
            const offset = { channels: channelHeading, movies: movieHeading, series: seriesHeading }[name].y
            rows.contentY = Math.max(0, Math.min(offset, rows.contentHeight - rows.height))
            keys.forceActiveFocus()
        }
        onSearchBoxFocusRequested: {
            rows.contentY = 0
            searchBox.forceActiveFocus()
        }
        onMenuRequested: root.home.focusMenu()
        onLiveRequested: root.home.showContentPage("ChannelsScreen")
        onNavigationAllowedChanged: if (controller.navigationAllowed) keys.forceActiveFocus()
    }

    // The pane starts in the box, ready for typing; the page on its results.
    Component.onCompleted: {
        if (root.ownPage)
            keys.forceActiveFocus()
        else
            searchBox.forceActiveFocus()
    }
    readonly property bool current: root.StackView.status === StackView.Active
    onCurrentChanged: if (current) keys.forceActiveFocus()

    BackgroundWidget {
        anchors.fill: parent
        visible: root.ownPage
        backgroundAsset: "background.svg"
        onCloseRequested: root.appShell.onExit()
    }

    // Keys the search box leaves alone reach the rows.
    FocusScope {
        id: keys
        objectName: "searchKeys"
        anchors.fill: parent
        anchors.topMargin: root.ownPage ? Theme.space6xl : 0
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("search")
        Accessible.description: controller.searchText
        Keys.onPressed: (event) => {
            const intents = {
                [Qt.Key_Up]: () => controller.moveUp(),
                [Qt.Key_Down]: () => controller.moveDown(),
                [Qt.Key_Left]: () => controller.moveLeft(),
                [Qt.Key_Right]: () => controller.moveRight(),
                [Qt.Key_Return]: () => controller.activate(),
                [Qt.Key_Enter]: () => controller.activate()
            }
            if (root.ownPage)
                intents[Qt.Key_Escape] = () => controller.goBack()
            else
                intents[Qt.Key_Tab] = () => root.home.focusMenu()
            const intent = intents[event.key]
            if (!intent)
                return
            event.accepted = true
            // A held key acts once.
            if (!event.isAutoRepeat)
                intent()
        }

        Row {
            id: header
            x: root.ownPage ? Theme.space3xl : 0
            y: Theme.spaceM
            spacing: Theme.spaceM
            BackBtn {
                visible: root.ownPage
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                onClicked: controller.goBack()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("search")
                color: Theme.textMuted
                font.family: AppFonts.headlineMedium.family
                font.pixelSize: Theme.fontSize5xl
                leftPadding: root.ownPage ? 0 : Theme.pageTitleIndent
            }
        }

        Row {
            id: boxRow
            anchors.top: header.bottom
            anchors.topMargin: Theme.spaceM
            x: root.ownPage ? Theme.space4xl : 0
            spacing: Theme.spaceXl
            SearchView {
                id: searchBox
                objectName: "searchBox"
                width: root.large ? Theme.searchFieldWidthLarge : Theme.searchFieldWidth
                text: controller.searchText
                onSearched: (text) => controller.searchText = text
                Keys.onDownPressed: controller.moveDown()
            }
            OrderByBtn {
                anchors.verticalCenter: parent.verticalCenter
                currentIndex: controller.orderMode
                onChosen: (index) => {
                    controller.orderMode = index
                    rows.contentY = 0
                    movieList.positionViewAtBeginning()
                    seriesList.positionViewAtBeginning()
                    keys.forceActiveFocus()
                }
            }
        }

        Flickable {
            id: rows
            anchors.top: boxRow.bottom
            anchors.topMargin: Theme.spaceXl
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: rowColumn.height
            clip: true
            Behavior on contentY { NumberAnimation { duration: Theme.durationFast } }

            Column {
                id: rowColumn
                x: root.ownPage ? Theme.space4xl : 0
                width: rows.width - 2 * x
                spacing: Theme.spaceM

                Text {
                    id: channelHeading
                    visible: channelList.visible
                    text: qsTrId("live")
                    color: Theme.textPrimary
                    font: AppFonts.titleLarge
                }
                ListView {
                    id: channelList
                    objectName: "channelResults"
                    visible: !root.ownPage && count > 0
                    width: parent.width
                    height: Theme.searchChannelTileHeight
                    orientation: ListView.Horizontal
                    spacing: Theme.spaceM
                    clip: true
                    reuseItems: true
                    model: controller.channels
                    delegate: SearchChannelItem {
                        required property int index
                        selected: controller.selectedChannelIndex === index
                        onHoverEntered: controller.pointItem("channels", index)
                        onClicked: controller.tapItem("channels", index)
                    }
                }

                Text {
                    id: movieHeading
                    visible: movieList.visible
                    text: qsTrId("movies")
                    color: Theme.textPrimary
                    font: AppFonts.titleLarge
                }
                ListView {
                    id: movieList
                    objectName: "movieResults"
                    visible: root.ownPage || count > 0
                    width: parent.width
                    height: Theme.searchRowHeight
                    orientation: ListView.Horizontal
                    spacing: Theme.spaceM
                    clip: true
                    reuseItems: true
                    model: controller.movies
                    delegate: SearchItem {
                        // title, icon, rating and liked come from the model's roles.
                        required property int index
                        selected: controller.selectedMovieIndex === index
                        onHoverEntered: controller.pointItem("movies", index)
                        onClicked: controller.tapItem("movies", index)
                    }
                }

                Text {
                    id: seriesHeading
                    visible: seriesList.visible
                    text: qsTrId("series")
                    color: Theme.textPrimary
                    font: AppFonts.titleLarge
                }
                ListView {
                    id: seriesList
                    objectName: "seriesResults"
                    visible: root.ownPage || count > 0
                    width: parent.width
                    height: Theme.searchRowHeight
                    orientation: ListView.Horizontal
                    spacing: Theme.spaceM
                    clip: true
                    reuseItems: true
                    model: controller.series
                    delegate: SearchItem {
                        required property int index
                        selected: controller.selectedSeriesIndex === index
                        onHoverEntered: controller.pointItem("series", index)
                        onClicked: controller.tapItem("series", index)
                    }
                }
            }
        }
    }
}
