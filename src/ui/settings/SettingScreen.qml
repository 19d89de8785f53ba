pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The settings pane of the home page: twelve tiles in two columns under the header, the version
// below them. A focus scope, so the tile that had the keys gets them back from the menu.
FocusScope {
    id: root

    required property HomeScreenController home
    readonly property bool large: UtilBridge.isLargeWindow(width, height)
    readonly property real columnHeight: root.large ? Theme.settingsListHeightLarge : Theme.settingsListHeight
    readonly property real columnGap: root.large ? Theme.spaceXl : Theme.spaceM
    readonly property real columnWidth: Math.min((width - 2 * Theme.space4xl - columnGap) / 2,
                                                 root.large ? Theme.settingsListWidthLarge : Theme.settingsListWidth)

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
        id: columns
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.space4xl
        width: 2 * root.columnWidth + root.columnGap
        height: root.columnHeight
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: header.title
        // Up and Down walk the tiles down the left column and on down the right; Left and Right
        // cross between the columns; Tab goes to the next tile and stops at the last. Left where
        // nothing moves goes back to the menu. Enter is the focused tile's own.
        Keys.onPressed: (event) => {
            const intents = {
                [Qt.Key_Up]: () => controller.moveUp(),
                [Qt.Key_Down]: () => controller.moveDown(),
                [Qt.Key_Tab]: () => controller.focusNext(),
                [Qt.Key_Right]: () => controller.moveRight(),
                [Qt.Key_Left]: () => {
                    if (!controller.moveLeft())
                        root.home.focusMenu()
                }
            }
            const intent = intents[event.key]
            if (!intent)
                return
            event.accepted = true
            // A held key acts once.
            if (!event.isAutoRepeat)
                intent()
        }

        // The left column holds tiles 0-6 in seven equal shares of its height; the right one
        // tiles 7-11 in eight such shares, the last three left empty.
        Repeater {
            model: [
                { label: "parent_control", icon: "parental.svg" },
                { label: "sorting", icon: "sort.svg" },
                { label: "hide_live_category", icon: "hiding.svg" },
                { label: "hide_movie_category", icon: "hiding.svg" },
                { label: "hide_series_category", icon: "hiding.svg" },
                { label: "clear_history", icon: "clear_history.svg" },
                { label: "automatic", icon: "automatic.svg" },
                { label: "change_language", icon: "change_language.svg" },
                { label: "live_stream_format", icon: "streaming.svg" },
                { label: "subtitle_settings", icon: "subtitle.svg" },
                { label: "time_format", icon: "clock.svg" },
                { label: "update_now", icon: "update.svg", noticeIcon: "update_with_noti.svg" }
            ]
            delegate: IconBtn {
                id: tile
                required property int index
                required property var modelData
                readonly property bool inLeftColumn: index < 7
                // A tile with a notice icon shows it while a newer version is announced, in the
                // notice's own colours.
                readonly property bool hasNotice: modelData.noticeIcon !== undefined
                objectName: "settingTile" + index
                // The first column stands next to the menu, on the right when mirrored.
                readonly property real columnX: inLeftColumn ? 0 : root.columnWidth + root.columnGap
                x: LayoutMirroring.enabled ? parent.width - columnX - width : columnX
                y: inLeftColumn ? index * height : (index - 7) * height
                width: root.columnWidth
                height: root.columnHeight / (inLeftColumn ? 7 : 8)
                label: qsTrId(modelData.label)
                iconName: hasNotice && root.home.appShell.deviceSession.hasUpdate ? modelData.noticeIcon
                                                                                  : modelData.icon
                iconWidth: root.large ? Theme.iconL : Theme.iconMl
                labelFont: Qt.font({ family: AppFonts.titleMedium.family,
                                     weight: AppFonts.titleMedium.weight, pixelSize: Theme.fontSizeMl })
                tint: hasNotice ? "transparent" : Theme.textPrimary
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

    AppVersionWidget {
        anchors.top: columns.bottom
        anchors.topMargin: Theme.spaceXl
        anchors.left: parent.left
        anchors.leftMargin: Theme.space4xl
        label: qsTrId("version")
        version: root.home.appShell.configuration.appVersion
    }
}
