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
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.87) }
    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.87) }

    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Column {
            anchors.centerIn: parent
            spacing: 20

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.5
                text: "We are currently in the process of updating our server\nand will be back online shortly."
                color: "white"
                font: AppFonts.headlineMedium
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 400
                height: 400 * implicitHeight / Math.max(1, implicitWidth)
                source: UtilBridge.asset("image_connection.svg")
                sourceSize.width: 400
                opacity: 0.7
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                NormalBtn {
                    objectName: "reloadButton"
                    btnWidth: 170
                    text: qsTrId("reload_portal").toUpperCase()
                    color: "#3E3E3E"
                    onTapped: {
                        root.close()
                        root.reloadRequested()
                    }
                }
                NormalBtn {
                    objectName: "exitButton"
                    btnWidth: 170
                    text: qsTrId("exit").toUpperCase()
                    color: "#3E3E3E"
                    onTapped: root.exitRequested()
                }
            }
        }
    }
}
