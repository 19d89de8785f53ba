pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vexora

// The subtitle settings: on or off, the size, the text and background colours (each swatch opens
// the colour wheel), a preview of the result, then OK (store) and Cancel. Tab and Up and Down go
// from row to row.
FocusScope {
    id: root

    required property DialogService dialogs
    required property AppShell appShell

    SettingSubtitleController {
        id: controller
        appShell: root.appShell
    }

    // Escape reaches this from whichever part of the dialog has focus.
    focus: true
    Keys.onEscapePressed: root.dialogs.dismissAlert()

    AfterFirstLayout {
        onDone: enabledSwitch.forceActiveFocus()
    }

    // One setting: its icon and name on the left, its control on the right.
    component SettingRow: Item {
        id: settingRow
        required property string iconName
        required property string label
        default property alias control: controlBox.data
        width: parent ? parent.width : 0
        height: Theme.subtitleSettingRowHeight

        Image {
            id: icon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconL
            height: Theme.iconL
            sourceSize: Qt.size(Theme.iconL, Theme.iconL)
            source: UtilBridge.asset(settingRow.iconName)
        }
        Text {
            anchors.left: icon.right
            anchors.leftMargin: Theme.spaceL
            anchors.right: controlBox.left
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            text: settingRow.label
            color: Theme.textPrimary
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: Theme.fontSizeL
            elide: Text.ElideRight
        }
        Item {
            id: controlBox
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    // A colour swatch; Enter, Space or a tap opens the colour wheel.
    component Swatch: Rectangle {
        id: swatch
        // What the colour is for.
        required property string label
        signal opened()
        width: Theme.subtitleSwatchSize
        height: Theme.subtitleSwatchSize
        radius: Theme.radiusS
        border.width: activeFocus ? Theme.borderFocus : 1
        border.color: activeFocus ? Theme.focusRing : Theme.track
        activeFocusOnTab: true
        Keys.onReturnPressed: swatch.opened()
        Keys.onEnterPressed: swatch.opened()
        Keys.onSpacePressed: swatch.opened()
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: swatch.opened()
        TapHandler { onTapped: swatch.opened() }
    }

    Column {
        id: rows
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right

        SettingRow {
            iconName: "subtitle.svg"
            label: qsTrId("enable_subtitles")
            Switch {
                id: enabledSwitch
                objectName: "subtitleSwitch"
                checked: controller.enabled
                activeFocusOnTab: true
                Accessible.name: qsTrId("enable_subtitles")
                Accessible.onPressAction: enabledSwitch.toggle()
                Accessible.onToggleAction: enabledSwitch.toggle()
                onCheckedChanged: controller.enabled = checked
                KeyNavigation.down: sizeSlider
                Keys.onReturnPressed: enabledSwitch.toggle()
                Keys.onEnterPressed: enabledSwitch.toggle()
                indicator: Rectangle {
                    implicitWidth: Theme.switchWidth
                    implicitHeight: Theme.switchHeight
                    x: enabledSwitch.leftPadding
                    y: (enabledSwitch.height - height) / 2
                    radius: height / 2
                    color: enabledSwitch.checked ? Theme.switchOn : Theme.control
                    border.width: enabledSwitch.activeFocus ? Theme.borderFocus : 0
                    border.color: Theme.focusRing
                    Rectangle {
                        x: enabledSwitch.checked ? parent.width - width - Theme.spaceXs : Theme.spaceXs
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.height - 2 * Theme.spaceXs
                        height: width
                        radius: width / 2
                        color: Theme.textPrimary
                    }
                }
            }
        }
        SettingRow {
            iconName: "subtitle_size.svg"
            label: qsTrId("subtitel_size")
            Row {
                spacing: Theme.spaceS
                Slider {
                    id: sizeSlider
                    objectName: "subtitleSizeSlider"
                    Accessible.name: qsTrId("subtitel_size")
                    width: Theme.rowWidth / 2
                    anchors.verticalCenter: parent.verticalCenter
                    from: controller.minSize
                    to: controller.maxSize
                    stepSize: controller.sizeStep
                    snapMode: Slider.SnapAlways
                    value: controller.size
                    activeFocusOnTab: true
                    onMoved: controller.size = Math.round(value)
                    KeyNavigation.up: enabledSwitch
                    KeyNavigation.down: colorSwatch
                }
                Text {
                    width: Theme.subtitleSizeLabelWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: controller.size + "px"
                    color: Theme.textPrimary
                    font: AppFonts.bodyLarge
                }
            }
        }
        SettingRow {
            iconName: "subtitle_color.svg"
            label: qsTrId("subtitel_color")
            Swatch {
                id: colorSwatch
                objectName: "subtitleColorSwatch"
                label: qsTrId("subtitel_color")
                color: controller.color
                KeyNavigation.up: sizeSlider
                KeyNavigation.down: backgroundSwatch
                onOpened: wheelDialog.openFor(false)
            }
        }
        SettingRow {
            iconName: "subtitle_background.svg"
            label: qsTrId("subtitel_background")
            Swatch {
                id: backgroundSwatch
                objectName: "subtitleBackgroundSwatch"
                label: qsTrId("subtitel_background")
                color: controller.backgroundColor
                KeyNavigation.up: colorSwatch
                onOpened: wheelDialog.openFor(true)
                Keys.onDownPressed: buttons.focusOk()
            }
        }
    }

    Rectangle {
        objectName: "subtitlePreview"
        anchors.top: rows.bottom
        anchors.topMargin: Theme.spaceL
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.subtitlePreviewWidth
        height: sample.implicitHeight + 2 * Theme.spaceS
        color: controller.backgroundColor
        Text {
            id: sample
            objectName: "subtitlePreviewText"
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: controller.sampleText
            color: controller.color
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: controller.size
        }
    }

    OkCancelButtons {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        onOkPressed: controller.save()
        onCancelPressed: root.dialogs.dismissAlert()
    }

    ColorWheelDialog {
        id: wheelDialog
        property bool forBackground: false
        function openFor(background: bool) {
            wheelDialog.forBackground = background
            wheelDialog.color = background ? controller.backgroundColor : controller.color
            wheelDialog.open()
        }
        title: wheelDialog.forBackground ? qsTrId("select_background_color") : qsTrId("select_subtitle_color")
        onPicked: (color) => {
            if (wheelDialog.forBackground)
                controller.backgroundColor = color
            else
                controller.color = color
        }
        // Back to the swatch that opened it.
        onClosed: (wheelDialog.forBackground ? backgroundSwatch : colorSwatch).forceActiveFocus()
    }
}
