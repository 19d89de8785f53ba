import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The page of one cast member: a large card of the chosen movie with its facts, the find and
// trailer buttons, and the row of the person's movies.
FocusScope {
    id: root

    required property AppShell appShell
    required property int pageToken
    // The cast record, passed on to the controller.
    required property var cast
    readonly property bool large: UtilBridge.isLargeWindow(width, height)

    CastMoviesScreenController {
        id: controller
        objectName: "castController"
        appShell: root.appShell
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
        sourceSize: Qt.size(Theme.iconM, Theme.iconM)
        color: Theme.textPrimary
    }

    BackgroundWidget {
        anchors.fill: parent
        backgroundAsset: "background.svg"

        FocusScope {
            id: keys
            objectName: "castKeys"
            anchors.fill: parent
            focus: true
            // The keys stay here while the person's movies light up.
            Accessible.role: Accessible.List
            Accessible.name: controller.hasSelection ? controller.selectedTitle : controller.personName
            Accessible.description: controller.personName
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
                visible: status === Image.Ready
                source: controller.selectedIcon
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectCrop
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
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    onClicked: controller.goBack()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - Theme.headerTextReserve)
                    text: controller.personName
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.textMuted
                    font.family: AppFonts.headlineMedium.family
                    font.pixelSize: Theme.fontSize5xl
                }
            }

            LoadingWidget {
                anchors.centerIn: parent
                visible: controller.loading
                size: Theme.spinnerSize
            }
            // A person without films, or TMDB not answering, leaves more than a blank page.
            Text {
                objectName: "castEmpty"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.space4xl
                visible: !controller.loading && controller.movies.count === 0
                text: qsTrId("no_movies_found")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font: AppFonts.titleLarge
            }

            Row {
                id: detail
                objectName: "castDetail"
                visible: !controller.loading && controller.hasSelection
                anchors.top: header.bottom
                anchors.topMargin: Theme.spaceXl
                anchors.left: parent.left
                anchors.leftMargin: Theme.space4xl
                anchors.right: parent.right
                anchors.rightMargin: Theme.space4xl
                spacing: Theme.space3xl

                Rectangle {
                    width: root.large ? Theme.castPhotoWidthLarge : Theme.castPhotoWidth
                    height: root.large ? Theme.castPhotoHeightLarge : Theme.castPhotoHeight
                    radius: Theme.radiusL
                    color: Theme.scrimSoft
                    NetworkPicture {
                        anchors.fill: parent
                        radius: parent.radius
                        source: controller.selectedIcon
                    }
                }

                Item {
                    width: detail.width - (root.large ? Theme.castPhotoWidthLarge : Theme.castPhotoWidth) - Theme.space3xl
                    height: root.large ? Theme.castPhotoHeightLarge : Theme.castPhotoHeight

                    Column {
                        width: parent.width
                        spacing: Theme.spaceMl
                        Text {
                            objectName: "selectedTitle"
                            width: parent.width
                            text: controller.selectedTitle
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            color: Theme.textPrimary
                            font.family: AppFonts.headlineLarge.family
                            font.weight: AppFonts.headlineLarge.weight
                            font.pixelSize: Theme.fontSize4xl
                        }
                        Row {
                            spacing: Theme.spaceM
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: controller.selectedReleaseDate
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: AppFonts.bodyMedium
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: vote.implicitWidth + Theme.spaceL
                                height: Theme.chipHeight
                                radius: Theme.radiusS
                                color: Theme.fillSubtle
                                Text {
                                    id: vote
                                    anchors.centerIn: parent
                                    text: controller.selectedVoteAverage
                                    color: Theme.textPrimary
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
                            color: Theme.textSecondary
                            font.family: AppFonts.bodyLarge.family
                            font.pixelSize: Theme.fontSizeL
                        }
                    }

                    Row {
                        anchors.bottom: parent.bottom
                        spacing: Theme.spaceM
                        NormalBtn {
                            objectName: "findButton"
                            text: qsTrId("find_movie")
                            btnWidth: Theme.buttonWidthL
                            color: Theme.fillSubtle
                            leading: Component { IconLabel { iconName: "search.svg" } }
                            onTapped: controller.findMovie()
                        }
                        NormalBtn {
                            objectName: "castTrailerButton"
                            visible: controller.hasTrailer
                            text: qsTrId("trailer")
                            btnWidth: Theme.buttonWidthL
                            color: Theme.fillSubtle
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
                anchors.bottomMargin: Theme.spaceM
                height: root.large ? Theme.castMovieListHeightLarge : Theme.castMovieListHeight
                leftMargin: Theme.space4xl
                topMargin: root.large ? Theme.space5xl : Theme.spaceXl
                orientation: ListView.Horizontal
                spacing: Theme.spaceM
                clip: true
                model: controller.movies
                delegate: CastMovieItem {
                    // title and icon come from the model's roles.
                    required property int index
                    itemWidth: root.large ? Theme.castMovieTileWidthLarge : Theme.castMovieTileWidth
                    itemHeight: movieList.height - movieList.topMargin - Theme.spaceM
                    large: root.large
                    selected: controller.selectedIndex === index
                    onHoverEntered: controller.selectMovie(index)
                    onClicked: controller.findMovie(index)
                }
            }
        }
    }
}
