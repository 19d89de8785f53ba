import QtQuick
import Vexora

// The PIN prompt of the parental-control dialog. The right code closes the dialog and then
// unlocks; a wrong one empties the field and says so, as often as the user likes.
FocusScope {
    id: root

    required property DialogService dialogs
    required property ParentalControl parental
    property bool wrongPin: false

    function checkPin() {
        if (root.parental.checkPin(field.text)) {
            // Last: the dialog takes this content with it.
            root.dialogs.finishAlert()
            return
        }
        field.text = ""
        root.wrongPin = true
        field.forceInputFocus()
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: field.forceInputFocus()
    }

    // The dialog is as tall as this.
    implicitHeight: content.implicitHeight

    Column {
        id: content
        anchors.fill: parent
        spacing: Theme.spaceM

        LockInputWidget {
            id: field
            width: parent.width
            onAccepted: root.checkPin()
        }
        // The line keeps its place while hidden, so a wrong code does not move the buttons.
        Item {
            width: parent.width
            height: Theme.pinErrorHeight
            Text {
                objectName: "pinError"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                visible: root.wrongPin
                text: root.parental.wrongPinText
                color: Theme.danger
                font: AppFonts.bodySmall
            }
        }
        OkCancelButtons {
            width: parent.width
            spacing: Theme.spaceM
            onOkPressed: root.checkPin()
            onCancelPressed: root.dialogs.dismissAlert()
        }
    }
}
