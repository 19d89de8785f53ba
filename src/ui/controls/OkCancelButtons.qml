pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The OK and Cancel buttons that end a dialog, outlined, side by side. The buttons answer the
// pointer only, so this row presses the focused one on Enter or Space; Tab reaches both.
Item {
    id: root

    property real spacing: Theme.space3xl
    property real maxButtonWidth: Theme.buttonWidthL
    readonly property real buttonWidth: Math.max(0, Math.min(maxButtonWidth, (width - spacing) / 2 - Theme.spaceM))

    signal okPressed()
    signal cancelPressed()

    function focusOk() {
        ok.forceActiveFocus()
    }

    implicitWidth: 2 * (maxButtonWidth + Theme.spaceM) + spacing
    implicitHeight: Theme.controlHeight

    component DialogButton: NormalBtn {
        id: button
        btnWidth: root.buttonWidth
        borderColor: Theme.control
        color: activeFocus ? Theme.accentDark : "transparent"
        activeFocusOnTab: true
        Keys.onReturnPressed: button.tapped()
        Keys.onEnterPressed: button.tapped()
        Keys.onSpacePressed: button.tapped()
    }

    Row {
        anchors.centerIn: parent
        spacing: root.spacing
        DialogButton {
            id: ok
            objectName: "okButton"
            text: qsTrId("ok").toUpperCase()
            onTapped: root.okPressed()
        }
        DialogButton {
            objectName: "cancelButton"
            text: qsTrId("cancel").toUpperCase()
            onTapped: root.cancelPressed()
        }
    }
}
