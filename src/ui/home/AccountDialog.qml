import QtQuick
import QtQuick.Controls
import Vexora

// The account information of the home menu: device identity and the playlist's expiry date.
Popup {
    id: root

    required property string macAddress
    required property string deviceKey
    required property string expiryText

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 700
    height: 350
    modal: true
    closePolicy: Popup.CloseOnPressOutside
    padding: 0
    Overlay.modal: Rectangle { color: "#EA000000" }

    background: Rectangle {
        color: "#141414"
        radius: 8
        border.width: 1.5
        border.color: "#141414"
    }

    component InfoRow: Row {
        id: row
        required property string label
        required property string value
        width: parent.width
        spacing: 20
        Text {
            width: (row.width - row.spacing) / 2
            text: row.label
            color: "white"
            elide: Text.ElideRight
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: 18
        }
        TextEdit {
            width: (row.width - row.spacing) / 2
            readOnly: true
            selectByMouse: true
            text: row.value
            color: "white"
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: 18
            font.bold: true
        }
    }

    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: band
            width: parent.width
            height: heading.implicitHeight
            radius: 8
            color: "#92241D"
            // Square lower corners: only the top of the band follows the box.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Text {
                id: heading
                width: parent.width
                leftPadding: 30
                rightPadding: 30
                topPadding: 15
                bottomPadding: 15
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("account")
                color: "white"
                font.family: AppFonts.bodyLarge.family
                font.pixelSize: 20
                font.bold: true
            }
        }
        Column {
            id: rows
            anchors.top: band.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 40
            anchors.topMargin: 30
            anchors.bottomMargin: 30
            spacing: Math.max(0, (height - macRow.height * 3) / 2)

            InfoRow {
                id: macRow
                label: qsTrId("mac_address")
                value: root.macAddress
            }
            InfoRow {
                label: qsTrId("device_key")
                value: root.deviceKey
            }
            InfoRow {
                label: qsTrId("playlist_expire_date")
                value: root.expiryText
            }
        }
    }
}
