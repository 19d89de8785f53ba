pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The language list: a row per language under its own name, the chosen one checked, then OK
// (switch the application to it) and Cancel. Up and Down move between rows, Enter and Space
// choose the focused one.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell

    SettingLanguageController {
        id: controller
        appShell: root.appShell
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: {
            const first = controller.firstRowShown()
            if (first > 0) {
                scrollTo.to = Math.min(rows.itemAt(first).y, list.contentHeight - list.height)
                scrollTo.start()
            }
            if (controller.selection.currentIndex >= 0)
                controller.selectItem(controller.selection.currentIndex)
            else
                buttons.focusOk()
        }
    }

    Connections {
        target: controller.selection
        function onFocusRequested(area: int, index: int) {
            const row = rows.itemAt(index)
            if (!row)
                return
            if (row.y < list.contentY)
                list.contentY = row.y
            else if (row.y + row.height > list.contentY + list.height)
                list.contentY = row.y + row.height - list.height
            row.forceActiveFocus()
        }
    }

    NumberAnimation {
        id: scrollTo
        target: list
        property: "contentY"
        duration: Theme.durationSlow
        easing.type: Easing.OutCubic
    }

    Flickable {
        id: list
        objectName: "languageRows"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.spaceM
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: column.height

        Column {
            id: column
            width: list.width

            Repeater {
                id: rows
                model: controller.names

                // The focus holder around each language row.
                delegate: FocusScope {
                    id: holder
                    required property int index
                    required property string modelData
                    objectName: "languageRow" + index
                    width: column.width
                    height: row.implicitHeight
                    // Tab leaves the rows for the OK button at once.
                    activeFocusOnTab: false
                    // The holder has the keys, so it speaks for its row.
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: holder.modelData
                    Accessible.checkable: true
                    Accessible.checked: row.checked
                    Accessible.onPressAction: row.tapped()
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
                        text: holder.modelData
                        checked: holder.index === controller.chosenIndex
                        exclusive: true
                        onTapped: {
                            controller.onClick(holder.index)
                            controller.selectItem(holder.index)
                        }
                    }
                }
            }
        }
    }

    OkCancelButtons {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        onOkPressed: controller.selectLanguage()
        onCancelPressed: root.dialogs.dismissAlert()
    }
}
