pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// Track chooser: a row per track, then OK and Cancel. Rows only move the check; OK reports the
// checked row, Cancel reports nothing.
Item {
    id: root

    required property TrackChoiceModel tracks
    // The chooser's heading, said when the list takes the keys.
    property string title: ""

    signal chosen(int index)
    signal cancelled()

    implicitWidth: Theme.subtitleDialogSize
    implicitHeight: Theme.subtitleDialogSize

    Accessible.role: Accessible.List
    Accessible.name: title

    // Keys move the check; Enter confirms it like OK, Escape is Cancel.
    Keys.onUpPressed: tracks.choose(Math.max(0, tracks.chosenIndex - 1))
    Keys.onDownPressed: tracks.choose(Math.min(list.count - 1, tracks.chosenIndex + 1))
    Keys.onReturnPressed: chosen(tracks.chosenIndex)
    Keys.onEnterPressed: chosen(tracks.chosenIndex)
    Keys.onEscapePressed: cancelled()

    ListView {
        id: list
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        clip: true
        model: root.tracks
        delegate: CheckItem {
            required property int index
            required property string label
            width: ListView.view.width
            text: label
            exclusive: true
            onTapped: root.tracks.choose(index)
        }
        Component.onCompleted: positionViewAtIndex(root.tracks.initialTopIndex, ListView.Beginning)
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceM
        NormalBtn {
            text: qsTrId("ok").toUpperCase()
            color: Theme.panel
            onTapped: root.chosen(root.tracks.chosenIndex)
        }
        NormalBtn {
            text: qsTrId("cancel").toUpperCase()
            color: Theme.panel
            onTapped: root.cancelled()
        }
    }
}
