import QtQuick
import Vexora

// The first page: background, loading picture and, once known, the device identity to copy.
BackgroundWidget {
    id: root

    required property AppShell appShell

    backgroundAsset: "background.svg"
    onCloseRequested: appShell.onExit()

    // The window's close request while this page is shown.
    function requestExit() {
        appShell.onExit()
    }

    SplashScreenController {
        id: controller
        appShell: root.appShell
        Component.onCompleted: start()
    }

    LoadingGifWidget {
        id: loading
        anchors.centerIn: parent
    }

    // A first load or a refresh of a large list can take a while: what arrives, and a way out.
    LoadProgressView {
        id: progressView
        objectName: "loadProgress"
        anchors.top: loading.bottom
        anchors.topMargin: Theme.spaceXl
        anchors.horizontalCenter: parent.horizontalCenter
        progress: root.appShell.loadProgress
        flow: root.appShell.startupFlow
        // The window opens on this page without giving it the keys: Cancel takes them.
        onVisibleChanged: if (visible) forceActiveFocus()
    }

    Column {
        objectName: "identity"
        x: Theme.spaceXl
        y: Theme.spaceXl
        spacing: Theme.spaceS
        visible: root.appShell.deviceSession.macAddress !== "" && root.appShell.deviceSession.deviceKey !== ""

        component IdentityLine: TextEdit {
            readOnly: true
            selectByMouse: true
            color: Theme.textPrimary
            font.family: AppFonts.titleLarge.family
            font.weight: AppFonts.titleLarge.weight
            font.pixelSize: Theme.fontSizeL
        }
        IdentityLine { text: qsTrId("mac_address") + " : " + root.appShell.deviceSession.macAddress }
        IdentityLine { text: qsTrId("device_key") + " : " + root.appShell.deviceSession.deviceKey }
    }
}
