pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// White spinner of fading dots, one turn per 1200 ms.
Item {
    id: root

    property real size: Theme.spinnerSize

    implicitWidth: size
    implicitHeight: size

    Item {
        id: wheel
        anchors.centerIn: parent
        width: root.size
        height: root.size

        Repeater {
            model: 8
            Rectangle {
                required property int index
                width: root.size / 7
                height: width
                radius: width / 2
                color: Theme.textPrimary
                opacity: 1 - index / 8
                x: (wheel.width - width) / 2 + Math.cos(index * Math.PI / 4) * (wheel.width - width) / 2
                y: (wheel.height - height) / 2 + Math.sin(index * Math.PI / 4) * (wheel.height - height) / 2
            }
        }
        RotationAnimator on rotation {
            from: 360
            to: 0
            duration: Theme.durationSpinnerTurn
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
