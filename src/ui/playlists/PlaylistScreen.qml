pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// The playlists pane of the home page: the device's playlists and the add entry in a grid on the
// left; on the right the portal's web site, where playlists are managed, and the device's MAC
// address and key that the site asks for. The arrows walk the grid, Enter runs the entry, Left
// from the first entry gives the keys back to the menu.
FocusScope {
    id: root

    required property HomeScreenController home
    readonly property AppShell appShell: home.appShell

    // Before an entry is lit the pane itself holds the keys.
    Accessible.role: Accessible.List
    Accessible.name: qsTrId("playlist")

    component IdentityBox: Rectangle {
        id: box
        required property string label
        required property string value
        required property string toast
        required property DialogService dialogs
        property real gap: 0
        width: parent ? parent.width : 0
        height: boxColumn.implicitHeight
        radius: Theme.radiusM
        color: Theme.fillStrong
        Column {
            id: boxColumn
            width: parent.width
            padding: Theme.spaceM
            spacing: Theme.spaceXs
            Text {
                text: box.label
                color: Theme.textPrimary
                font.family: AppFonts.titleLarge.family
                font.weight: AppFonts.titleLarge.weight
                font.pixelSize: Theme.fontSizeMl
            }
            CopyTextWidget {
                text: box.value
                gap: box.gap
                toastText: box.toast
                dialogs: box.dialogs
                font.family: AppFonts.bodyLarge.family
                font.pixelSize: Theme.fontSizeL
            }
        }
    }

    PlaylistScreenController {
        id: controller
        appShell: root.appShell
        onMenuRequested: root.home.focusMenu()
    }

    Keys.onPressed: (event) => {
        const intents = {
            [Qt.Key_Right]: () => controller.moveRight(),
            [Qt.Key_Tab]: () => controller.moveRight(),
            [Qt.Key_Left]: () => controller.moveLeft(),
            [Qt.Key_Down]: () => controller.moveDown(),
            [Qt.Key_Up]: () => controller.moveUp(),
            [Qt.Key_Return]: () => controller.activate(),
            [Qt.Key_Enter]: () => controller.activate()
        }
        const intent = intents[event.key]
        if (!intent)
            return
        event.accepted = true
        // A held key acts once.
        if (!event.isAutoRepeat)
            intent()
    }

    Rectangle {
        id: gridSide
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width * 5 / 8
        color: Theme.surface

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: Theme.space6xl
            anchors.topMargin: Theme.space4xl
            anchors.rightMargin: Theme.space3xl
            anchors.bottomMargin: Theme.space3xl
            contentHeight: content.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                width: parent.width
                spacing: Theme.spaceXl

                HeaderView {
                    width: parent.width
                    title: qsTrId("playlist")
                }

                Grid {
                    id: grid
                    columns: 3
                    spacing: Theme.spaceL

                    Repeater {
                        model: controller.names.length + 1
                        delegate: PlaylistItem {
                            id: entry
                            required property int index
                            objectName: "playlistEntry" + index
                            isAdd: index === controller.names.length
                            name: isAdd ? "" : controller.names[index]
                            current: index === controller.currentIndex
                            focused: controller.focus.focusedIndex === index
                            onHoverReported: controller.changeFocus(index)
                            onTapped: {
                                controller.changeFocus(index)
                                controller.runEntry(index)
                            }
                            Component.onCompleted: controller.focus.setEntry(index, entry)
                        }
                    }
                }

                Column {
                    width: parent.width - Theme.space9xl
                    topPadding: Theme.spaceXl
                    spacing: Theme.spaceM

                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTrId("notification_title")
                        color: Theme.textPrimary
                        font: AppFonts.titleLarge
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        lineHeight: 1.5
                        text: qsTrId("notification_body")
                        color: Theme.textSecondary
                        font: AppFonts.bodyLarge
                    }
                }
            }
        }
    }

    Flickable {
        id: identitySide
        anchors.left: gridSide.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.space5xl
        anchors.rightMargin: Theme.space5xl
        anchors.topMargin: Theme.space9xl + Theme.space5xl
        anchors.bottomMargin: Theme.spaceXl
        contentHeight: identity.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: identity
            width: parent.width
            spacing: Theme.spaceM

            NormalBtn {
                objectName: "openWebsite"
                width: parent.width
                text: qsTrId("open_website")
                borderColor: Theme.focusRing
                onTapped: controller.openManagementPage()
            }
            Rectangle {
                objectName: "portalAddress"
                visible: root.appShell.configuration.portalWebUrl !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, address.implicitWidth)
                height: address.implicitHeight
                radius: height / 2
                color: Theme.track
                Text {
                    id: address
                    anchors.fill: parent
                    leftPadding: Theme.spaceXl
                    rightPadding: Theme.spaceXl
                    topPadding: Theme.spaceMl
                    bottomPadding: Theme.spaceMl
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    text: root.appShell.configuration.portalWebUrl
                    color: Theme.textPrimary
                    font.family: AppFonts.bodyLarge.family
                    font.pixelSize: Theme.fontSizeSm
                }
                Accessible.role: Accessible.Link
                Accessible.name: address.text
                Accessible.onPressAction: controller.openManagementPage()
                TapHandler { onTapped: controller.openManagementPage() }
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("to_add_manage")
                color: Theme.textPrimary
                font.family: AppFonts.bodyLarge.family
                font.pixelSize: Theme.fontSizeM
            }

            IdentityBox {
                objectName: "macAddressBox"
                label: qsTrId("mac_address")
                value: root.appShell.deviceSession.macAddress
                toast: controller.macCopiedToast
                dialogs: root.appShell.dialogs
                gap: Theme.space3xl
            }
            IdentityBox {
                objectName: "deviceKeyBox"
                label: qsTrId("device_key")
                value: root.appShell.deviceSession.deviceKey
                toast: controller.keyCopiedToast
                dialogs: root.appShell.dialogs
                gap: Theme.space2xl + Theme.spaceM
            }
        }
    }

    // Over everything while a switch or a deletion runs; the pointer does not reach the pane.
    MouseArea {
        anchors.fill: parent
        visible: controller.busy
        hoverEnabled: true
        Rectangle {
            anchors.fill: parent
            color: Theme.scrimMedium
        }
    }
    LoadingWidget {
        id: busy
        objectName: "playlistBusy"
        anchors.centerIn: parent
        size: Theme.spinnerSize
        visible: controller.busy
    }
    // What the switch loads, and Cancel, which leaves the keys on this pane.
    LoadProgressView {
        anchors.top: busy.bottom
        anchors.topMargin: Theme.spaceXl
        anchors.horizontalCenter: busy.horizontalCenter
        progress: root.appShell.loadProgress
        flow: root.appShell.startupFlow
        visible: controller.busy && (progress.active || flow.cancellable)
        onVisibleChanged: {
            if (visible) {
                forceActiveFocus()
            } else {
                focus = false
                if (root.activeFocus)
                    root.forceActiveFocus()
            }
        }
    }
}
