pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The settings pane of the home page: the parental-control tile and the three hide-category tiles.
// A focus scope, so the tile that had the keys gets them back from the menu.
FocusScope {
    id: root

    required property HomeScreenController home
    readonly property bool large: UtilBridge.isLargeWindow(width, height)

    SettingScreenController {
        id: controller
        appShell: root.home.appShell
    }

    AfterFirstLayout {
        onDone: controller.afterFirstLayout()
    }

    HeaderView {
        id: header
        width: parent.width
        title: qsTrId("settings")
        leftInset: Theme.space4xl
        topInset: Theme.space3xl
        bottomInset: Theme.spaceXl
    }

    FocusScope {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.space4xl
        width: Math.min(parent.width - 2 * Theme.space4xl, root.large ? Theme.settingsListWidthLarge : Theme.settingsListWidth)
        height: tiles.height
        focus: true
        // Up and Down walk the tiles; Tab goes to the next one and stops at the last; Left, from
        // the one column of tiles, goes back to the menu. Enter is the focused tile's own.
        Keys.onPressed: (event) => {
            const intents = {
                [Qt.Key_Up]: () => controller.moveUp(),
                [Qt.Key_Down]: () => controller.moveDown(),
                [Qt.Key_Tab]: () => controller.focusNext(),
                [Qt.Key_Left]: () => root.home.focusMenu()
            }
            const intent = intents[event.key]
            if (!intent)
                return
            event.accepted = true
            // A held key acts once.
            if (!event.isAutoRepeat)
                intent()
        }

        Column {
            id: tiles
            width: parent.width

            Repeater {
                model: [
                    { label: "parent_control", icon: "parental.svg" },
                    { label: "hide_live_category", icon: "hiding.svg" },
                    { label: "hide_movie_category", icon: "hiding.svg" },
                    { label: "hide_series_category", icon: "hiding.svg" }
                ]
                delegate: IconBtn {
                    id: tile
                    required property int index
                    required property var modelData
                    objectName: "settingTile" + index
                    width: tiles.width
                    height: (root.large ? Theme.settingsListHeightLarge : Theme.settingsListHeight) / 7
                    label: qsTrId(modelData.label)
                    iconName: modelData.icon
                    iconWidth: root.large ? Theme.iconL : Theme.iconMl
                    labelFont: Qt.font({ family: AppFonts.titleMedium.family,
                                         weight: AppFonts.titleMedium.weight, pixelSize: Theme.fontSizeMl })
                    tint: Theme.textPrimary
                    focused: controller.focus.focusedIndex === index
                    // Tab is the screen's: it stops at the last tile, so a tile does not walk the
                    // window's tab chain itself.
                    focusPolicy: Qt.ClickFocus
                    onHoverReported: (entered) => controller.changeFocus(entered ? index : -1)
                    onClicked: controller.onClick(index)
                    Component.onCompleted: controller.focus.setEntry(index, tile)
                }
            }
        }
    }
}
