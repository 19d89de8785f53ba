pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vexora

// The player's side panel: speed, picture-in-picture corner, subtitle size and picture shape.
// Up and Down walk its rows, Enter chooses, Escape closes it.
FocusScope {
    id: root

    required property PlayerControlBarController controller

    width: Theme.rowWidth
    height: Theme.sidePanelHeight

    Accessible.role: Accessible.List
    Accessible.name: qsTrId("settings")

    Keys.onEscapePressed: controller.sidePanelOpen = false
    Keys.onUpPressed: rows.move(-1)
    Keys.onDownPressed: rows.move(1)

    component Choice: Item {
        id: choice
        required property string text
        required property bool checked
        property string iconName: ""
        property real iconRotation: 0
        signal chosen()
        width: root.width - Theme.spaceXl
        height: Theme.controlHeightS
        activeFocusOnTab: true
        Keys.onReturnPressed: chosen()
        Keys.onEnterPressed: chosen()
        Keys.onSpacePressed: chosen()
        // One choice of its heading's group.
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onPressAction: chosen()
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusS
            color: choice.activeFocus ? Theme.fillStrong : hover.hovered ? Theme.fillSubtle : "transparent"
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceM
            Image {
                visible: choice.iconName !== ""
                width: Theme.iconMl
                height: Theme.iconMl
                source: choice.iconName !== "" ? UtilBridge.asset(choice.iconName) : ""
                sourceSize: Qt.size(Theme.iconMl, Theme.iconMl)
                opacity: 0.7
                rotation: choice.iconRotation
            }
            Text {
                text: choice.text
                color: Theme.textPrimary
                font: AppFonts.bodyLarge
            }
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            visible: choice.checked
            text: "\u2713"
            color: Theme.attention
            font.pixelSize: Theme.fontSize2xl
            font.bold: true
        }
        HoverHandler { id: hover }
        TapHandler { onTapped: choice.chosen() }
    }

    component Heading: Text {
        color: Theme.textSecondary
        font: AppFonts.titleMedium
        leftPadding: Theme.spaceM
    }

    // The right corners lie past the window's edge: only the left ones show rounded.
    Rectangle {
        anchors.fill: parent
        anchors.rightMargin: -Theme.spaceSm
        radius: Theme.radiusL
        color: Theme.panel
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.spaceM
        contentHeight: rows.implicitHeight
        clip: true

        Column {
            id: rows
            width: parent.width
            spacing: 0

            // Moves keyboard focus to the previous or next focusable row.
            function move(step) {
                const items = []
                for (let i = 0; i < children.length; ++i) {
                    const child = children[i]
                    if (child.activeFocusOnTab)
                        items.push(child)
                }
                let at = items.findIndex(item => item.activeFocus)
                at = Math.max(0, Math.min(items.length - 1, at + step))
                if (items.length > 0)
                    items[at].forceActiveFocus()
            }

            Heading { text: qsTrId("play_speed") }
            Repeater {
                model: [{ speed: 0.5, label: "x0.5" }, { speed: 1.0, label: "x1.0" }, { speed: 2.0, label: "x2.0" }]
                Choice {
                    required property var modelData
                    objectName: "speed" + modelData.label
                    text: modelData.label
                    checked: root.controller.rate === modelData.speed
                    onChosen: root.controller.chooseRate(modelData.speed)
                }
            }
            Item { width: 1; height: Theme.space3xl }
            Heading { text: qsTrId("pip_position") }
            Repeater {
                model: [{ corner: 0, key: "pip_bottom_right", turn: 90 }, { corner: 1, key: "pip_top_right", turn: 0 },
                        { corner: 2, key: "pip_top_left", turn: -90 }, { corner: 3, key: "pip_bottom_left", turn: 180 }]
                Choice {
                    required property var modelData
                    text: qsTrId(modelData.key)
                    iconName: "pip_position.svg"
                    iconRotation: modelData.turn
                    checked: root.controller.pipAlignment === modelData.corner
                    onChosen: root.controller.choosePipCorner(modelData.corner)
                }
            }
            Item { width: 1; height: Theme.space3xl }
            Heading { text: qsTrId("subtitel_size") + " (" + root.controller.subtitleSize + ")" }
            Slider {
                id: sizeSlider
                objectName: "subtitleSizeSlider"
                Accessible.name: qsTrId("subtitel_size")
                width: root.width - Theme.spaceXl
                from: 20
                to: 100
                stepSize: 8
                snapMode: Slider.SnapAlways
                value: root.controller.subtitleSize
                activeFocusOnTab: true
                onMoved: root.controller.chooseSubtitleSize(Math.round(value))
                Keys.onLeftPressed: root.controller.chooseSubtitleSize(root.controller.subtitleSize - 8)
                Keys.onRightPressed: root.controller.chooseSubtitleSize(root.controller.subtitleSize + 8)
            }
            Item { width: 1; height: Theme.space3xl }
            Heading { text: qsTrId("aspect_rate") }
            Repeater {
                model: [{ mode: 0, label: "16 : 9" }, { mode: 1, label: "4 : 3" }]
                Choice {
                    required property var modelData
                    text: modelData.label
                    checked: root.controller.aspectMode === modelData.mode
                    onChosen: root.controller.chooseAspectMode(modelData.mode)
                }
            }
        }
    }

    onActiveFocusChanged: if (activeFocus) rows.move(0)
}
