import QtQuick
import QtQuick.Controls
import Vexora

// The window: frameless (the pages draw their own title bar), a stack of pages that starts with
// the splash screen, and the dialog host on top. A close request is refused and handed to the
// current page, which answers with the exit confirmation.
Window {
    id: root

    required property AppShell app

    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Theme.background
    title: "Vexora 4K Player"

    // The dark theme of the stock controls: white text, 60 % white scroll bar thumbs, red accent.
    palette.window: Theme.background
    palette.windowText: Theme.textPrimary
    palette.text: Theme.textPrimary
    palette.buttonText: Theme.textPrimary
    palette.base: Theme.surface
    palette.button: Theme.control
    palette.mid: Theme.textMuted
    palette.dark: Theme.textMuted
    palette.highlight: Theme.focusRing
    palette.highlightedText: Theme.textPrimary

    // Arabic and Hebrew read from the right: the whole window turns round with the language.
    LayoutMirroring.enabled: root.app.localeSwitcher.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: root.app.applyLocale()

    Connections {
        target: root.app
        function onSplashScreenRequested() { pages.replaceAll(splashScreen) }
        function onDisplayLocaleChanged() { AppFonts.followLanguage(root.app.displayLocaleName) }
    }
    Connections {
        target: root.app.startupFlow
        function onStageChanged() {
            // A playlist handed over by a later start goes on without the portal.
            if (root.app.startupFlow.stage !== StartupFlow.NoConnection && noConnect.opened)
                noConnect.close()
            if (root.app.startupFlow.stage === StartupFlow.Pause && !root.homeBuilding)
                root.homeBuilding = homeScreen.incubateObject(pages, {
                    visible: false, enabled: false, width: pages.width, height: pages.height })
        }
        function onHomeScreenRequested() { pages.replaceAll(root.takeHome()) }
        function onNoConnectionRequested() { noConnect.open() }
        // A cancelled load: the playlists, so that another one can be chosen.
        function onPlaylistScreenRequested() {
            if (!(pages.currentItem && pages.currentItem.showPlaylists))
                pages.replaceAll(homeScreen)
            pages.currentItem.showPlaylists()
        }
    }

    // The home page is built, hidden, while the splash makes its pause, so that at the end of the
    // pause it only has to be shown.
    property var homeBuilding: null
    property Item builtHome: null

    function takeHome() {
        const building = homeBuilding
        homeBuilding = null
        if (!building)
            return homeScreen
        if (building.status === Component.Loading)
            building.forceCompletion()
        if (building.status !== Component.Ready)
            return homeScreen
        building.object.visible = true
        building.object.enabled = true
        return building.object
    }

    onClosing: (close) => {
        close.accepted = false
        if (pages.currentItem && pages.currentItem.requestExit)
            pages.currentItem.requestExit()
        else
            root.app.onExit()
    }

    Component {
        id: splashScreen
        SplashScreen { appShell: root.app }
    }
    Component {
        id: homeScreen
        HomeScreen { appShell: root.app }
    }

    // Pages pushed through the navigator get `appShell` and their token; `tokens` follows the stack
    // above its first page.
    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        initialItem: splashScreen

        property var tokens: []

        function replaceAll(page) {
            // The stack only destroys the pages it made itself; a home page built ahead goes here.
            const builtHome = root.builtHome
            root.builtHome = page instanceof Item ? page : null
            replace(null, page, {}, StackView.Immediate)
            if (builtHome && builtHome !== page)
                builtHome.destroy()
            tokens = []
            root.app.navigator.onStackCleared()
            // The page that comes up has the keys (the home page's Escape asks whether to leave).
            if (currentItem)
                currentItem.forceActiveFocus()
        }

        // Pages change at once: the handler that asked for it has accepted its key, so the page
        // that comes up never takes the same key.
        Connections {
            target: root.app.navigator
            function onPushRequested(token, page, properties) { pages.open(token, page, properties) }
            function onPopRequested(token) { pages.close(token) }
        }

        function open(token, page, properties) {
            const initial = Object.assign({ appShell: root.app, pageToken: token }, properties)
            const item = push("qrc:/Vexora/" + page + ".qml", initial, StackView.Immediate)
            if (item) {
                tokens.push(token)
                item.forceActiveFocus()
            } else {
                root.app.navigator.onPageRemoved(token)
            }
        }

        function close(token) {
            if (tokens.length === 0 || tokens[tokens.length - 1] !== token)
                return
            pop(StackView.Immediate)
            tokens.pop()
            root.app.navigator.onPageRemoved(token)
            // The page below takes the keys back where it left them.
            if (currentItem && currentItem.takeKeys)
                currentItem.takeKeys()
            else if (currentItem)
                currentItem.forceActiveFocus()
        }
    }

    NoConnectView {
        id: noConnect
        onReloadRequested: root.app.startupFlow.retry()
        onExitRequested: root.app.exitApp()
    }

    DialogHost {
        dialogs: root.app.dialogs
        onKeysLost: {
            const page = pages.currentItem
            if (page && page.takeKeys)
                page.takeKeys()
            else if (page)
                page.forceActiveFocus()
        }
    }
}
