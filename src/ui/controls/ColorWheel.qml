pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vexora

// A colour wheel: hue around the centre, saturation outwards, darkened by `brightness`. A press
// or a drag inside it picks the colour under the pointer and reports it; setting `color` moves
// the marker without a report.
Item {
    id: root

    property alias color: picker.color
    property alias brightness: picker.brightness
    // What the colour is for, said by a screen reader.
    property string label: ""
    readonly property real radius: Math.min(width, height) / 2

    signal picked(color color)

    implicitWidth: Theme.colorWheelSize
    implicitHeight: Theme.colorWheelSize

    Accessible.role: Accessible.ColorChooser
    Accessible.name: label

    ColorWheelPicker {
        id: picker
    }

    component Disc: ShapePath {
        strokeColor: "transparent"
        startX: root.radius * 2
        startY: root.radius
        PathAngleArc {
            centerX: root.radius
            centerY: root.radius
            radiusX: root.radius
            radiusY: root.radius
            startAngle: 0
            sweepAngle: 360
        }
    }

    Shape {
        anchors.fill: parent
        // Hue: the six corners of the colour circle, counter-clockwise from red.
        Disc {
            fillGradient: ConicalGradient {
                centerX: root.radius
                centerY: root.radius
                angle: 0
                GradientStop { position: 0; color: picker.hueColor(0) }
                GradientStop { position: 1 / 6; color: picker.hueColor(1 / 6) }
                GradientStop { position: 2 / 6; color: picker.hueColor(2 / 6) }
                GradientStop { position: 3 / 6; color: picker.hueColor(3 / 6) }
                GradientStop { position: 4 / 6; color: picker.hueColor(4 / 6) }
                GradientStop { position: 5 / 6; color: picker.hueColor(5 / 6) }
                GradientStop { position: 1; color: picker.hueColor(0) }
            }
        }
        // Saturation: white at the centre fading out towards the rim.
        Disc {
            fillGradient: RadialGradient {
                centerX: root.radius
                centerY: root.radius
                centerRadius: root.radius
                focalX: root.radius
                focalY: root.radius
                GradientStop { position: 0; color: Theme.textPrimary }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
    // Brightness: black over the wheel, as strong as the colour is dark.
    Shape {
        anchors.fill: parent
        opacity: 1 - picker.brightness
        Disc { fillColor: Theme.background }
    }

    Rectangle {
        objectName: "colorWheelMarker"
        width: Theme.colorWheelMarkerSize
        height: Theme.colorWheelMarkerSize
        radius: width / 2
        x: root.radius * (1 + picker.markerX) - width / 2
        y: root.radius * (1 + picker.markerY) - height / 2
        color: picker.color
        border.width: Theme.borderFocus
        border.color: Theme.textPrimary
    }

    MouseArea {
        anchors.fill: parent
        property bool picking: false
        function pick(x: real, y: real) {
            picker.pickAt(x - root.radius, y - root.radius, root.radius)
            root.picked(picker.color)
        }
        onPressed: (mouse) => {
            // The corners outside the disc are no colour.
            picking = Math.hypot(mouse.x - root.radius, mouse.y - root.radius) <= root.radius
            mouse.accepted = picking
            if (picking)
                pick(mouse.x, mouse.y)
        }
        onPositionChanged: (mouse) => {
            if (picking)
                pick(mouse.x, mouse.y)
        }
        onReleased: picking = false
    }
}
