import QtQuick
import QtQuick.Controls
import Vexora

// The window: frameless (the pages draw their own title bar), with the dialog host on top.
// A close request is refused and answered with the exit confirmation.
Window {
    id: root

    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "black"
    title: "Vexora 4K Player"

    MyApp {
        id: app
        Component.onCompleted: applyLocale()
    }

    onClosing: (close) => {
        close.accepted = false
        app.onExit()
    }

    SplashScreen {
        anchors.fill: parent
        myApp: app
    }

    DialogHost {}
}
