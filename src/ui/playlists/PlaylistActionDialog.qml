pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// What can be done with one playlist: connect to it, change it, delete it and, for an M3U list,
// set its guide sources. Up and Down pick a button, Enter presses it, Escape closes the dialog;
// each button closes it first.
FocusScope {
    id: root

    required property DialogService dialogs
    required property PlaylistScreenController controller
    required property int index
    property int picked: 0
    readonly property var actions: [
        { name: "playlistConnect", label: "connect" },
        { name: "playlistEdit", label: "edit" },
        { name: "playlistDelete", label: "delete" }
    ].concat(root.controller.offersGuide(root.index) ? [{ name: "playlistGuide", label: "guide" }] : [])

    implicitWidth: Theme.playlistActionWidth
    implicitHeight: buttons.implicitHeight
    focus: true
    // The keys stay here while Up and Down pick a button: the name is the picked one.
    Accessible.role: Accessible.List
    Accessible.name: qsTrId(root.actions[root.picked].label)

    function press(button) {
        if (button === 0)
            root.controller.connectEntry(root.index)
        else if (button === 1)
            root.controller.editEntry(root.index)
        else if (button === 2)
            root.controller.deleteEntry(root.index)
        else
            root.controller.guideEntry(root.index)
    }

    Keys.onPressed: (event) => {
        const intents = {
            [Qt.Key_Up]: () => root.picked = Math.max(0, root.picked - 1),
            [Qt.Key_Down]: () => root.picked = Math.min(root.actions.length - 1, root.picked + 1),
            [Qt.Key_Return]: () => root.press(root.picked),
            [Qt.Key_Enter]: () => root.press(root.picked),
            [Qt.Key_Escape]: () => root.dialogs.dismissAlert()
        }
        const intent = intents[event.key]
        if (!intent)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            intent()
    }

    Column {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceXl

        Repeater {
            model: root.actions
            delegate: NormalBtn {
                required property int index
                required property var modelData
                objectName: modelData.name
                Accessible.selected: root.picked === index
                btnWidth: Theme.playlistActionWidth
                btnHeight: Theme.controlHeightS
                text: qsTrId(modelData.label)
                borderColor: Theme.surfaceHigh
                color: root.picked === index ? Theme.accentDark : "transparent"
                onTapped: root.press(index)
            }
        }
    }
}
