pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The hidden categories of one kind: a row per category, checked while hidden, then OK (store)
// and Cancel. Up and Down move between rows, Enter and Space toggle the focused one.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell
    required property int kind

    LockCategoryListController {
        id: controller
        appShell: root.appShell
        kind: root.kind
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: {
            if (controller.rows.count > 0)
                controller.selectItem(0)
            else
                buttons.focusOk()
        }
    }

    Connections {
        target: controller.selection
        function onFocusRequested(area: int, index: int) {
            list.positionViewAtIndex(index, ListView.Contain)
            const row = list.itemAtIndex(index)
            if (row)
                row.forceActiveFocus()
        }
    }

    ListView {
        id: list
        objectName: "categoryRows"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.spaceM
        clip: true
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        model: controller.rows

        // The focus holder around each option row.
        delegate: FocusScope {
            id: holder
            required property int index
            required property string title
            required property bool checked
            width: ListView.view.width
            height: row.implicitHeight
            activeFocusOnTab: true
            // The holder has the keys, so it speaks for its row: checked while the category is hidden.
            Accessible.role: Accessible.CheckBox
            Accessible.name: holder.title
            Accessible.checkable: true
            Accessible.checked: holder.checked
            Accessible.onPressAction: controller.onClick(holder.index)
            Accessible.onToggleAction: controller.onClick(holder.index)
            Keys.onPressed: (event) => {
                event.accepted = controller.handleKeyboard(holder.index, event.key, event.isAutoRepeat)
            }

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
                text: holder.title
                checked: holder.checked
                onTapped: controller.onClick(holder.index)
            }
        }
    }

    OkCancelButtons {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        onOkPressed: controller.lock()
        onCancelPressed: root.dialogs.dismissAlert()
    }
}
