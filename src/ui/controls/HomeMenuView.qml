pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The home menu: collapsed to its icons, expanded with titles while the pointer is over it.
Item {
    id: root

    required property HomeMenu menu
    property int selectedIndex: HomeMenu.Latest
    property bool expanded: false
    property bool hasUpdate: false

    signal expandRequested(bool expanded)
    signal chosen(int index)
    // Right on an entry: the keys go over to the pane.
    signal paneRequested(int index)

    width: expanded ? Theme.homeMenuWidthExpanded : Theme.homeMenuWidth
    Behavior on width { NumberAnimation { duration: Theme.durationMedium } }

    HoverHandler {
        onHoveredChanged: root.expandRequested(hovered)
    }

    Rectangle {
        anchors.fill: parent
        visible: root.expanded
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.background }
            GradientStop { position: 0.35; color: Theme.scrimMedium }
            GradientStop { position: 0.7; color: Theme.scrimSoft }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    // Up and Down walk the entries like a remote's arrows.
    function focusEntry(index) {
        const entry = index < menu.mainCount ? mainRepeater.itemAt(index)
                                             : (index === HomeMenu.Account ? accountEntry : settingsEntry)
        if (entry)
            entry.forceActiveFocus()
    }

    component Entry: HomeMenuBtn {
        required property int index
        objectName: "menuEntry" + index
        Keys.onUpPressed: root.focusEntry(Math.max(0, index - 1))
        Keys.onDownPressed: root.focusEntry(Math.min(root.menu.count - 1, index + 1))
        Keys.onRightPressed: root.paneRequested(index)
        title: qsTrId(root.menu.textIdAt(index))
        iconName: root.menu.iconAt(index, root.hasUpdate)
        selected: root.selectedIndex === index
        expanded: root.expanded
        onClicked: {
            root.expandRequested(false)
            root.chosen(index)
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: Theme.space2xl
        anchors.rightMargin: Theme.space5xl
        anchors.topMargin: Theme.space3xl
        anchors.bottomMargin: Theme.space3xl

        Image {
            id: logo
            anchors.left: parent.left
            width: Theme.homeMenuLogoWidth
            height: Theme.homeMenuLogoHeight
            sourceSize: Qt.size(Theme.homeMenuLogoWidth, Theme.homeMenuLogoHeight)
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: UtilBridge.asset("logo.svg")
        }
        Column {
            id: mainEntries
            anchors.left: parent.left
            anchors.top: logo.bottom
            // The gap under the logo gives way first when the window is too low for everything.
            anchors.topMargin: Math.max(Theme.spaceL, Math.min(Theme.space8xl, parent.height - logo.height - height - lowerEntries.height - Theme.spaceXl))
            spacing: Theme.spaceL
            Repeater {
                id: mainRepeater
                model: root.menu.mainCount
                delegate: Entry {}
            }
        }
        Column {
            id: lowerEntries
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            spacing: Theme.spaceXl
            Entry { id: accountEntry; index: HomeMenu.Account }
            Entry { id: settingsEntry; index: HomeMenu.Settings }
        }
    }
}
