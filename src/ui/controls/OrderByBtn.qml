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

    implicitWidth: 250
    implicitHeight: 43
    activeFocusOnTab: true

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
        color: hover.hovered || root.activeFocus ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(1, 1, 1, 0.02)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    IconImage {
        id: icon
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        source: UtilBridge.asset("sort.svg")
        sourceSize: Qt.size(22, 22)
        color: "white"
    }
    MarqueeText {
        objectName: "sortLabel"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 15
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
        y: root.height + 4
        width: 280
        height: Math.min(200, entries.contentHeight) + topPadding + bottomPadding
        padding: 6
        focus: true
        onOpened: {
            entries.currentIndex = Math.max(0, root.currentIndex)
            entries.forceActiveFocus()
        }
        background: Rectangle {
            radius: 10
            color: "#202020"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        ListView {
            id: entries
            anchors.fill: parent
            clip: true
            model: root.labels
            keyNavigationEnabled: true
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }
            Keys.onReturnPressed: root.choose(currentIndex)
            Keys.onEnterPressed: root.choose(currentIndex)
            delegate: Rectangle {
                id: entry
                required property int index
                required property string modelData
                width: ListView.view.width - 12
                height: 40
                radius: 6
                color: entryHover.hovered || ListView.isCurrentItem ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    width: parent.width - 24
                    elide: Text.ElideRight
                    text: entry.modelData
                    color: entry.index === root.currentIndex ? "red" : "white"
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
