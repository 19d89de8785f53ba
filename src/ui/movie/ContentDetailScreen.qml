import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The movie detail page: poster, facts, the play, trailer and favourite buttons, and the cast.
FocusScope {
    id: root

    required property AppShell appShell
    required property int pageToken
    // The movie record, passed on to the controller.
    required property var content
    readonly property bool large: UtilBridge.isLargeWindow(width, height)

    ContentDetailScreenController {
        id: controller
        objectName: "detailController"
        appShell: root.appShell
        content: root.content
        pageToken: root.pageToken
        onCastScrollRequested: (index) => castList.positionViewAtIndex(index, ListView.Contain)
        // The keys come back to the page when the page opened from here closes.
        onKeysEnabledChanged: if (controller.keysEnabled) keys.forceActiveFocus()
    }

    Component.onCompleted: keys.forceActiveFocus()
    StackView.onActivated: keys.forceActiveFocus()

    component IconLabel: IconImage {
        required property string iconName
        source: UtilBridge.asset(iconName)
        sourceSize: Qt.size(Theme.iconM, Theme.iconM)
        color: Theme.textPrimary
    }

    BackgroundWidget {
        anchors.fill: parent
        backgroundAsset: "background.svg"

        FocusScope {
            id: keys
            objectName: "detailKeys"
            anchors.fill: parent
            focus: true
            // The keys stay here: the name is the movie, or the cast member lit in the cast row.
            Accessible.role: Accessible.List
            Accessible.name: {
                const cast = controller.inCastRow ? castList.itemAtIndex(controller.selectedCastIndex) : null
                return cast ? cast.name : controller.title
            }
            Accessible.description: controller.inCastRow ? qsTrId("cast") : controller.facts.genre
            Keys.onPressed: (event) => {
                const intents = {
                    [Qt.Key_Up]: () => controller.moveUp(),
                    [Qt.Key_Down]: () => controller.moveDown(),
                    [Qt.Key_Left]: () => controller.moveLeft(),
                    [Qt.Key_Right]: () => controller.moveRight(),
                    [Qt.Key_Tab]: () => controller.switchArea(),
                    [Qt.Key_Return]: () => controller.activate(),
                    [Qt.Key_Enter]: () => controller.activate(),
                    [Qt.Key_Escape]: () => controller.goBack()
                }
                const intent = intents[event.key]
                if (!intent)
                    return
                event.accepted = true
                // A held key acts once.
                if (!event.isAutoRepeat)
                    intent()
            }

            Image {
                anchors.fill: parent
                visible: !controller.loading && status === Image.Ready
                source: controller.backdrop
                sourceSize: Qt.size(width, height)
                fillMode: Image.Stretch
                asynchronous: true
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }

            Row {
                id: header
                x: Theme.space3xl
                y: Theme.spaceM
                spacing: Theme.spaceM
                BackBtn {
                    objectName: "backButton"
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    onClicked: controller.goBack()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("movies")
                    color: Theme.textMuted
                    font.family: AppFonts.headlineMedium.family
                    font.pixelSize: Theme.fontSize5xl
                }
            }

            Row {
                id: main
                anchors.top: header.bottom
                anchors.topMargin: Theme.spaceXl
                anchors.left: parent.left
                anchors.leftMargin: Theme.space4xl
                anchors.right: parent.right
                anchors.rightMargin: Theme.space4xl
                spacing: Theme.space3xl

                NetworkPicture {
                    width: Theme.posterWidth
                    height: Theme.posterHeight
                    radius: Theme.radiusL
                    source: controller.poster
                }

                Column {
                    width: main.width - Theme.posterWidth - Theme.space3xl
                    spacing: Theme.spaceMl

                    Row {
                        width: parent.width
                        spacing: Theme.spaceM
                        Text {
                            id: titleText
                            objectName: "title"
                            width: Math.min(implicitWidth, parent.width - Theme.space4xl)
                            text: controller.title
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: Theme.textPrimary
                            font.family: AppFonts.headlineLarge.family
                            font.weight: AppFonts.headlineLarge.weight
                            font.pixelSize: Theme.fontSize6xl
                        }
                        IconImage {
                            objectName: "likedMark"
                            anchors.verticalCenter: titleText.verticalCenter
                            visible: controller.liked
                            source: UtilBridge.asset("liked.svg")
                            sourceSize: Qt.size(Theme.iconL, Theme.iconL)
                            color: Theme.accent
                        }
                    }

                    ContentFactsRow {
                        facts: controller.facts
                    }

                    Text {
                        objectName: "description"
                        width: parent.width
                        text: controller.facts.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 6
                        elide: Text.ElideRight
                        color: Theme.textHint
                        font.family: AppFonts.bodyLarge.family
                        font.pixelSize: Theme.fontSizeL
                    }

                    Row {
                        spacing: Theme.spaceSm
                        visible: controller.facts.genre.length > 0
                        IconImage {
                            anchors.verticalCenter: parent.verticalCenter
                            source: UtilBridge.asset("menu_movie.svg")
                            sourceSize: Qt.size(Theme.iconS, Theme.iconS)
                            color: Theme.textPrimary
                        }
                        Text {
                            width: Math.min(implicitWidth, main.width - Theme.posterWidth - Theme.space7xl)
                            text: controller.facts.genre
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: Theme.textPrimary
                            font: AppFonts.bodyMedium
                        }
                    }

                    Row {
                        spacing: Theme.spaceM
                        NormalBtn {
                            objectName: "playButton"
                            text: qsTrId("watch_now")
                            btnWidth: Theme.buttonWidth
                            color: Theme.fillSubtle
                            leading: Component { IconLabel { iconName: "play.svg" } }
                            onTapped: controller.goToNext()
                        }
                        NormalBtn {
                            objectName: "trailerButton"
                            visible: controller.trailerId.length > 0
                            text: qsTrId("trailer")
                            btnWidth: Theme.buttonWidth
                            color: Theme.fillSubtle
                            leading: Component { IconLabel { iconName: "play.svg" } }
                            onTapped: controller.openYoutubeTrailer()
                        }
                        NormalBtn {
                            objectName: "favoriteButton"
                            text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                            btnWidth: Theme.buttonWidthXl
                            color: Theme.fillSubtle
                            leading: Component { IconLabel { iconName: "favorite.svg" } }
                            onTapped: controller.onLike()
                        }
                    }
                }
            }

            Column {
                objectName: "castRow"
                anchors.left: parent.left
                anchors.leftMargin: Theme.space4xl
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spaceXl
                spacing: Theme.spaceM
                visible: controller.casts.count > 0

                Text {
                    text: qsTrId("cast")
                    color: Theme.textPrimary
                    font: AppFonts.titleLarge
                }
                ListView {
                    id: castList
                    objectName: "castList"
                    width: parent.width
                    height: (root.large ? Theme.castTileHeightLarge : Theme.castTileHeight) + Theme.space3xl
                    orientation: ListView.Horizontal
                    spacing: Theme.spaceL
                    clip: true
                    model: controller.casts
                    delegate: CastItem {
                        // name and icon come from the model's roles.
                        required property int index
                        height: castList.height
                        width: (castList.height - Theme.castLabelHeight) * 0.75
                        large: root.large
                        selected: controller.inCastRow && controller.selectedCastIndex === index
                        onHoverEntered: controller.selectCast(index)
                        onClicked: controller.onClickCast(index)
                    }
                }
            }

            LoadingWidget {
                anchors.centerIn: parent
                visible: controller.loading
                size: Theme.spinnerSize
            }
        }
    }
}
