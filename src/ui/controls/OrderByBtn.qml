import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The sort control of the browser: the chosen order on a rounded button that opens the list of
// the five orders, the chosen one in red.
FocusScope {
    id: root

    // The entry shown, in the order of the list.
    required property int currentIndex
    readonly property var labels: [qsTrId("order_by_added"), qsTrId("order_by_number"),
        qsTrId("order_by_rating"), qsTrId("sort_a_z"), qsTrId("sort_z_a")]

    signal chosen(int index)

    implicitWidth: Theme.sortButtonWidth
    implicitHeight: Theme.pillHeight
    activeFocusOnTab: true

    // A button that opens the list of orders, named after the order in use.
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.labels[Math.max(0, Math.min(root.labels.length - 1, root.currentIndex))]
    Accessible.onPressAction: menu.open()

    function choose(index) {
        menu.close()
        root.chosen(index)
        root.forceActiveFocus()
    }

    Keys.onReturnPressed: menu.open()
    Keys.onEnterPressed: menu.open()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: hover.hovered || root.activeFocus ? Theme.fillSubtle : Theme.fillField
        border.width: 1
        border.color: Theme.fillStrong
    }
    IconImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceL
        anchors.verticalCenter: parent.verticalCenter
        source: UtilBridge.asset("sort.svg")
        sourceSize: Qt.size(Theme.iconM, Theme.iconM)
        color: Theme.textPrimary
    }
    MarqueeText {
        objectName: "sortLabel"
        anchors.left: icon.right
        anchors.leftMargin: Theme.spaceM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceL
        height: parent.height
        centred: false
        text: root.labels[Math.max(0, Math.min(root.labels.length - 1, root.currentIndex))]
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: menu.open()
    }

    Popup {
        id: menu
        objectName: "sortMenu"
        y: root.height + Theme.spaceXs
        width: Theme.sortMenuWidth
        height: Math.min(Theme.sortMenuMaxHeight, entries.contentHeight) + topPadding + bottomPadding
        padding: Theme.spaceS
        focus: true
        onOpened: {
            entries.currentIndex = Math.max(0, root.currentIndex)
            entries.forceActiveFocus()
        }
        background: Rectangle {
            radius: Theme.radiusXl
            color: Theme.surfaceRaised
            border.width: 1
            border.color: Theme.fillStrong
        }
        ListView {
            id: entries
            anchors.fill: parent
            clip: true
            model: root.labels
            keyNavigationEnabled: true
            Accessible.role: Accessible.PopupMenu
            Accessible.name: root.Accessible.name
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }
            Keys.onReturnPressed: root.choose(currentIndex)
            Keys.onEnterPressed: root.choose(currentIndex)
            delegate: Rectangle {
                id: entry
                required property int index
                required property string modelData
                width: ListView.view.width - Theme.spaceMl
                height: Theme.controlHeightS
                radius: Theme.radiusM
                color: entryHover.hovered || ListView.isCurrentItem ? Theme.fillSubtle : "transparent"
                Accessible.role: Accessible.MenuItem
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: entry.index === root.currentIndex
                Accessible.onPressAction: root.choose(entry.index)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.spaceMl
                    width: parent.width - 2 * Theme.spaceMl
                    elide: Text.ElideRight
                    text: entry.modelData
                    color: entry.index === root.currentIndex ? Theme.accent : Theme.textPrimary
                    font: AppFonts.bodyLarge
                }
                HoverHandler {
                    id: entryHover
                }
                TapHandler {
                    onTapped: root.choose(entry.index)
                }
            }
        }
    }
}
