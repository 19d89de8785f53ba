pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The episode strip: the selected season's episodes in a row on dark glass, with a button that
// closes it. Reports the chosen index, or -1 for none.
Rectangle {
    id: root

    required property AppShell appShell
    property string currentEpisodeId
    readonly property PlayerEpisodeListController controller: strip

    signal reported(int index)

    height: UtilBridge.isLargeWindow(Window.width, Window.height) ? Theme.episodeStripHeightFullScreen : Theme.episodeStripHeight
    color: Theme.scrim
    focus: true
    Accessible.role: Accessible.List
    Accessible.name: qsTrId("season")

    // The sheet holds the keys while it is open; the player under it sees none of them.
    Keys.onPressed: (event) => {
        const intents = {
            [Qt.Key_Left]: () => strip.moveLeft(),
            [Qt.Key_Right]: () => strip.moveRight(),
            [Qt.Key_Return]: () => strip.activate(),
            [Qt.Key_Enter]: () => strip.activate(),
            [Qt.Key_Escape]: () => strip.goBack()
        }
        const intent = intents[event.key]
        if (!intent)
            return
        event.accepted = true
        // A held key acts once.
        if (!event.isAutoRepeat)
            intent()
    }

    PlayerEpisodeListController {
        id: strip
        appShell: root.appShell
        currentEpisodeId: root.currentEpisodeId
        onReported: (index) => root.reported(index)
        onScrollRequested: (firstIndex, animated) => {
            const target = Math.max(0, Math.min(firstIndex * (tiles.tileWidth + tiles.spacing),
                                                tiles.contentWidth - tiles.width))
            if (animated) {
                scroll.to = target
                scroll.restart()
            } else {
                tiles.contentX = target
            }
        }
    }

    AfterFirstLayout {
        onDone: strip.afterFirstLayout()
    }

    onActiveFocusChanged: if (activeFocus) strip.episodeScrollMove()

    ListView {
        id: tiles
        objectName: "episodeStrip"
        readonly property real tileWidth: Theme.tileWidth
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: closeButton.top
        anchors.margins: Theme.spaceMl
        orientation: ListView.Horizontal
        spacing: Theme.spaceL
        clip: true
        reuseItems: true
        model: strip.episodes
        delegate: PlayerEpisodeItem {
            required property int index
            required property var model
            width: tiles.tileWidth
            title: model.title
            picture: model.icon
            watched: model.watched
            progress: model.progress
            selected: index === strip.index
            current: model.id === strip.currentEpisodeId
            onClicked: strip.selectEpisode(index)
        }

    }

    NumberAnimation {
        id: scroll
        target: tiles
        property: "contentX"
        duration: Theme.durationSlow
        easing.type: Easing.InOutCubic
    }

    AbstractButton {
        id: closeButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Theme.icon3xl
        height: Theme.icon3xl
        focusPolicy: Qt.NoFocus
        Accessible.name: qsTrId("close")
        Accessible.onPressAction: clicked()
        onClicked: root.reported(-1)
        contentItem: IconImage {
            source: UtilBridge.asset("arrow_down.svg")
            sourceSize: Qt.size(Theme.iconXl, Theme.iconXl)
            color: Theme.textPrimary
        }
        background: Item {}
    }
}
