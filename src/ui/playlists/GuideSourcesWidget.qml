pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The guide sources of one M3U playlist: a row per address with its mark, offset and last import
// outcome, then the input that adds one, then OK (write and close) and Cancel. Up and Down move
// between the rows and the input, Left and Right move the focused row's offset by half an hour,
// Delete removes an added row, Enter in the input adds what was typed, Tab reaches the buttons.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell
    required property string playlistId

    GuideSourcesController {
        id: controller
        appShell: root.appShell
        playlistId: root.playlistId
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: controller.focus.requestFocus(controller.addresses.length > 0 ? 0 : controller.inputIndex)
    }

    Connections {
        target: controller.focus
        function onFocusedIndexChanged() {
            const index = controller.focus.focusedIndex
            if (index >= 0 && index < controller.inputIndex)
                rows.positionViewAtIndex(index, ListView.Contain)
        }
    }

    ListView {
        id: rows
        objectName: "guideRows"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: addHolder.top
        anchors.bottomMargin: Theme.spaceM
        clip: true
        spacing: Theme.spaceXs
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        model: controller.addresses

        delegate: FocusScope {
            id: holder
            required property int index
            required property string modelData
            readonly property bool fromList: controller.fromList[holder.index] === true
            readonly property string mark: holder.fromList ? qsTrId("guide_from_list") : qsTrId("guide_added")
            objectName: "guideRow" + index
            width: ListView.view.width
            height: Theme.guideRowHeight
            // Tab leaves the rows for the OK button at once.
            activeFocusOnTab: false
            Accessible.role: Accessible.ListItem
            Accessible.name: holder.modelData + ", " + holder.mark + ", " + (controller.offsetTexts[holder.index] || "")
            Keys.onPressed: (event) => {
                const intents = {
                    [Qt.Key_Up]: () => controller.moveUp(),
                    [Qt.Key_Down]: () => controller.moveDown(),
                    [Qt.Key_Left]: () => controller.earlier(holder.index),
                    [Qt.Key_Right]: () => controller.later(holder.index),
                    [Qt.Key_Delete]: () => controller.remove(holder.index)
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
                color: Theme.scrimSoft
                border.width: Theme.borderFocus
                border.color: holder.activeFocus ? Theme.focusRing : "transparent"
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceMl
                anchors.rightMargin: Theme.spaceXs
                spacing: Theme.spaceSm

                Column {
                    width: parent.width - steps.width - removeButton.width - 2 * parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space2xs
                    Row {
                        width: parent.width
                        spacing: Theme.spaceSm
                        Text {
                            id: addressText
                            objectName: "guideAddress"
                            width: Math.min(implicitWidth, parent.width - markText.width - parent.spacing)
                            text: holder.modelData
                            elide: Text.ElideMiddle
                            color: Theme.textPrimary
                            font: AppFonts.bodyLarge
                        }
                        Text {
                            id: markText
                            objectName: "guideMark"
                            anchors.baseline: addressText.baseline
                            text: holder.mark
                            color: holder.fromList ? Theme.textMuted : Theme.accentLight
                            font: AppFonts.bodySmall
                        }
                    }
                    Text {
                        objectName: "guideOutcome"
                        width: parent.width
                        text: controller.outcomes[holder.index] || ""
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font: AppFonts.bodySmall
                    }
                }
                Row {
                    id: steps
                    anchors.verticalCenter: parent.verticalCenter
                    NormalBtn {
                        objectName: "guideEarlier"
                        btnWidth: Theme.guideStepButtonWidth
                        text: "\u2212"
                        borderColor: Theme.control
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId("guide_offset_earlier")
                        onTapped: controller.earlier(holder.index)
                    }
                    Text {
                        objectName: "guideOffset"
                        width: Theme.guideOffsetWidth
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: controller.offsetTexts[holder.index] || ""
                        color: Theme.textPrimary
                        font: AppFonts.titleMedium
                    }
                    NormalBtn {
                        objectName: "guideLater"
                        btnWidth: Theme.guideStepButtonWidth
                        text: "+"
                        borderColor: Theme.control
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTrId("guide_offset_later")
                        onTapped: controller.later(holder.index)
                    }
                }
                NormalBtn {
                    id: removeButton
                    objectName: "guideRemove"
                    anchors.verticalCenter: parent.verticalCenter
                    btnWidth: Theme.guideRemoveWidth
                    // The list's own rows keep the place, so the offsets line up.
                    opacity: holder.fromList ? 0 : 1
                    enabled: !holder.fromList
                    text: qsTrId("guide_remove")
                    borderColor: Theme.control
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("guide_remove") + " " + holder.modelData
                    onTapped: controller.remove(holder.index)
                }
            }
        }
    }

    // The input and its message; Up from the input goes back to the last row.
    FocusScope {
        id: addHolder
        objectName: "guideInputHolder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.spaceXl
        height: addColumn.implicitHeight
        activeFocusOnTab: false
        // The field drops its focus when editing ends; the holder hands it back.
        onActiveFocusChanged: {
            if (activeFocus)
                addInput.forceInputFocus()
        }
        Keys.onPressed: (event) => {
            const intents = {
                [Qt.Key_Up]: () => controller.moveUp(),
                [Qt.Key_Down]: () => buttons.focusOk()
            }
            const intent = intents[event.key]
            if (!intent)
                return
            event.accepted = true
            if (!event.isAutoRepeat)
                intent()
        }
        Connections {
            target: controller
            function onAddressesChanged() { controller.focus.setEntry(controller.inputIndex, addHolder) }
        }
        Component.onCompleted: controller.focus.setEntry(controller.inputIndex, addHolder)

        Column {
            id: addColumn
            width: parent.width
            spacing: Theme.spaceXs
            NormalInputWidget {
                id: addInput
                objectName: "guideInput"
                width: parent.width
                label: qsTrId("guide_add_address")
                hint: "http://server/guide.xml"
                valid: controller.errorText.length === 0
                fieldHeight: Theme.controlHeightS
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTrId("guide_add_address")
                onAccepted: {
                    if (controller.add(addInput.text))
                        addInput.text = ""
                    Qt.callLater(addInput.forceInputFocus)
                }
            }
            Text {
                objectName: "guideError"
                width: parent.width
                wrapMode: Text.Wrap
                text: controller.errorText
                color: Theme.danger
                font: AppFonts.bodyMedium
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
