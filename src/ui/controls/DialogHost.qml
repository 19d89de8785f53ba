import QtQuick
import Vexora
import QtQuick.Controls

// Draws the toast and the modal dialogs that DialogService describes, over the whole window.
Item {
    id: root

    required property DialogService dialogs

    anchors.fill: parent

    component ServicePopup: Popup {
        required property bool shown
        signal dismissed()
        modal: true
        closePolicy: Popup.CloseOnPressOutside
        onShownChanged: shown ? open() : close()
        onClosed: if (shown) dismissed()
        background: null
        padding: 0
    }

    // Window-wide: the page under the question keeps the keyboard focus, so it has the keys
    // again when the question goes.
    KeyListener {
        id: yesNoKeys
        windowWide: true
        visible: root.dialogs.yesNoVisible
        onKeyPressed: (key) => {
            if (!yesNo.armed)
                return
            if (key === Qt.Key_Left || key === Qt.Key_Right)
                yesNo.yesPicked = key === Qt.Key_Left
            else if (key === Qt.Key_Return || key === Qt.Key_Enter)
                yesNo.yesPicked ? root.dialogs.answerYes() : root.dialogs.answerNo()
            else if (key === Qt.Key_Escape)
                root.dialogs.answerNo()
        }
    }

    ServicePopup {
        id: yesNo
        shown: root.dialogs.yesNoVisible
        onDismissed: root.dialogs.dismissYesNo()
        x: (root.width - width) / 2
        y: Theme.space4xl
        width: Theme.dialogWidth
        height: root.dialogs.yesNoHeight
        Overlay.modal: Rectangle { color: Theme.scrim }
        // Keys answer too (see `yesNoKeys`): Left and Right pick, Enter takes the picked answer,
        // Escape says no. The key that asked the question must not answer it, so keys count only
        // from the next event on.
        property bool yesPicked: true
        property bool armed: false
        onAboutToShow: {
            yesPicked = true
            armed = false
            Qt.callLater(() => yesNo.armed = true)
        }

        contentItem: Rectangle {
            LayoutMirroring.enabled: false
            color: Theme.surface
            radius: Theme.radiusL
            border.width: 1
            border.color: Theme.fillSubtle

            Column {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceXl
                anchors.rightMargin: Theme.spaceXl
                anchors.topMargin: Theme.space4xl
                anchors.bottomMargin: Theme.spaceM
                spacing: Theme.spaceXl

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.dialogs.yesNoTitle
                    color: Theme.textPrimary
                    font.family: AppFonts.headlineMedium.family
                    font.pixelSize: AppFonts.headlineMedium.pixelSize
                    font.weight: Font.ExtraBold
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.dialogs.yesNoDescription
                    color: Theme.textPrimary
                    font.family: AppFonts.bodyLarge.family
                    font.pixelSize: AppFonts.bodyLarge.pixelSize
                    font.weight: Font.ExtraBold
                    bottomPadding: Theme.spaceXl
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.space9xl
                    NormalBtn {
                        objectName: "yesButton"
                        text: qsTrId("yes")
                        color: Theme.control
                        borderColor: yesNo.yesPicked ? Theme.textPrimary : "transparent"
                        onTapped: root.dialogs.answerYes()
                    }
                    NormalBtn {
                        objectName: "noButton"
                        text: qsTrId("no")
                        color: Theme.control
                        borderColor: yesNo.yesPicked ? "transparent" : Theme.textPrimary
                        onTapped: root.dialogs.answerNo()
                    }
                }
            }
        }
    }

    ServicePopup {
        id: alert
        shown: root.dialogs.alertVisible
        // Keys go to the content while it is open, not to the page below.
        focus: true
        onDismissed: root.dialogs.dismissAlert()
        x: (root.width - width) / 2
        y: Theme.spaceM
        width: root.dialogs.alertWidth
        height: root.dialogs.alertHeight
        Overlay.modal: Rectangle { color: Theme.scrim }

        contentItem: Rectangle {
            LayoutMirroring.enabled: false
            color: root.dialogs.alertColor
            radius: Theme.radiusL
            border.width: Theme.borderThin
            border.color: Theme.surface

            Column {
                anchors.fill: parent
                anchors.topMargin: Theme.spaceM
                anchors.bottomMargin: Theme.spaceM
                spacing: Theme.spaceM

                TextEdit {
                    width: parent.width
                    leftPadding: Theme.spaceL
                    rightPadding: Theme.spaceL
                    topPadding: Theme.spaceL
                    readOnly: true
                    selectByMouse: true
                    horizontalAlignment: TextEdit.AlignHCenter
                    text: root.dialogs.alertTitle
                    color: Theme.textPrimary
                    font: root.dialogs.alertTitleFont
                }
                Item {
                    width: parent.width
                    height: parent.height - y
                    Loader {
                        id: alertContent
                        objectName: "alertContent"
                        anchors.fill: parent
                        anchors.leftMargin: root.dialogs.alertPaddingLeft
                        anchors.topMargin: root.dialogs.alertPaddingTop
                        anchors.rightMargin: root.dialogs.alertPaddingRight
                        anchors.bottomMargin: root.dialogs.alertPaddingBottom
                        focus: true

                        // A fresh content for every request, given the service and what the caller named.
                        function load() {
                            if (root.dialogs.alertVisible)
                                setSource(root.dialogs.alertContent,
                                          Object.assign({ dialogs: root.dialogs }, root.dialogs.alertProperties))
                            else
                                source = ""
                        }
                        Component.onCompleted: load()
                        Connections {
                            target: root.dialogs
                            function onAlertChanged() { alertContent.load() }
                        }
                    }
                }
            }
        }
    }

    ServicePopup {
        shown: root.dialogs.progressVisible
        onDismissed: root.dialogs.closeProgressing()
        anchors.centerIn: Overlay.overlay
        width: Theme.spinnerSize
        height: Theme.spinnerSize
        contentItem: LoadingWidget { size: Theme.spinnerSize }
    }

    // A popup of its own so the toast also shows above an open dialog.
    Popup {
        id: toast
        readonly property rect place: root.dialogs.toastRectIn(root.width, root.height, height)
        visible: root.dialogs.toastVisible
        closePolicy: Popup.NoAutoClose
        x: place.x
        y: place.y
        width: root.dialogs.toastWidth
        height: toastText.implicitHeight + Theme.space3xl
        padding: Theme.spaceL
        background: Rectangle {
            radius: height / 2
            color: Theme.scrimFaint
        }
        contentItem: Text {
            id: toastText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: root.dialogs.toastText
            color: Theme.textPrimary
            font: AppFonts.bodyLarge
        }
    }
}
