import QtQuick
import QtQuick.Controls
import Vexora

// The window: frameless (the pages draw their own title bar), a stack of pages that starts with
// the splash screen, and the dialog host on top. A close request is refused and handed to the
// current page, which answers with the exit confirmation.
Window {
    id: root

    required property MyApp app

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

    Component.onCompleted: root.app.applyLocale()

    Connections {
        target: root.app
        function onSplashScreenRequested() { pages.replace(null, splashScreen, {}, StackView.Immediate) }
    }
    Connections {
        target: root.app.startupFlow
        function onHomeScreenRequested() { pages.replace(null, homeScreen, {}, StackView.Immediate) }
        function onNoConnectionRequested() { noConnect.open() }
    }

    onClosing: (close) => {
        close.accepted = false
        if (pages.currentItem)
            pages.currentItem.requestExit()
        else
            root.app.onExit()
    }

    Component {
        id: splashScreen
        SplashScreen { myApp: root.app }
    }
    Component {
        id: homeScreen
        HomeScreen { myApp: root.app }
    }

    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        initialItem: splashScreen
    }

    NoConnectView {
        id: noConnect
        onReloadRequested: root.app.startupFlow.retry()
        onExitRequested: root.app.exitApp()
    }

    DialogHost { dialogs: root.app.dialogs }
}
