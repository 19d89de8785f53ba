import QtQuick
import Vexora

// The masked field of a lock code: at most four digits shown as dots, with a red border while the
// owner finds the value invalid. Enter leaves the field and hands the text to the owner.
Rectangle {
    id: root

    property alias text: input.text
    property bool valid: true
    // What the field asks for, said by a screen reader; the owner shows it as it likes.
    property string label: qsTrId("password")

    signal accepted(string text)

    function forceInputFocus() {
        input.forceActiveFocus()
    }

    implicitWidth: Theme.rowWidth
    implicitHeight: Theme.controlHeight
    color: Theme.surface
    radius: Theme.radiusS
    border.width: 1
    border.color: valid ? Theme.fillSubtle : Theme.danger

    TextInput {
        id: input
        objectName: "lockInput"
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceM
        anchors.rightMargin: Theme.spaceM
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
        color: Theme.textPrimary
        font.family: AppFonts.bodyLarge.family
        font.pixelSize: Theme.fontSizeXl
        font.letterSpacing: Theme.letterSpacingPin
        onAccepted: {
            focus = false
            root.accepted(text)
        }
        Accessible.role: Accessible.EditableText
        Accessible.name: root.label

        Text {
            anchors.centerIn: parent
            visible: input.text.length === 0
            text: "****"
            color: Theme.textHint
            font: input.font
        }
    }
}
