pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// A preference panel of the settings screen (refresh period, time format, live stream format,
// live sort, history to clear): its option rows, then OK (write and close) and Cancel. Up and
// Down move between rows, Enter and Space choose the focused one, Tab reaches the buttons.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell
    required property int panel
    // Every panel but the history one takes a single choice.
    readonly property bool exclusive: panel !== OptionPanelController.ClearHistory

    OptionPanelController {
        id: controller
        appShell: root.appShell
        panel: root.panel
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: controller.focus.requestFocus(controller.startRow())
    }

    Connections {
        target: controller.focus
        function onFocusedIndexChanged() {
            if (controller.focus.focusedIndex >= 0)
                rows.positionViewAtIndex(controller.focus.focusedIndex, ListView.Contain)
        }
    }

    ListView {
        id: rows
        objectName: "optionRows"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.spaceM
        clip: true
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        model: controller.rowTexts

        // The focus holder around each option row.
        delegate: FocusScope {
            id: holder
            required property int index
            required property string modelData
            objectName: "optionRow" + index
            width: ListView.view.width
            height: row.implicitHeight
            // Tab leaves the rows for the OK button at once.
            activeFocusOnTab: false
            // The holder has the keys, so it speaks for its row.
            Accessible.role: root.exclusive ? Accessible.RadioButton : Accessible.CheckBox
            Accessible.name: holder.modelData
            Accessible.checkable: true
            Accessible.checked: row.checked
            Accessible.onPressAction: controller.onClick(holder.index)
            Accessible.onToggleAction: controller.onClick(holder.index)
            Keys.onPressed: (event) => {
                const intents = {
                    [Qt.Key_Up]: () => controller.moveUp(),
                    [Qt.Key_Down]: () => controller.moveDown(),
                    [Qt.Key_Return]: () => controller.onClick(holder.index),
                    [Qt.Key_Enter]: () => controller.onClick(holder.index),
                    [Qt.Key_Space]: () => controller.onClick(holder.index)
                }
                const intent = intents[event.key]
                if (!intent)
                    return
                event.accepted = true
                // A held key acts once.
                if (!event.isAutoRepeat)
                    intent()
            }
            Component.onCompleted: controller.focus.setEntry(holder.index, holder)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusS
                color: "transparent"
                border.width: Theme.borderFocus
                border.color: holder.activeFocus ? Theme.focusRing : "transparent"
            }
            CheckItem {
                id: row
                anchors.fill: parent
                text: holder.modelData
                checked: controller.checkedRows[holder.index] === true
                exclusive: root.exclusive
                onTapped: controller.onClick(holder.index)
            }
        }
    }

    OkCancelButtons {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        onOkPressed: controller.save()
        onCancelPressed: root.dialogs.dismissAlert()
    }
}
