pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vexora

// The colour dialog of the subtitle settings: a title, the colour wheel with its brightness
// and two buttons that close it. It opens on `color`; every pick is reported at once, so closing
// in any way keeps the last one.
Popup {
    id: root

    required property string title
    property color color

    signal picked(color color)

    modal: true
    focus: true
    // Over the panel that opened it, inside the panel's own dialog: a press on it is no press
    // outside that dialog, which would close it.
    anchors.centerIn: parent
    width: Theme.colorDialogWidth
    padding: Theme.spaceXl
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.scrimMedium }
    onAboutToShow: wheel.color = root.color

    // A light card, so the title reads black.
    background: Rectangle {
        color: Theme.textPrimary
        radius: Theme.radiusL
    }

    contentItem: FocusScope {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        implicitHeight: column.implicitHeight
        Keys.onReturnPressed: root.close()
        Keys.onEnterPressed: root.close()

        Column {
            id: column
            width: parent.width
            spacing: Theme.spaceL

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.title
                color: Theme.background
                font: AppFonts.titleLarge
            }
            ColorWheel {
                id: wheel
                objectName: "colorWheel"
                anchors.horizontalCenter: parent.horizontalCenter
                label: root.title
                onPicked: (color) => root.picked(color)
            }
            Slider {
                id: brightness
                objectName: "colorBrightness"
                Accessible.name: qsTrId("brightness")
                width: parent.width
                from: 0
                to: 1
                focus: true
                value: wheel.brightness
                onMoved: {
                    wheel.brightness = value
                    root.picked(wheel.color)
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spaceXl
                NormalBtn {
                    objectName: "colorConfirm"
                    text: qsTrId("ok").toUpperCase()
                    color: Theme.control
                    onTapped: root.close()
                }
                NormalBtn {
                    objectName: "colorClose"
                    text: qsTrId("cancel").toUpperCase()
                    color: Theme.control
                    onTapped: root.close()
                }
            }
        }
    }
}
