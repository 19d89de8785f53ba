import QtQuick
import Vexora

// The channel number being typed, large in the top-right corner of its parent, and the keys
// while it is typed: Enter and Escape then reach the dial, not the row or player under it. The
// item that had the keys gets them back once the number is dialled or dropped.
Item {
    id: root

    required property NumberDial dial
    property Item keysBefore: null

    // A digit key that reached the screen (or the full-screen player) starts or continues a
    // number; true when the key was one.
    function takeDigit(event) {
        if (event.key < Qt.Key_0 || event.key > Qt.Key_9)
            return false
        event.accepted = true
        if (event.isAutoRepeat)
            return true
        if (!root.activeFocus) {
            root.keysBefore = root.Window.activeFocusItem
            root.forceActiveFocus()
        }
        root.dial.typeDigit(event.key - Qt.Key_0)
        return true
    }

    function giveKeysBack() {
        const before = root.keysBefore
        root.keysBefore = null
        if (root.activeFocus && before)
            before.forceActiveFocus()
    }

    anchors.fill: parent

    // While a number is typed every key waits for it; the arrows act again once it is dialled.
    Keys.onPressed: (event) => {
        if (root.takeDigit(event))
            return
        const intents = {
            [Qt.Key_Return]: () => root.dial.confirm(),
            [Qt.Key_Enter]: () => root.dial.confirm(),
            [Qt.Key_Escape]: () => root.dial.cancel()
        }
        const intent = intents[event.key]
        event.accepted = true
        if (intent && !event.isAutoRepeat)
            intent()
    }

    Connections {
        target: root.dial
        function onTypedChanged() {
            if (root.dial.typed === "")
                root.giveKeysBack()
        }
    }

    Rectangle {
        visible: root.dial.typed !== ""
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.space4xl
        width: Math.max(Theme.numberDialMinWidth, typed.implicitWidth + 2 * Theme.space2xl)
        height: typed.implicitHeight + 2 * Theme.spaceM
        radius: Theme.radius2xl
        color: Theme.scrimMedium

        Text {
            id: typed
            objectName: "numberDialText"
            anchors.centerIn: parent
            text: root.dial.typed
            color: Theme.textPrimary
            font.family: AppFonts.titleMedium.family
            font.pixelSize: Theme.numberDialFontSize
            font.bold: true
        }
    }
}
