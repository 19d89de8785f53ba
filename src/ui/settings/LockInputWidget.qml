import QtQuick
import Vexora

// The masked field of a lock code: at most four digits shown as dots, with a red border while the
// owner finds the value invalid. Enter leaves the field and hands the text to the owner.
Rectangle {
    id: root

    property alias text: input.text
    property bool valid: true

    signal accepted(string text)

    function forceInputFocus() {
        input.forceActiveFocus()
    }

    implicitWidth: 300
    implicitHeight: 50
    color: "#141414"
    radius: 4
    border.width: 1
    border.color: valid ? Qt.rgba(1, 1, 1, 0.1) : "red"

    TextInput {
        id: input
        objectName: "lockInput"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        activeFocusOnTab: true
        echoMode: TextInput.Password
        passwordCharacter: "•"
        maximumLength: 4
        // Codes are digits; other keys would only make a code nobody can type on a remote.
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        inputMethodHints: Qt.ImhDigitsOnly
        color: "white"
        font.family: AppFonts.bodyLarge.family
        font.pixelSize: 20
        font.letterSpacing: 20
        onAccepted: {
            focus = false
            root.accepted(text)
        }

        Text {
            anchors.centerIn: parent
            visible: input.text.length === 0
            text: "****"
            color: Qt.rgba(1, 1, 1, 0.54)
            font: input.font
        }
    }
}
