import QtQuick
import QtQuick.Controls
import Vexora

// The window: frameless (the pages draw their own title bar), a stack of pages that starts with
// the splash screen, and the dialog host on top. A close request is refused and handed to the
// current page, which answers with the exit confirmation.
Window {
    id: root

    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "black"
    title: "Vexora 4K Player"

    // The dark theme of the stock controls: white text, 60 % white scroll bar thumbs, red accent.
    palette.window: "black"
    palette.windowText: "white"
    palette.text: "white"
    palette.buttonText: "white"
    palette.base: "#141414"
    palette.button: "#3E3E3E"
    palette.mid: Qt.rgba(1, 1, 1, 0.6)
    palette.dark: Qt.rgba(1, 1, 1, 0.6)
    palette.highlight: "#B61A15"
    palette.highlightedText: "white"

    MyApp {
        id: app
        Component.onCompleted: applyLocale()
        onHomeScreenRequested: pages.replace(null, homeScreen, {}, StackView.Immediate)
        onSplashScreenRequested: pages.replace(null, splashScreen, {}, StackView.Immediate)
        onNoConnectRequested: noConnect.open()
    }

    onClosing: (close) => {
        close.accepted = false
        if (pages.currentItem)
            pages.currentItem.requestExit()
        else
            app.onExit()
    }

    Component {
        id: splashScreen
        SplashScreen { myApp: app }
    }
    Component {
        id: homeScreen
        HomeScreen { myApp: app }
    }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        initialItem: splashScreen
    }

    NoConnectView {
        id: noConnect
        onReloadRequested: app.retryConnect()
        onExitRequested: app.exitApp()
    }

    DialogHost {}
}
