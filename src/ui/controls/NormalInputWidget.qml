import QtQuick
import Vexora

// Labelled one-line input with a red border while the owner finds the value invalid.
Column {
    id: root

    required property string label
    property string hint: ""
    property bool valid: true
    property real fieldHeight: Theme.controlHeight
    property alias text: field.text
    // Whether Tab stops in the field: a form's fields are stops, a list's input may hand Tab on.
    property alias tabStop: field.activeFocusOnTab

    signal edited(string text)
    // Enter in the field.
    signal accepted()

    function forceInputFocus() {
        field.forceActiveFocus()
    }

    spacing: Theme.spaceSm

    Text {
        text: root.label
        color: Theme.textPrimary
        font: AppFonts.titleMedium
    }
    Rectangle {
        width: root.width
        height: root.fieldHeight
        radius: Theme.radiusM
        color: Theme.scrimSoft
        border.width: 1
        border.color: root.valid ? "transparent" : Theme.danger

        TextInput {
            id: field
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceMl
            anchors.rightMargin: Theme.spaceMl
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: Theme.textPrimary
            font: AppFonts.bodyLarge
            selectByMouse: true
            onTextEdited: root.edited(text)
            onAccepted: root.accepted()
            onEditingFinished: focus = false
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
            Accessible.description: root.hint

            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: field.text.length === 0
                text: root.hint
                color: Theme.textHint
                font: field.font
            }
        }
    }
}
