import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The movie detail page: poster, facts, the play, trailer and favourite buttons, and the cast.
FocusScope {
    id: root

    required property MyApp myApp
    required property int pageToken
    // The movie record, passed on to the controller.
    required property var content
    readonly property bool large: UtilBridge.isFullScreen(width, height)

    ContentDetailScreenController {
        id: controller
        objectName: "detailController"
        myApp: root.myApp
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
        sourceSize: Qt.size(22, 22)
        color: "white"
    }

    BackgroundWidget {
        anchors.fill: parent
        backgroundAsset: "background.svg"

        KeyListener {
            id: keys
            objectName: "detailKeys"
            anchors.fill: parent
            focus: true
            onKeyPressed: (key) => controller.handleKeyboard(key)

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
                color: Qt.rgba(0, 0, 0, 0.87)
            }

            Row {
                id: header
                x: 30
                y: 10
                spacing: 10
                BackBtn {
                    objectName: "backButton"
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    Accessible.name: "Back"
                    onClicked: controller.goBack()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("movies")
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: AppFonts.headlineMedium.family
                    font.pixelSize: 38
                }
            }

            Row {
                id: main
                anchors.top: header.bottom
                anchors.topMargin: 20
                anchors.left: parent.left
                anchors.leftMargin: 40
                anchors.right: parent.right
                anchors.rightMargin: 40
                spacing: 30

                Rectangle {
                    width: 250
                    height: 350
                    radius: 8
                    color: "transparent"
                    clip: true
                    NetworkPicture {
                        anchors.fill: parent
                        source: controller.poster
                    }
                }

                Column {
                    width: main.width - 280
                    spacing: 12

                    Row {
                        width: parent.width
                        spacing: 10
                        Text {
                            id: titleText
                            objectName: "title"
                            width: Math.min(implicitWidth, parent.width - 40)
                            text: controller.title
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: "white"
                            font.family: AppFonts.headlineLarge.family
                            font.weight: AppFonts.headlineLarge.weight
                            font.pixelSize: 40
                        }
                        IconImage {
                            objectName: "likedMark"
                            anchors.verticalCenter: titleText.verticalCenter
                            visible: controller.liked
                            source: UtilBridge.asset("liked.svg")
                            sourceSize: Qt.size(28, 28)
                            color: "#EF2207"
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
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font.family: AppFonts.bodyLarge.family
                        font.pixelSize: 18
                    }

                    Row {
                        spacing: 8
                        visible: controller.facts.genre.length > 0
                        IconImage {
                            anchors.verticalCenter: parent.verticalCenter
                            source: UtilBridge.asset("menu_movie.svg")
                            sourceSize: Qt.size(18, 18)
                            color: "white"
                        }
                        Text {
                            width: Math.min(implicitWidth, main.width - 330)
                            text: controller.facts.genre
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: "white"
                            font: AppFonts.bodyMedium
                        }
                    }

                    Row {
                        spacing: 10
                        NormalBtn {
                            objectName: "playButton"
                            text: qsTrId("watch_now")
                            btnWidth: 180
                            color: Qt.rgba(1, 1, 1, 0.1)
                            leading: Component { IconLabel { iconName: "play.svg" } }
                            onTapped: controller.goToNext()
                        }
                        NormalBtn {
                            objectName: "trailerButton"
                            visible: controller.trailerId.length > 0
                            text: qsTrId("trailer")
                            btnWidth: 180
                            color: Qt.rgba(1, 1, 1, 0.1)
                            leading: Component { IconLabel { iconName: "play.svg" } }
                            onTapped: controller.openYoutubeTrailer()
                        }
                        NormalBtn {
                            objectName: "favoriteButton"
                            text: controller.liked ? qsTrId("remove_favorites") : qsTrId("favorite")
                            btnWidth: 220
                            color: Qt.rgba(1, 1, 1, 0.1)
                            leading: Component { IconLabel { iconName: "favorite.svg" } }
                            onTapped: controller.onLike()
                        }
                    }
                }
            }

            Column {
                objectName: "castRow"
                anchors.left: parent.left
                anchors.leftMargin: 40
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                spacing: 10
                visible: controller.casts.count > 0

                Text {
                    text: qsTrId("cast")
                    color: "white"
                    font: AppFonts.titleLarge
                }
                ListView {
                    id: castList
                    objectName: "castList"
                    width: parent.width
                    height: (root.large ? 180 : 150) + 30
                    orientation: ListView.Horizontal
                    spacing: 15
                    clip: true
                    model: controller.casts
                    delegate: CastItem {
                        // name and icon come from the model's roles.
                        required property int index
                        height: castList.height
                        width: (castList.height - 34) * 0.75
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
                size: 80
            }
        }
    }
}
