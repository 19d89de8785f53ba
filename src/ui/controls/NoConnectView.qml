import QtQuick
import QtQuick.Controls
import Vexora

// Shown when the portal cannot be reached and nothing is cached: try again, or leave. Only the
// buttons close it.
Popup {
    id: root

    signal reloadRequested()
    signal exitRequested()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    Overlay.modal: Rectangle { color: Theme.scrim }
    background: Rectangle { color: Theme.scrim }

    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text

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
                    onTapped: {
                        root.close()
                        root.reloadRequested()
                    }
                }
                NormalBtn {
                    objectName: "exitButton"
                    btnWidth: Theme.buttonWidth
                    text: qsTrId("exit").toUpperCase()
                    color: Theme.control
                    onTapped: root.exitRequested()
                }
            }
        }
    }
}
