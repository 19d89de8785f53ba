pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The category rows of the live TV pane and the movies and series browser. A tap chooses a row,
// after the PIN when its name asks for one. The rows after the first `fixedRows` move with a long
// press and a drag; the owner stores the drop. Where the keys go is the owner's.
ListView {
    id: root

    required property ParentalControl parental
    property int selectedIndex: -1
    property int fixedRows: 0
    // The row being dragged, -1 while none is.
    readonly property int draggedIndex: dragged.from

    signal chosen(int index)
    signal moved(int from, int to)

    clip: true
    spacing: Theme.spaceXs
    interactive: dragged.from < 0

    delegate: Item {
        id: row
        required property int index
        required property var model
        readonly property string title: row.model.title
        width: ListView.view.width
        height: category.implicitHeight

        CategoryItem {
            id: category
            anchors.fill: parent
            categoryId: row.model.id
            title: row.model.title
            count: row.model.count
            selected: row.index === root.selectedIndex
            parental: root.parental
            focus: row.ListView.isCurrentItem
            // The row being dragged leaves an empty place.
            opacity: dragged.from === row.index ? 0 : 1
            onChosen: root.chosen(row.index)
        }
        // Over the movable rows the press belongs to the drag, so the tap is chosen here.
        MouseArea {
            anchors.fill: parent
            enabled: row.index >= root.fixedRows
            pressAndHoldInterval: Theme.durationPressAndHold
            preventStealing: dragged.from >= 0
            onClicked: root.parental.openIfAllowed([row.title], () => root.chosen(row.index))
            onPressAndHold: (mouse) => {
                dragged.title = category.label
                dragged.from = row.index
                dragged.follow(mapToItem(dragged.parent, mouse.x, mouse.y))
            }
            onPositionChanged: (mouse) => {
                if (dragged.from >= 0)
                    dragged.follow(mapToItem(dragged.parent, mouse.x, mouse.y))
            }
            onReleased: (mouse) => {
                if (dragged.from < 0)
                    return
                const at = mapToItem(root.contentItem, mouse.x, mouse.y)
                const to = root.indexAt(at.x, at.y)
                const from = dragged.from
                dragged.from = -1
                if (to >= root.fixedRows && to !== from)
                    root.moved(from, to)
            }
            onCanceled: dragged.from = -1
        }
    }

    // The copy of the dragged row that follows the pointer, over the whole window so the list's
    // clipping does not cut it.
    Rectangle {
        id: dragged
        property int from: -1
        property string title: ""
        function follow(point) {
            x = point.x - width / 2
            y = point.y - height / 2
        }
        parent: root.Window.contentItem
        visible: from >= 0
        z: 10
        width: Math.max(Theme.dragGhostMinWidth, Math.min(root.width, root.Window.width / 4))
        height: Theme.controlHeight
        radius: Theme.radiusL
        color: Theme.accentShade
        border.width: 1
        border.color: Theme.track
        Text {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceL
            verticalAlignment: Text.AlignVCenter
            text: dragged.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: AppFonts.bodyLarge
        }
    }
}
