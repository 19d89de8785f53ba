import QtQuick
import Vexora

// Page heading of the playlist and settings panes.
Item {
    id: root

    required property string title
    property real leftInset: 0
    property real topInset: 0
    property real bottomInset: 0

    implicitWidth: heading.implicitWidth
    implicitHeight: heading.implicitHeight

    Text {
        id: heading
        width: root.width
        leftPadding: root.leftInset
        topPadding: root.topInset
        bottomPadding: root.bottomInset
        rightPadding: Theme.spaceXl
        elide: Text.ElideRight
        text: root.title
        color: Theme.textMuted
        font.family: AppFonts.headlineMedium.family
        font.weight: AppFonts.headlineMedium.weight
        font.pixelSize: Theme.fontSize5xl
    }
}
