pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The playlist form: its name and its address, then OK and Cancel. A refused entry keeps the
// form open with what was typed, the faulty field outlined and the reason under the fields.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell
    // Empty when the form adds a playlist.
    property string playlistId: ""
    property string initialName: ""
    property string initialAddress: ""

    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()
    // Enter in the name goes on to the address, Enter there to OK.

    EditPlaylistController {
        id: controller
        appShell: root.appShell
        playlistId: root.playlistId
    }

    AfterFirstLayout {
        onDone: nameInput.forceInputFocus()
    }

    Column {
        anchors.fill: parent
        spacing: Theme.spaceXs

        NormalInputWidget {
            id: nameInput
            objectName: "playlistNameInput"
            width: parent.width
            label: qsTrId("playlist_name")
            hint: "Name"
            text: root.initialName
            valid: controller.nameValid
            fieldHeight: Theme.controlHeightS
            tabStop: true
            onAccepted: addressInput.forceInputFocus()
        }
        NormalInputWidget {
            id: addressInput
            objectName: "playlistUrlInput"
            width: parent.width
            label: qsTrId("enter_m3u")
            hint: "http://server_domain:8080"
            text: root.initialAddress
            valid: controller.addressValid
            fieldHeight: Theme.playlistAddressHeight
            tabStop: true
            onAccepted: buttons.focusOk()
        }
        Text {
            objectName: "playlistFormError"
            width: parent.width
            wrapMode: Text.Wrap
            text: controller.errorText
            color: Theme.danger
            font: AppFonts.bodyMedium
        }
        Item {
            width: parent.width
            height: Theme.spaceXl
        }
        OkCancelButtons {
            id: buttons
            width: parent.width
            onOkPressed: controller.onOk(nameInput.text, addressInput.text)
            onCancelPressed: root.dialogs.dismissAlert()
        }
    }
}
