import QtQuick
import Vexora

// Labelled one-line input with a red border while the owner finds the value invalid.
Column {
    id: root

    required property string label
    property string hint: ""
    property bool valid: true
    property real fieldHeight: 50
    property alias text: field.text

    signal edited(string text)

    spacing: 8

    Text {
        text: root.label
        color: "white"
        font: AppFonts.titleMedium
    }
    Rectangle {
        width: root.width
        height: root.fieldHeight
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.38)
        border.width: 1
        border.color: root.valid ? "transparent" : "red"

        TextInput {
            id: field
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: "white"
            font: AppFonts.bodyLarge
            selectByMouse: true
            onTextEdited: root.edited(text)
            onEditingFinished: focus = false

            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: field.text.length === 0
                text: root.hint
                color: Qt.rgba(1, 1, 1, 0.54)
                font: field.font
            }
        }
    }
}
