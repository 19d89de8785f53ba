import QtQuick
import QtQuick.Controls
import Vexora

// The search pane of the home page (not built yet: it shows nothing), or a page of its own opened
// on a text: the playlist's movies and series whose titles contain the text of its box.
FocusScope {
    id: root

    // Given as a pane of the home page.
    property HomeScreenController home: null
    // Given as a page of its own.
    property AppShell appShell: home ? home.appShell : null
    property int pageToken: -1
    property bool ownPage: false
    property string initialText: ""

    Loader {
        anchors.fill: parent
        active: root.ownPage && root.appShell !== null
        focus: true
        sourceComponent: ownPageView
    }

    Component {
        id: ownPageView

        BackgroundWidget {
            id: page
            readonly property bool large: UtilBridge.isLargeWindow(width, height)
            backgroundAsset: "background.svg"

            SearchScreenController {
                id: controller
                objectName: "searchController"
                appShell: root.appShell
                pageToken: root.pageToken
                searchText: root.initialText
                inputFocused: searchBox.activeFocus
                onScrollRequested: (isSeries, index) => {
                    const row = isSeries ? seriesList : movieList
                    if (index >= 0 && index < row.count)
                        row.positionViewAtIndex(index, ListView.Contain)
                    keys.forceActiveFocus()
                }
                onSearchBoxFocusRequested: searchBox.forceActiveFocus()
                // The keys come back to the page when the detail page opened from here closes.
                onNavigationAllowedChanged: if (controller.navigationAllowed) keys.forceActiveFocus()
            }

            Component.onCompleted: keys.forceActiveFocus()
            readonly property bool current: root.StackView.status === StackView.Active
            onCurrentChanged: if (current) keys.forceActiveFocus()

            // Keys the search box leaves alone reach the page.
            FocusScope {
                id: keys
                objectName: "searchKeys"
                anchors.fill: parent
                focus: true
                Keys.onPressed: (event) => {
                    const intents = {
                        [Qt.Key_Up]: () => controller.moveUp(),
                        [Qt.Key_Down]: () => controller.moveDown(),
                        [Qt.Key_Left]: () => controller.moveLeft(),
                        [Qt.Key_Right]: () => controller.moveRight(),
                        [Qt.Key_Return]: () => controller.activate(),
                        [Qt.Key_Enter]: () => controller.activate(),
                        [Qt.Key_Escape]: () => controller.goBack()
                    }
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
                    x: Theme.space3xl
                    y: Theme.spaceM
                    spacing: Theme.spaceM
                    BackBtn {
                        anchors.verticalCenter: parent.verticalCenter
                        focusPolicy: Qt.NoFocus
                        Accessible.name: "Back"
                        onClicked: controller.goBack()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("search")
                        color: Theme.textMuted
                        font.family: AppFonts.headlineMedium.family
                        font.pixelSize: Theme.fontSize5xl
                    }
                }

                SearchView {
                    id: searchBox
                    objectName: "searchBox"
                    anchors.top: header.bottom
                    anchors.topMargin: Theme.spaceM
                    x: Theme.space4xl
                    width: page.large ? Theme.searchFieldWidthLarge : Theme.searchFieldWidth
                    text: controller.searchText
                    onSearched: (text) => controller.searchText = text
                }

                Flickable {
                    id: rows
                    anchors.top: searchBox.bottom
                    anchors.topMargin: Theme.spaceXl
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    contentHeight: rowColumn.height
                    clip: true

                    Column {
                        id: rowColumn
                        x: Theme.space4xl
                        width: rows.width - 2 * Theme.space4xl
                        spacing: Theme.spaceM

                        Text {
                            text: qsTrId("movies")
                            color: Theme.textPrimary
                            font: AppFonts.titleLarge
                        }
                        ListView {
                            id: movieList
                            objectName: "movieResults"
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
                                onHoverEntered: controller.pointItem(false, index)
                                onClicked: controller.tapItem(false, index)
                            }
                        }
                        Text {
                            text: qsTrId("series")
                            color: Theme.textPrimary
                            font: AppFonts.titleLarge
                        }
                        ListView {
                            id: seriesList
                            objectName: "seriesResults"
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
                                onHoverEntered: controller.pointItem(true, index)
                                onClicked: controller.tapItem(true, index)
                            }
                        }
                    }
                }
            }
        }
    }
}
