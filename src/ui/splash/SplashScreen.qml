import QtQuick
import Vexora

// The first page: background, loading picture and, once known, the device identity to copy.
BackgroundWidget {
    id: root

    required property MyApp myApp

    backgroundAsset: "background.svg"
    onCloseRequested: myApp.onExit()

    // The window's close request while this page is shown.
    function requestExit() {
        myApp.onExit()
    }

    SplashScreenController {
        id: controller
        myApp: root.myApp
        Component.onCompleted: start()
    }

    LoadingGifWidget {
        anchors.centerIn: parent
    }

    Column {
        objectName: "identity"
        x: Theme.spaceXl
        y: Theme.spaceXl
        spacing: Theme.spaceS
        visible: root.myApp.deviceSession.macAddress !== "" && root.myApp.deviceSession.deviceKey !== ""

        component IdentityLine: TextEdit {
            readOnly: true
            selectByMouse: true
            color: Theme.textPrimary
            font.family: AppFonts.titleLarge.family
            font.weight: AppFonts.titleLarge.weight
            font.pixelSize: Theme.fontSizeL
        }
        IdentityLine { text: qsTrId("mac_address") + " : " + root.myApp.deviceSession.macAddress }
        IdentityLine { text: qsTrId("device_key") + " : " + root.myApp.deviceSession.deviceKey }
    }
}
