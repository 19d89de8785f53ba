import QtQuick
import QtQuick.Controls
import Vexora

// Shown when the portal cannot be reached and nothing is cached: try again, or leave. Only the
// buttons close it; with the keys, Left and Right pick one and Enter presses it.
Popup {
    id: root

    signal reloadRequested()
    signal exitRequested()

    property bool reloadPicked: true

    function reload() {
        root.close()
        root.reloadRequested()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    // Keys reach a Qt 6.4 popup only with focus.
    focus: true
    onAboutToShow: reloadPicked = true
    padding: 0
    Overlay.modal: Rectangle { color: Theme.scrim }
    background: Rectangle { color: Theme.scrim }

    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        focus: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text
        Keys.onPressed: (event) => {
            if (event.isAutoRepeat)
                event.accepted = true
            else if (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                root.reloadPicked = event.key === Qt.Key_Left
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                root.reloadPicked ? root.reload() : root.exitRequested()
            else
                return
            event.accepted = true
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.spaceXl

            Text {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.5
                text: "We are currently in the process of updating our server\nand will be back online shortly."
                color: Theme.textPrimary
                font: AppFonts.headlineMedium
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.noConnectionPictureWidth
                height: Theme.noConnectionPictureWidth * implicitHeight / Math.max(1, implicitWidth)
                source: UtilBridge.asset("image_connection.svg")
                sourceSize.width: Theme.noConnectionPictureWidth
                opacity: 0.7
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.space3xl
                NormalBtn {
                    objectName: "reloadButton"
                    btnWidth: Theme.buttonWidth
                    text: qsTrId("reload_portal").toUpperCase()
                    color: Theme.control
                    borderColor: root.reloadPicked ? Theme.textPrimary : "transparent"
                    Accessible.selected: root.reloadPicked
                    onTapped: root.reload()
                }
                NormalBtn {
                    objectName: "exitButton"
                    btnWidth: Theme.buttonWidth
                    text: qsTrId("exit").toUpperCase()
                    color: Theme.control
                    borderColor: root.reloadPicked ? "transparent" : Theme.textPrimary
                    Accessible.selected: !root.reloadPicked
                    onTapped: root.exitRequested()
                }
            }
        }
    }
}
