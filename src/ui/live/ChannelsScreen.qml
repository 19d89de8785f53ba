pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The live TV pane of the home page: categories and channels on the left, the preview of the
// chosen channel with its guide on the right, and full-screen playback with channel up and down.
FocusScope {
    id: root

    required property HomeScreenController home
    readonly property AppShell appShell: home.appShell
    readonly property ParentalControl parental: appShell.parental
    // The chosen channel's programme on air, which its row tells a screen reader.
    readonly property string onAirTitle: {
        const current = controller.programRows.find(row => row.isCurrent)
        return current ? current.title : ""
    }

    ChannelsScreenController {
        id: controller
        objectName: "channelsController"
        appShell: root.appShell
        onCatchUpClosed: root.restoreFocus()
        onChannelDialled: (row) => root.chooseDialled(row)
        onFullScreenChanged: {
            root.home.setPaneFullScreen(controller.isFullScreenPlayer)
            if (controller.isFullScreenPlayer) {
                player.rearmBack()
                playerView.takeKeys()
            }
        }
    }

    ChannelPlayerController {
        id: player
        objectName: "channelPlayer"
        appShell: root.appShell
        engine: controller.engine
        shouldPlay: controller.shouldPlay
        isVisible: controller.channelAutoPlay
        channel: controller.channel
        onBackRequested: controller.leaveFullScreen()
        onSkipRequested: (forward) => controller.skip(forward)
    }

    // After leaving full screen the keys go back to the playing channel's row.
    function restoreFocus() {
        if (controller.selectedChannelIndex >= 0) {
            channelList.positionViewAtIndex(controller.selectedChannelIndex, ListView.Contain)
            channelList.currentIndex = controller.selectedChannelIndex
            channelList.forceActiveFocus()
        } else {
            categoryList.forceActiveFocus()
        }
    }

    // A typed number found the channel at `row`: the keys go to its row and it is chosen there.
    function chooseDialled(row) {
        channelList.currentIndex = row
        channelList.positionViewAtIndex(row, ListView.Contain)
        channelList.forceActiveFocus()
        root.openChannel(row)
    }

    function openChannel(row) {
        if (controller.channelNeedsPin(row))
            root.parental.askPin(function() {
                controller.selectChannel(row)
                channelList.forceActiveFocus()
            })
        else
            controller.selectChannel(row)
    }

    // The channels of the category at `row` from their first one; the keys stay where they are.
    function showCategory(row) {
        controller.selectCategory(row)
        channelList.currentIndex = 0
        channelList.positionViewAtBeginning()
        categoryList.currentIndex = row
    }

    function openCategory(row, title) {
        root.parental.openIfAllowed([title], function() {
            root.showCategory(row)
            // The PIN prompt held the keys; they come back to the category rows.
            categoryList.forceActiveFocus()
        })
    }

    // Digits no row, box or button took start a channel number.
    Keys.onPressed: (event) => dialer.takeDigit(event)

    Component.onCompleted: {
        const category = Math.max(0, controller.selectedCategoryIndex)
        if (controller.selectedChannelIndex > 7)
            channelList.positionViewAtIndex(controller.selectedChannelIndex - 3, ListView.Beginning)
        if (category > 7)
            categoryList.positionViewAtIndex(category - 3, ListView.Beginning)
        categoryList.currentIndex = category
        categoryList.forceActiveFocus()
    }

    Row {
        anchors.fill: parent
        visible: !controller.isFullScreenPlayer
        // Shown again once the full-screen player has gone: the lists are laid out and visible,
        // so they can take the keys.
        onVisibleChanged: if (visible) root.restoreFocus()

        // Left half: categories and channels.
        Column {
            width: parent.width / 2
            height: parent.height
            spacing: Theme.spaceM

            Text {
                text: qsTrId("live")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSize5xl
                topPadding: Theme.spaceM
                // Clear of the menu's logo, which overlaps the pane's top-left corner.
                leftPadding: Theme.pageTitleIndent
            }

            LoadingWidget {
                visible: controller.loading
                size: Theme.spinnerSize
            }

            Row {
                visible: !controller.loading
                width: parent.width
                height: parent.height - y
                spacing: Theme.spaceM

                Column {
                    width: (parent.width - Theme.spaceM) * 2 / 5
                    height: parent.height
                    spacing: Theme.spaceM
                    SearchView {
                        id: categorySearch
                        objectName: "categorySearch"
                        width: parent.width
                        hint: qsTrId("search_category")
                        text: controller.categorySearch
                        onSearched: (text) => controller.searchCategories(text)
                        // Enter goes on to what the text found.
                        onFinished: categoryList.forceActiveFocus()
                        KeyNavigation.down: categoryList
                        KeyNavigation.right: channelSearch
                        // The box lets Left through only with its cursor at the start.
                        Keys.onLeftPressed: root.home.focusMenu()
                    }
                    CategoryListView {
                        id: categoryList
                        objectName: "categoryList"
                        width: parent.width
                        height: parent.height - y
                        model: controller.categories
                        parental: root.parental
                        selectedIndex: controller.selectedCategoryIndex
                        fixedRows: controller.fixedRows
                        reuseItems: true
                        keyNavigationEnabled: true
                        highlightMoveDuration: Theme.durationFast
                        KeyNavigation.right: channelList
                        Keys.onLeftPressed: root.home.focusMenu()
                        Keys.onUpPressed: (event) => {
                            if (currentIndex <= 0) categorySearch.forceActiveFocus()
                            else event.accepted = false
                        }
                        Keys.onReturnPressed: if (currentItem) root.openCategory(currentIndex, currentItem.title)
                        Keys.onEnterPressed: if (currentItem) root.openCategory(currentIndex, currentItem.title)
                        onChosen: (index) => root.showCategory(index)
                        onMoved: (from, to) => {
                            controller.moveCategory(from, to)
                            root.showCategory(controller.selectedCategoryIndex)
                        }
                    }
                }

                Column {
                    width: (parent.width - Theme.spaceM) * 3 / 5
                    height: parent.height
                    spacing: Theme.spaceM
                    SearchView {
                        id: channelSearch
                        objectName: "channelSearch"
                        width: parent.width
                        hint: qsTrId("search_channels")
                        text: controller.channelSearch
                        onSearched: (text) => controller.searchChannels(text)
                        onFinished: channelList.forceActiveFocus()
                        KeyNavigation.down: channelList
                        KeyNavigation.left: categorySearch
                    }
                    ListView {
                        id: channelList
                        objectName: "channelList"
                        width: parent.width
                        height: parent.height - y
                        clip: true
                        model: controller.channels
                        reuseItems: true
                        keyNavigationEnabled: true
                        highlightMoveDuration: Theme.durationFast
                        KeyNavigation.left: categoryList
                        KeyNavigation.right: epgButton
                        Keys.onUpPressed: (event) => {
                            if (currentIndex <= 0) channelSearch.forceActiveFocus()
                            else event.accepted = false
                        }
                        ScrollBar.vertical: ScrollBar { }
                        delegate: ChannelItem {
                            required property int index
                            required property var model
                            width: ListView.view.width - Theme.spaceMl
                            number: model.number
                            title: model.title
                            logo: model.icon
                            liked: model.liked
                            failed: model.failed
                            archived: model.archived
                            isPlaying: index === controller.selectedChannelIndex
                            onAir: isPlaying ? root.onAirTitle : ""
                            showArchiveIcon: root.appShell.preferences.showArchiveIcon
                            focus: ListView.isCurrentItem
                            onClicked: {
                                channelList.currentIndex = index
                                root.openChannel(index)
                            }
                        }
                    }
                }
            }
        }

        // Right half: the preview and the guide of the chosen channel.
        Item {
            width: parent.width / 2
            height: parent.height

            Column {
                visible: controller.hasChannel
                anchors.fill: parent
                anchors.leftMargin: Theme.space5xl
                anchors.topMargin: Theme.space6xl
                spacing: Theme.spaceL

                Rectangle {
                    id: previewSlot
                    objectName: "previewSlot"
                    width: parent.width
                    height: width * 9 / 16
                    radius: Theme.radius2xl
                    color: Theme.background
                    // A tap plays the channel full screen.
                    Accessible.role: Accessible.Button
                    Accessible.name: controller.channelTitle
                    Accessible.description: root.onAirTitle
                    Accessible.onPressAction: controller.onPreviewTapped()
                    TapHandler { onTapped: controller.onPreviewTapped() }
                }

                Row {
                    width: parent.width
                    spacing: Theme.spaceM
                    Text {
                        width: Math.min(implicitWidth, parent.width - Theme.space4xl)
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        text: controller.channelTitle
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSize3xl
                    }
                    IconImage {
                        visible: controller.channelLiked
                        anchors.verticalCenter: parent.verticalCenter
                        source: UtilBridge.asset("favorite.svg")
                        sourceSize: Qt.size(Theme.iconMl, Theme.iconMl)
                        color: Theme.accent
                    }
                }

                Repeater {
                    model: controller.programRows
                    ProgramItem {
                        required property var modelData
                        width: parent.width
                        time: modelData.time
                        title: modelData.title
                        isCurrent: modelData.isCurrent
                    }
                }

                Row {
                    spacing: Theme.spaceXl
                    NormalBtn {
                        id: epgButton
                        objectName: "epgButton"
                        btnWidth: Theme.buttonWidth
                        btnHeight: Theme.controlHeight
                        color: activeFocus ? Theme.accentDim : Theme.surfaceHigh
                        activeFocusOnTab: true
                        text: qsTrId("epg").toUpperCase()
                        onTapped: controller.openCatchUp()
                        Keys.onReturnPressed: controller.openCatchUp()
                        Keys.onEnterPressed: controller.openCatchUp()
                        KeyNavigation.right: favoriteButton
                        KeyNavigation.left: channelList
                    }
                    NormalBtn {
                        id: favoriteButton
                        objectName: "favoriteButton"
                        btnWidth: Theme.buttonWidth
                        btnHeight: Theme.controlHeight
                        color: activeFocus ? Theme.accentDim : Theme.surfaceHigh
                        activeFocusOnTab: true
                        text: controller.channelLiked ? qsTrId("remove_favorites") : qsTrId("favorite")
                        onTapped: controller.toggleFavorite()
                        Keys.onReturnPressed: controller.toggleFavorite()
                        Keys.onEnterPressed: controller.toggleFavorite()
                        KeyNavigation.left: epgButton
                        KeyNavigation.right: guideCancel.visible ? guideCancel : null
                    }
                }

                // An M3U guide arrives after the lists: how far it got, and a way to stop it.
                Row {
                    objectName: "guideProgress"
                    visible: root.appShell.guide.importing
                    spacing: Theme.spaceL
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("guide_loading")
                                .replace("@size", (root.appShell.guide.receivedBytes / 1048576).toFixed(1))
                                .replace("@count", root.appShell.guide.keptProgrammes.toLocaleString(Qt.locale(), "f", 0))
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSizeM
                    }
                    NormalBtn {
                        id: guideCancel
                        objectName: "guideCancel"
                        btnWidth: Theme.buttonWidth
                        btnHeight: Theme.controlHeight
                        color: activeFocus ? Theme.accentDim : Theme.surfaceHigh
                        activeFocusOnTab: true
                        text: qsTrId("cancel").toUpperCase()
                        onTapped: root.appShell.guide.cancel()
                        Keys.onReturnPressed: root.appShell.guide.cancel()
                        Keys.onEnterPressed: root.appShell.guide.cancel()
                        KeyNavigation.left: favoriteButton
                    }
                }
            }
        }
    }

    // One player for both places: it moves between the preview slot and the whole window, so
    // the picture never restarts.
    ChannelPlayer {
        id: playerView
        objectName: "channelPlayerView"
        player: player
        isPreview: !controller.isFullScreenPlayer
        dialer: dialer
        visible: controller.hasChannel
        parent: controller.isFullScreenPlayer ? root.Window.contentItem : previewSlot
        anchors.fill: parent
        z: 10
        onPictureModeSwitched: (on) => root.home.setPaneFullScreen(controller.isFullScreenPlayer)
    }

    // Over the screen, or over the full-screen player while that plays.
    NumberDialer {
        id: dialer
        objectName: "numberDialer"
        dial: controller.dial
        parent: controller.isFullScreenPlayer ? root.Window.contentItem : root
        z: 11
    }
}
