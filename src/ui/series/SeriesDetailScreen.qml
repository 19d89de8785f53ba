import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Vexora

// The series page: backdrop, poster and facts, play / trailer / favourite, a tab per season and
// the grid of the chosen season's episodes. Keys go to the controller, which keeps the keyboard
// selection; the page only draws it and keeps it in view.
FocusScope {
    id: root

    required property AppShell appShell
    required property int pageToken
    // The series record, as the opener passed it.
    required property var content

    // The keys start on the play button: the window gives them to the page it pushes.
    focus: true
    // The keys stay here; the part they light says it is focused.
    Accessible.role: Accessible.List
    Accessible.name: controller.title
    Keys.onPressed: (event) => { event.accepted = controller.handleKeyboard(event.key) }

    SeriesDetailScreenController {
        id: controller
        objectName: "seriesController"
        appShell: root.appShell
        content: root.content
        pageToken: root.pageToken
        windowSize: Qt.size(root.width, root.height)
        onScrollToTopRequested: grid.positionViewAtBeginning()
        onFocusChanged: root.keepSelectionInView()
    }

    // Only network addresses: a panel's relative text would resolve inside the program.
    function keepSelectionInView() {
        let target = controller.backFocused ? header : buttons
        if (controller.focusedTab >= 0) {
            target = tabs
            tabs.positionViewAtIndex(controller.focusedTab, ListView.Contain)
        } else if (controller.focusedEpisode >= 0) {
            target = grid
            grid.positionViewAtIndex(controller.focusedEpisode, GridView.Contain)
        }
        const top = target.mapToItem(page.contentItem, 0, 0).y
        if (top < page.contentY)
            page.contentY = Math.max(0, top - Theme.spaceM)
        else if (top + target.height > page.contentY + page.height)
            page.contentY = Math.min(page.contentHeight - page.height, top + target.height - page.height + Theme.spaceM)
    }

    // The poster row gives up height, down to a floor, so that the first row of episodes with its
    // titles opens inside the page: the rest of the page is the header, the tabs, one row of
    // tiles and the spaces between them.
    readonly property real mainRowHeight: Math.max(Theme.posterHeightCompact, Math.min(Theme.posterHeight,
        page.height - header.height - seasonBar.height - grid.cellHeight - 4 * body.spacing))

    BackgroundWidget {
        anchors.fill: parent
        backgroundAsset: "background.svg"
        onCloseRequested: root.appShell.onExit()

        NetworkPicture {
            id: backdrop
            anchors.fill: parent
            source: controller.backdrop
            opacity: status === Image.Ready ? 1 : 0
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            visible: backdrop.opacity > 0
        }

        Flickable {
            id: page
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.height + Theme.spaceXl
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                x: Theme.space3xl
                width: page.width - 2 * Theme.space3xl
                spacing: Theme.spaceL

                Row {
                    id: header
                    spacing: Theme.spaceM
                    topPadding: Theme.spaceM
                    Rectangle {
                        width: back.width + Theme.spaceS
                        height: back.height + Theme.spaceS
                        radius: width / 2
                        color: "transparent"
                        border.width: Theme.borderFocus
                        border.color: controller.backFocused ? Theme.textPrimary : "transparent"
                        BackBtn {
                            id: back
                            objectName: "backButton"
                            anchors.centerIn: parent
                            focusPolicy: Qt.NoFocus
                            Accessible.focused: controller.backFocused
                            onClicked: controller.goBack()
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("series")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSize5xl
                    }
                }

                Row {
                    width: parent.width
                    spacing: Theme.space3xl

                    Item {
                        id: poster
                        width: root.mainRowHeight * Theme.posterWidth / Theme.posterHeight
                        height: root.mainRowHeight
                        NetworkPicture {
                            anchors.fill: parent
                            radius: Theme.radiusL
                            source: controller.poster
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusL
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.fillStrong
                        }
                    }

                    // Only the description gives up lines when the row is low.
                    ColumnLayout {
                        width: parent.width - poster.width - Theme.space3xl
                        height: root.mainRowHeight
                        spacing: Theme.spaceL

                        Row {
                            Layout.fillWidth: true
                            spacing: Theme.spaceMl
                            Text {
                                width: Math.min(implicitWidth, parent.width - heart.width - Theme.spaceMl)
                                text: controller.title
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.textPrimary
                                font.pixelSize: Theme.fontSize6xl
                            }
                            IconImage {
                                id: heart
                                anchors.verticalCenter: parent.verticalCenter
                                visible: controller.liked
                                source: UtilBridge.asset("liked.svg")
                                sourceSize: Qt.size(Theme.iconL, Theme.iconL)
                                color: Theme.accent
                            }
                        }
                        ContentFactsRow { facts: controller.facts }
                        Text {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.maximumHeight: implicitHeight
                            visible: text.length > 0
                            text: controller.facts.description
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 6
                            color: Theme.textHint
                            font.pixelSize: Theme.fontSizeL
                        }
                        Row {
                            visible: controller.facts.genre.length > 0
                            spacing: Theme.spaceSm
                            IconImage {
                                anchors.verticalCenter: parent.verticalCenter
                                source: UtilBridge.asset("menu_series.svg")
                                sourceSize: Qt.size(Theme.iconXs, Theme.iconXs)
                                color: Theme.textPrimary
                            }
                            Text {
                                text: controller.facts.genre
                                color: Theme.textPrimary
                                font: AppFonts.bodyMedium
                            }
                        }
                        Row {
                            id: buttons
                            spacing: Theme.spaceM

                            component ActionButton: NormalBtn {
                                id: action
                                required property bool keyed
                                required property string iconName
                                btnWidth: Theme.buttonWidthS
                                color: keyed ? Theme.accent : Theme.fillSubtle
                                borderColor: keyed ? Theme.textPrimary : "transparent"
                                Accessible.focused: keyed
                                leading: Component {
                                    IconImage {
                                        source: UtilBridge.asset(action.iconName)
                                        sourceSize: Qt.size(Theme.iconSm, Theme.iconSm)
                                        color: Theme.textPrimary
                                    }
                                }
                            }

                            ActionButton {
                                objectName: "playButton"
                                keyed: controller.playFocused
                                iconName: "play.svg"
                                text: qsTrId("play")
                                onTapped: controller.playEpisode(controller.selectedEpisodeIndex)
                            }
                            ActionButton {
                                objectName: "trailerButton"
                                visible: controller.hasTrailer
                                keyed: controller.trailerFocused
                                iconName: "play.svg"
                                text: qsTrId("trailer")
                                onTapped: controller.openYoutubeTrailer()
                            }
                            ActionButton {
                                objectName: "favoriteButton"
                                keyed: controller.favoriteFocused
                                iconName: "favorite.svg"
                                text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                                onTapped: controller.toggleLike()
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }

                Column {
                    id: seasonBar
                    width: parent.width

                    ListView {
                        id: tabs
                        objectName: "seasonTabs"
                        width: parent.width
                        height: Theme.controlHeight
                        orientation: ListView.Horizontal
                        clip: true
                        model: controller.seasons
                        currentIndex: controller.selectedSeasonIndex
                        Accessible.role: Accessible.PageTabList
                        Accessible.name: qsTrId("season")
                        Component.onCompleted: positionViewAtIndex(Math.max(0, controller.selectedSeasonIndex), ListView.Beginning)

                        delegate: Item {
                            id: tab
                            required property int index
                            required property string title
                            readonly property bool chosen: index === controller.selectedSeasonIndex
                            readonly property bool keyed: controller.focusedTab === index
                            width: tabText.implicitWidth + Theme.space4xl
                            height: tabs.height
                            Accessible.role: Accessible.PageTab
                            Accessible.name: tab.title
                            Accessible.selected: tab.chosen
                            Accessible.focused: tab.keyed
                            Accessible.onPressAction: controller.chooseSeason(tab.index)

                            Rectangle {
                                anchors.fill: parent
                                anchors.bottomMargin: Theme.space2xs
                                radius: Theme.radiusS
                                color: tab.keyed || tabHover.hovered ? Theme.fillStrong : "transparent"
                            }
                            Text {
                                id: tabText
                                anchors.centerIn: parent
                                text: tab.title
                                color: tab.chosen ? Theme.textPrimary : Theme.textHint
                                font: AppFonts.titleMedium
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: Theme.barHeight
                                color: Theme.accent
                                visible: tab.chosen
                            }
                            HoverHandler { id: tabHover }
                            TapHandler { onTapped: controller.chooseSeason(tab.index) }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: Theme.barHeight
                        color: Theme.fillStrong
                    }
                }

                GridView {
                    id: grid
                    objectName: "episodeGrid"
                    width: parent.width
                    height: controller.gridHeight
                    clip: true
                    cellWidth: width / controller.gridColumns
                    cellHeight: cellWidth / 1.2
                    model: controller.episodes
                    boundsBehavior: Flickable.StopAtBounds

                    delegate: Item {
                        id: cell
                        required property int index
                        required property string title
                        required property string icon
                        required property string duration
                        required property string overview
                        required property bool watched
                        required property real progress
                        width: grid.cellWidth
                        height: grid.cellHeight

                        EpisodeItem {
                            objectName: "episode" + cell.index
                            anchors.fill: parent
                            anchors.margins: Theme.spaceS
                            label: controller.episodeLabel(controller.selectedSeasonIndex, cell.index)
                            title: cell.title
                            overview: cell.overview
                            picture: cell.icon
                            poster: controller.poster
                            minutes: controller.minutesOf(cell.duration)
                            progress: cell.progress
                            watched: cell.watched
                            selected: cell.index === controller.selectedEpisodeIndex
                            focused: controller.focusedEpisode === cell.index
                            onClicked: controller.playEpisode(cell.index)
                        }
                    }
                }
            }
        }

        LoadingWidget {
            anchors.centerIn: parent
            size: Theme.spinnerSize
            visible: controller.loading
        }
    }
}
