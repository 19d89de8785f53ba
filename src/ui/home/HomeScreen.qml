import QtQuick
import QtQuick.Controls
import Vexora

// The main page once a playlist is chosen: the menu on the left and the pane of the chosen area.
BackgroundWidget {
    id: root

    required property AppShell appShell

    backgroundAsset: controller.backgroundAsset
    backdrop: controller.backdrop
    onCloseRequested: controller.onExit()
    // Built ahead of time while the splash is up: it starts when the window shows it.
    StackView.onActivated: controller.start()
    // The window gives the page itself the keys; the pane is where they belong.
    onActiveFocusChanged: if (activeFocus) root.takeKeys()
    // Escape that nothing below took asks whether to leave; a held key asks once.
    Keys.onEscapePressed: (event) => {
        if (!event.isAutoRepeat)
            controller.goBack()
    }

    // The window's close request while this page is shown.
    function requestExit() {
        controller.onExit()
    }

    // The playlists pane with the keys, after a load was cancelled.
    function showPlaylists() {
        controller.showPlaylists()
    }

    // Back from a page over this one: the pane has the keys again.
    function takeKeys() {
        if (pane.item)
            pane.item.forceActiveFocus()
    }

    HomeScreenController {
        id: controller
        appShell: root.appShell
        onAccountRequested: account.open()
        onMenuFocusRequested: homeMenu.focusEntry(controller.selectedIndex)
        onPaneFocusRequested: root.takeKeys()
    }

    AfterFirstLayout {
        onDone: controller.afterFirstLayout()
    }

    FocusScope {
        anchors.fill: parent
        focus: true

        Item {
            id: contentArea
            anchors.fill: parent
            anchors.leftMargin: controller.menuVisible ? Theme.space8xl : 0
            anchors.rightMargin: Theme.space3xl

            Loader {
                id: pane
                objectName: "contentPane"
                anchors.fill: parent
                function load() {
                    // Movies and series share one browser: it stays and takes the other kind.
                    if (controller.contentPage === "ContentsScreen" && item
                            && source.toString() === "qrc:/Vexora/ContentsScreen.qml") {
                        item.contentType = controller.contentType
                        item.forceActiveFocus()
                        return
                    }
                    const properties = { home: controller }
                    if (controller.contentPage === "ContentsScreen")
                        properties.contentType = controller.contentType
                    setSource("qrc:/Vexora/" + controller.contentPage + ".qml", properties)
                }
                Component.onCompleted: load()
                Connections {
                    target: controller
                    function onContentPageChanged() { pane.load() }
                }
            }

            // A press in the pane folds the menu away but still reaches the pane.
            MouseArea {
                anchors.fill: parent
                onPressed: (mouse) => {
                    controller.menuExpanded = false
                    mouse.accepted = false
                }
            }
        }

        HomeMenuView {
            id: homeMenu
            objectName: "homeMenu"
            menu: controller.menu
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: controller.menuVisible
            selectedIndex: controller.selectedIndex
            expanded: controller.menuExpanded
            hasUpdate: root.appShell.deviceSession.hasUpdate
            onExpandRequested: (expanded) => controller.menuExpanded = expanded
            onChosen: (index) => controller.onClick(index)
            onPaneRequested: (index) => controller.enterPane(index)
        }
    }

    AccountDialog {
        id: account
        macAddress: root.appShell.deviceSession.macAddress
        deviceKey: root.appShell.deviceSession.deviceKey
        expiryText: controller.playlistExpiryText
    }
}
