import QtQuick
import QtQuick.Controls
import Vexora

// The account information of the home menu: device identity and the playlist's expiry date.
Popup {
    id: root

    required property string macAddress
    required property string deviceKey
    required property string expiryText

    // The item that had the keys when this opened; it has them again when this closes.
    property Item focusBefore: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Theme.accountDialogWidth
    height: Theme.accountDialogHeight
    modal: true
    // Keys reach a Qt 6.4 popup only with focus; on closing they would go to the window's root.
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    Overlay.modal: Rectangle { color: Theme.scrim }
    onAboutToShow: focusBefore = parent && parent.Window.window ? parent.Window.window.activeFocusItem : null
    onClosed: {
        if (focusBefore)
            focusBefore.forceActiveFocus()
        focusBefore = null
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusL
        border.width: Theme.borderThin
        border.color: Theme.surface
    }

    component InfoRow: Row {
        id: row
        required property string label
        required property string value
        width: parent.width
        spacing: Theme.spaceXl
        Text {
            width: (row.width - row.spacing) / 2
            text: row.label
            color: Theme.textPrimary
            elide: Text.ElideRight
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: Theme.fontSizeL
        }
        TextEdit {
            width: (row.width - row.spacing) / 2
            readOnly: true
            selectByMouse: true
            text: row.value
            color: Theme.textPrimary
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: Theme.fontSizeL
            font.bold: true
        }
    }

    contentItem: Item {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text
        Accessible.description: [macRow, keyRow, expiryRow].map(row => row.label + ": " + row.value).join(", ")

        Rectangle {
            id: band
            width: parent.width
            height: heading.implicitHeight
            radius: Theme.radiusL
            color: Theme.accentMuted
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
                leftPadding: Theme.space3xl
                rightPadding: Theme.space3xl
                topPadding: Theme.spaceL
                bottomPadding: Theme.spaceL
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("account")
                color: Theme.textPrimary
                font.family: AppFonts.bodyLarge.family
                font.pixelSize: Theme.fontSizeXl
                font.bold: true
            }
        }
        Column {
            id: rows
            anchors.top: band.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.space4xl
            anchors.topMargin: Theme.space3xl
            anchors.bottomMargin: Theme.space3xl
            spacing: Math.max(0, (height - macRow.height * 3) / 2)

            InfoRow {
                id: macRow
                label: qsTrId("mac_address")
                value: root.macAddress
            }
            InfoRow {
                id: keyRow
                label: qsTrId("device_key")
                value: root.deviceKey
            }
            InfoRow {
                id: expiryRow
                label: qsTrId("playlist_expire_date")
                value: root.expiryText
            }
        }
    }
}
