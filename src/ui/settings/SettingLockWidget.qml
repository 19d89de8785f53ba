pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The change of the lock code: the current code, the new one and its repetition, then OK and
// Cancel. Enter in a field moves on to the next one, and from the last one to OK.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell

    SettingLockController {
        id: controller
        appShell: root.appShell
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: current.field.forceInputFocus()
    }

    component LabelledField: Column {
        id: labelled
        required property string label
        property alias valid: input.valid
        property alias field: input
        signal accepted()
        width: parent ? parent.width : 0
        spacing: Theme.spaceSm
        Text {
            text: labelled.label
            color: Theme.textSecondary
            font: AppFonts.titleMedium
        }
        LockInputWidget {
            id: input
            width: labelled.width
            label: labelled.label
            onAccepted: labelled.accepted()
        }
    }

    Column {
        anchors.fill: parent
        spacing: Theme.spaceL

        LabelledField {
            id: current
            objectName: "currentCode"
            label: qsTrId("password")
            valid: controller.currentValid
            onAccepted: next.field.forceInputFocus()
        }
        LabelledField {
            id: next
            objectName: "newCode"
            label: qsTrId("net_pass")
            valid: controller.newValid
            onAccepted: confirm.field.forceInputFocus()
        }
        LabelledField {
            id: confirm
            objectName: "confirmCode"
            label: qsTrId("confirm_password")
            valid: controller.confirmValid
            onAccepted: buttons.focusOk()
        }
        Item {
            width: parent.width
            height: Theme.spaceS
        }
        OkCancelButtons {
            id: buttons
            width: parent.width
            onOkPressed: controller.onOk(current.field.text, next.field.text, confirm.field.text)
            onCancelPressed: root.dialogs.dismissAlert()
        }
    }
}
