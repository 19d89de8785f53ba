import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The page of one cast member: a large card of the chosen movie with its facts, the find and
// trailer buttons, and the row of the person's movies.
FocusScope {
    id: root

    required property MyApp myApp
    required property int pageToken
    // The cast record, passed on to the controller.
    required property var cast
    readonly property bool large: UtilBridge.isFullScreen(width, height)

    CastMoviesScreenController {
        id: controller
        objectName: "castController"
        myApp: root.myApp
        cast: root.cast
        pageToken: root.pageToken
        onScrollRequested: (index) => movieList.positionViewAtIndex(index, ListView.Contain)
        // The keys come back to the page when the search page closes.
        onNavigationAllowedChanged: if (controller.navigationAllowed) keys.forceActiveFocus()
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
            objectName: "castKeys"
            anchors.fill: parent
            focus: true
            onKeyPressed: (key) => controller.handleKeyboard(key)

            Image {
                anchors.fill: parent
                visible: status === Image.Ready
                source: controller.selectedIcon
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectCrop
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
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    Accessible.name: "Back"
                    onClicked: controller.goBack()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 150)
                    text: controller.personName
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: AppFonts.headlineMedium.family
                    font.pixelSize: 38
                }
            }

            LoadingWidget {
                anchors.centerIn: parent
                visible: controller.loading
                size: 80
            }

            Row {
                id: detail
                objectName: "castDetail"
                visible: !controller.loading && controller.hasSelection
                anchors.top: header.bottom
                anchors.topMargin: 20
                anchors.left: parent.left
                anchors.leftMargin: 40
                anchors.right: parent.right
                anchors.rightMargin: 40
                spacing: 30

                Rectangle {
                    width: root.large ? 270 : 200
                    height: root.large ? 400 : 300
                    radius: 8
                    color: Qt.rgba(0, 0, 0, 0.45)
                    clip: true
                    NetworkPicture {
                        anchors.fill: parent
                        source: controller.selectedIcon
                    }
                }

                Item {
                    width: detail.width - (root.large ? 300 : 230)
                    height: root.large ? 400 : 300

                    Column {
                        width: parent.width
                        spacing: 12
                        Text {
                            objectName: "selectedTitle"
                            width: parent.width
                            text: controller.selectedTitle
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: "white"
                            font.family: AppFonts.headlineLarge.family
                            font.weight: AppFonts.headlineLarge.weight
                            font.pixelSize: 32
                        }
                        Row {
                            spacing: 10
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: controller.selectedReleaseDate
                                textFormat: Text.PlainText
                                color: "white"
                                font: AppFonts.bodyMedium
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: vote.implicitWidth + 16
                                height: 24
                                radius: 4
                                color: Qt.rgba(1, 1, 1, 0.1)
                                Text {
                                    id: vote
                                    anchors.centerIn: parent
                                    text: controller.selectedVoteAverage
                                    color: "white"
                                    font: AppFonts.bodySmall
                                }
                            }
                        }
                        Text {
                            width: parent.width
                            text: controller.selectedOverview
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.family: AppFonts.bodyLarge.family
                            font.pixelSize: 18
                        }
                    }

                    Row {
                        anchors.bottom: parent.bottom
                        spacing: 10
                        NormalBtn {
                            objectName: "findButton"
                            text: qsTrId("find_movie")
                            btnWidth: 200
                            color: Qt.rgba(1, 1, 1, 0.1)
                            leading: Component { IconLabel { iconName: "search.svg" } }
                            onTapped: controller.findMovie()
                        }
                        NormalBtn {
                            objectName: "castTrailerButton"
                            visible: controller.hasTrailer
                            text: qsTrId("trailer")
                            btnWidth: 200
                            color: Qt.rgba(1, 1, 1, 0.1)
                            leading: Component { IconLabel { iconName: "play.svg" } }
                            onTapped: controller.openYoutubeTrailer()
                        }
                    }
                }
            }

            ListView {
                id: movieList
                objectName: "movieList"
                visible: !controller.loading
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                height: root.large ? 280 : 210
                leftMargin: 40
                topMargin: root.large ? 50 : 20
                orientation: ListView.Horizontal
                spacing: 10
                clip: true
                model: controller.movies
                delegate: CastMovieItem {
                    // title and icon come from the model's roles.
                    required property int index
                    itemWidth: root.large ? 200 : 150
                    itemHeight: movieList.height - movieList.topMargin - 10
                    large: root.large
                    selected: controller.selectedIndex === index
                    onHoverEntered: controller.selectMovie(index)
                    onClicked: controller.findMovie(index)
                }
            }
        }
    }
}
