pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vexora

// Past programmes from the archive. As a pane of the home page it lists the categories with
// archive channels, their archive channels and the programmes of the chosen one; opened on one
// channel (Live TV's EPG button) it is a page with only that channel's programmes.
// Keys: Up and Down walk a list, Right goes on (categories, channels, day tabs, tiles), Left goes
// back and, from the categories, to the home menu; Enter chooses.
FocusScope {
    id: root

    // Given as a pane of the home page.
    property HomeScreenController home: null
    // Given as a page of its own.
    property AppShell appShell: home ? home.appShell : null
    property int pageToken: -1
    property var channel: null
    readonly property bool channelMode: channel !== null
    readonly property ParentalControl parental: appShell.parental
    readonly property int tileColumns: channelMode ? 5 : 3

    objectName: "catchUpScreen"

    CatchUpScreenController {
        id: controller
        objectName: "catchUpController"
        appShell: root.appShell
        channel: root.channel
        onDaysChanged: {
            dayTabs.currentIndex = controller.selectedDayIndex
            dayTabs.positionViewAtIndex(controller.selectedDayIndex, ListView.Contain)
            tiles.currentIndex = controller.selectedProgramIndex
        }
        // Back from the player: the keys return to the tile that was played.
        onPlayerOpenChanged: (open) => { if (!open) tiles.forceActiveFocus() }
    }

    function goBack() {
        if (root.channelMode)
            root.appShell.navigator.pop(root.pageToken)
    }

    function openCategory(row) {
        const item = categoryList.itemAtIndex(row)
        root.parental.openIfAllowed([item ? item.title : ""], function() {
            controller.selectCategory(row)
            channelList.currentIndex = 0
            channelList.positionViewAtBeginning()
            channelList.forceActiveFocus()
        })
    }

    function openChannel(row) {
        const open = function() {
            controller.selectChannel(row)
            dayTabs.forceActiveFocus()
        }
        if (controller.channelNeedsPin(row))
            root.parental.askPin(open)
        else
            open()
    }

    function focusStart() {
        if (root.channelMode) {
            tiles.forceActiveFocus()
        } else {
            categoryList.currentIndex = Math.max(0, controller.selectedCategoryIndex)
            categoryList.forceActiveFocus()
        }
    }

    Component.onCompleted: focusStart()
    Keys.onTabPressed: (event) => {
        event.accepted = !root.channelMode
        if (!root.channelMode)
            root.home.focusMenu()
    }
    Keys.onEscapePressed: (event) => {
        if (root.channelMode) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.goBack()
        } else {
            event.accepted = false
        }
    }

    BackgroundWidget {
        anchors.fill: parent
        visible: root.channelMode
        backgroundAsset: "background.svg"
        onCloseRequested: root.appShell.onExit()
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: controller.contentLoading
        size: Theme.spinnerSize
    }

    Row {
        id: layout
        anchors.fill: parent
        anchors.topMargin: root.channelMode ? Theme.space6xl : 0
        anchors.leftMargin: root.channelMode ? Theme.space3xl : 0
        anchors.rightMargin: root.channelMode ? Theme.space3xl : 0
        visible: !controller.contentLoading
        spacing: Theme.spaceXl

        // Browse mode: the heading, the categories and their archive channels.
        Column {
            visible: !root.channelMode
            width: root.channelMode ? 0 : (parent.width - parent.spacing) / 2
            height: parent.height
            spacing: Theme.spaceM

            Text {
                text: qsTrId("catch_up")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSize5xl
                topPadding: Theme.spaceM
                leftPadding: Theme.pageTitleIndent
            }

            Row {
                width: parent.width
                height: parent.height - y
                spacing: Theme.spaceM
                visible: controller.categories.count > 0

                Rectangle {
                    width: (parent.width - parent.spacing) * 2 / 5
                    height: parent.height
                    radius: Theme.radiusM
                    color: Theme.fillFaint
                    ListView {
                        id: categoryList
                        objectName: "catchUpCategories"
                        anchors.fill: parent
                        anchors.margins: Theme.spaceXs
                        clip: true
                        model: controller.categories
                        keyNavigationEnabled: true
                        highlightMoveDuration: Theme.durationFast
                        Keys.onLeftPressed: root.home.focusMenu()
                        Keys.onRightPressed: root.openCategory(currentIndex)
                        Keys.onReturnPressed: root.openCategory(currentIndex)
                        Keys.onEnterPressed: root.openCategory(currentIndex)
                        delegate: CategoryItem {
                            required property int index
                            required property var model
                            width: ListView.view.width
                            categoryId: model.id
                            selected: index === controller.selectedCategoryIndex
                            parental: root.parental
                            focus: ListView.isCurrentItem
                            onChosen: {
                                categoryList.currentIndex = index
                                root.openCategory(index)
                            }
                        }
                    }
                }

                Rectangle {
                    width: (parent.width - parent.spacing) * 3 / 5
                    height: parent.height
                    radius: Theme.radiusM
                    color: Theme.fillFaint
                    ListView {
                        id: channelList
                        objectName: "catchUpChannels"
                        anchors.fill: parent
                        anchors.margins: Theme.spaceXs
                        clip: true
                        model: controller.channels
                        reuseItems: true
                        keyNavigationEnabled: true
                        highlightMoveDuration: Theme.durationFast
                        Keys.onLeftPressed: categoryList.forceActiveFocus()
                        Keys.onRightPressed: root.openChannel(currentIndex)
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

        // The programme panel.
        Column {
            id: panel
            width: root.channelMode ? parent.width : (parent.width - parent.spacing) / 2
            height: parent.height
            spacing: Theme.spaceM
            visible: root.channelMode || controller.channels.count > 0

            Row {
                visible: root.channelMode
                spacing: Theme.spaceM
                BackBtn {
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    onClicked: root.goBack()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("epg")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSize5xl
                }
            }

            Text {
                objectName: "catchUpChannelTitle"
                width: parent.width
                topPadding: root.channelMode ? 0 : Theme.space5xl
                text: controller.channelTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.fillStrong
                font.pixelSize: Theme.fontSize2xl
            }

            Column {
                width: parent.width
                spacing: Theme.spaceS
                visible: controller.tiles.length > 0
                Text {
                    objectName: "catchUpProgramTitle"
                    width: parent.width
                    text: controller.selectedProgram.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textPrimary
                    font.pixelSize: Theme.fontSize6xl
                }
                Row {
                    spacing: Theme.spaceS
                    Text {
                        text: controller.selectedProgram.start || ""
                        color: Theme.info
                        font.pixelSize: Theme.fontSizeL
                    }
                    Text {
                        text: "-"
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSizeL
                    }
                    Text {
                        text: controller.selectedProgram.stop || ""
                        color: Theme.danger
                        font.pixelSize: Theme.fontSizeL
                    }
                    Text {
                        text: controller.selectedProgram.duration || ""
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSizeL
                        leftPadding: Theme.spaceM
                    }
                }
                Text {
                    width: parent.width
                    height: Theme.programInfoHeight
                    text: controller.selectedProgram.description || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSizeL
                }
            }

            LoadingWidget {
                visible: controller.loading
                size: Theme.spinnerSize
            }

            ListView {
                id: dayTabs
                objectName: "catchUpDays"
                width: parent.width
                height: Theme.dayTabHeight
                orientation: ListView.Horizontal
                spacing: Theme.spaceM
                clip: true
                model: controller.days
                keyNavigationEnabled: false
                Accessible.role: Accessible.PageTabList
                Accessible.name: qsTrId("catch_up")
                // The controller's day, not currentIndex: the tabs may not have their new days yet.
                Keys.onLeftPressed: {
                    if (controller.selectedDayIndex > 0)
                        controller.selectDay(controller.selectedDayIndex - 1)
                    else if (!root.channelMode)
                        channelList.forceActiveFocus()
                }
                Keys.onRightPressed: controller.selectDay(controller.selectedDayIndex + 1)
                Keys.onDownPressed: tiles.forceActiveFocus()
                delegate: Item {
                    id: dayTab
                    required property int index
                    required property string modelData
                    readonly property bool chosen: index === controller.selectedDayIndex
                    width: Theme.dayTabWidth
                    height: ListView.view.height
                    Accessible.role: Accessible.PageTab
                    Accessible.name: dayText.text
                    Accessible.selected: dayTab.chosen
                    Accessible.onPressAction: controller.selectDay(dayTab.index)
                    Text {
                        id: dayText
                        anchors.centerIn: parent
                        // The weekday and date in the display language; noon keeps the date whole
                        // across a daylight-saving change.
                        text: new Date(dayTab.modelData + "T12:00:00").toLocaleDateString(
                                  Qt.locale(root.appShell.displayLocaleName), "ddd d MMM")
                        color: dayTab.chosen ? Theme.textPrimary : Theme.textHint
                        font.pixelSize: Theme.fontSizeL
                        font.bold: dayTab.chosen && dayTabs.activeFocus
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Theme.borderFocus
                        visible: dayTab.chosen
                        color: Theme.accent
                    }
                    TapHandler { onTapped: controller.selectDay(dayTab.index) }
                }
            }

            GridView {
                id: tiles
                objectName: "catchUpTiles"
                width: parent.width
                height: parent.height - y
                clip: true
                cellWidth: width / root.tileColumns
                cellHeight: Theme.programTileHeight
                model: controller.tiles
                keyNavigationEnabled: true
                onCurrentIndexChanged: controller.selectProgram(currentIndex)
                Keys.onUpPressed: (event) => {
                    if (currentIndex < root.tileColumns) dayTabs.forceActiveFocus()
                    else event.accepted = false
                }
                Keys.onLeftPressed: (event) => {
                    if (currentIndex % root.tileColumns === 0 && !root.channelMode) channelList.forceActiveFocus()
                    else event.accepted = false
                }
                delegate: CatchUpProgramItem {
                    required property int index
                    required property var modelData
                    width: GridView.view.cellWidth - Theme.spaceXs
                    height: GridView.view.cellHeight - Theme.spaceXs
                    tile: modelData
                    selected: index === controller.selectedProgramIndex
                    focus: GridView.isCurrentItem
                    onPointed: controller.selectProgram(index)
                    onClicked: {
                        tiles.currentIndex = index
                        controller.openProgram(index)
                    }
                }
            }
        }
    }
}
