import QtQuick
import QtQuick.Controls.impl
import Vexora

// The search box of the browsing screens. Every change of its text is reported; the owner does
// the filtering. Enter leaves the box so the owner can move on; Up and Down are left to the
// owner's key navigation.
FocusScope {
    id: root

    property string hint: ""
    property bool iconAtStart: false
    property alias text: input.text

    signal searched(string text)
    // Enter in the box: the typing is done, and the owner says where the keys go next.
    signal finished()

    readonly property real inset: Theme.spaceL
    readonly property real gap: Theme.spaceM

    function clear() {
        input.clear()
        root.searched("")
    }

    implicitWidth: Theme.rowWidth
    implicitHeight: Theme.controlHeightS

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.fillField
        border.width: 1
        border.color: Theme.fillStrong
    }

    IconImage {
        id: searchIcon
        x: root.iconAtStart ? root.inset : root.width - root.inset - width
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconM
        height: Theme.iconM
        sourceSize: Qt.size(Theme.iconM, Theme.iconM)
        source: UtilBridge.asset("menu_search.svg")
        color: Theme.textSecondary
    }

    // The clear icon takes the other end while there is text.
    IconImage {
        id: clearIcon
        objectName: "clearIcon"
        x: root.iconAtStart ? root.width - root.inset - width : root.inset
        anchors.verticalCenter: parent.verticalCenter
        visible: input.text.length > 0
        width: Theme.iconS
        height: Theme.iconS
        sourceSize: Qt.size(Theme.iconS, Theme.iconS)
        source: UtilBridge.asset("close.svg")
        color: Theme.textPrimary
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("clear")
        Accessible.onPressAction: root.clear()

        TapHandler {
            onTapped: root.clear()
        }
    }

    TextInput {
        id: input
        objectName: "searchInput"
        readonly property real startEdge: root.iconAtStart ? searchIcon.x + searchIcon.width + root.gap
                                                            : (clearIcon.visible ? clearIcon.x + clearIcon.width + root.gap : root.inset)
        readonly property real endEdge: root.iconAtStart ? (clearIcon.visible ? clearIcon.x - root.gap : root.width - root.inset)
                                                         : searchIcon.x - root.gap
        x: startEdge
        width: Math.max(0, endEdge - startEdge)
        height: root.height
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        focus: true
        activeFocusOnTab: true
        selectByMouse: true
        color: Theme.textPrimary
        font: AppFonts.bodyLarge
        onTextEdited: root.searched(text)
        onAccepted: {
            root.focus = false
            root.finished()
        }
        // Named by the hint it shows while empty.
        Accessible.role: Accessible.EditableText
        Accessible.name: placeholder.text
        Accessible.searchEdit: true

        Text {
            id: placeholder
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            elide: Text.ElideRight
            text: root.hint.length > 0 ? root.hint : qsTrId("search")
            color: Theme.textHint
            font: input.font
        }
    }
}
