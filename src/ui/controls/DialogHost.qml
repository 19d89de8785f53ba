import QtQuick
import Vexora
import QtQuick.Controls

// Draws the toast and the modal dialogs that DialogService describes, over the whole window.
Item {
    id: root

    required property DialogService dialogs

    // A dialog closed and the item that had the keys before has gone with its page (the answer
    // closed it): the window gives them to the page now on top.
    signal keysLost()

    anchors.fill: parent

    // Whether the item and everything it is in are shown.
    function isShown(item) {
        for (let shown = item; shown; shown = shown.parent) {
            if (!shown.visible)
                return false
        }
        return true
    }

    component ServicePopup: Popup {
        required property bool shown
        signal dismissed()
        // The item that had the keys when this opened; it has them again when this closes.
        property Item focusBefore: null
        modal: true
        // Qt 6.4: `modal` only blocks the pointer; keys go to a popup only with `focus`, and on
        // close they go to the window's root item, not back to the item that had them.
        focus: true
        closePolicy: Popup.CloseOnPressOutside
        onShownChanged: shown ? open() : close()
        onAboutToShow: focusBefore = root.Window.window ? root.Window.window.activeFocusItem : null
        onClosed: {
            const window = root.Window.window
            const current = window ? window.activeFocusItem : null
            // Unless the answer already gave the keys to something else (a page it opened). Keys
            // left in another dialog that closed meanwhile are lost as well.
            if (window && (!current || current === window.contentItem || !root.isShown(current))) {
                if (focusBefore)
                    focusBefore.forceActiveFocus()
                if (!focusBefore || !focusBefore.activeFocus)
                    root.keysLost()
            }
            focusBefore = null
            if (shown)
                dismissed()
        }
        background: null
        padding: 0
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
        property bool yesPicked: true
        onAboutToShow: yesPicked = true

        contentItem: Rectangle {
            LayoutMirroring.enabled: false
            // Left and Right pick, Enter takes the picked answer, Escape says no.
            focus: true
            Accessible.role: Accessible.Dialog
            Accessible.name: root.dialogs.yesNoTitle
            Accessible.description: root.dialogs.yesNoDescription
            Keys.onPressed: (event) => {
                // A held key answers nothing: the press that asked the question may still repeat.
                if (event.isAutoRepeat)
                    event.accepted = true
                else if (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                    yesNo.yesPicked = event.key === Qt.Key_Left
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    yesNo.yesPicked ? root.dialogs.answerYes() : root.dialogs.answerNo()
                else if (event.key === Qt.Key_Escape)
                    root.dialogs.answerNo()
                else
                    return
                event.accepted = true
            }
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
                        Accessible.selected: yesNo.yesPicked
                        onTapped: root.dialogs.answerYes()
                    }
                    NormalBtn {
                        objectName: "noButton"
                        text: qsTrId("no")
                        color: Theme.control
                        borderColor: yesNo.yesPicked ? "transparent" : Theme.textPrimary
                        Accessible.selected: !yesNo.yesPicked
                        onTapped: root.dialogs.answerNo()
                    }
                }
            }
        }
    }

    ServicePopup {
        id: alert
        shown: root.dialogs.alertVisible
        onDismissed: root.dialogs.dismissAlert()
        x: (root.width - width) / 2
        y: Theme.spaceM
        width: root.dialogs.alertWidth
        // No height asked: as tall as the title and the content want.
        height: root.dialogs.alertHeight > 0 ? root.dialogs.alertHeight : implicitHeight
        Overlay.modal: Rectangle { color: Theme.scrim }

        contentItem: Rectangle {
            objectName: "alertFrame"
            LayoutMirroring.enabled: false
            Accessible.role: Accessible.Dialog
            Accessible.name: root.dialogs.alertTitle
            implicitHeight: alertColumn.implicitHeight + alertColumn.anchors.topMargin + alertColumn.anchors.bottomMargin
            color: root.dialogs.alertColor
            radius: Theme.radiusL
            border.width: Theme.borderThin
            border.color: Theme.surface

            Column {
                id: alertColumn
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
                    height: root.dialogs.alertHeight > 0
                            ? parent.height - y
                            : (alertContent.item ? alertContent.item.implicitHeight : 0)
                              + root.dialogs.alertPaddingTop + root.dialogs.alertPaddingBottom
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
        // The spinner is no question: the page keeps its keys under it.
        focus: false
        onDismissed: root.dialogs.closeProgressing()
        anchors.centerIn: Overlay.overlay
        width: Theme.spinnerSize
        height: Theme.spinnerSize
        contentItem: LoadingWidget {
            size: Theme.spinnerSize
            Accessible.role: Accessible.AlertMessage
            Accessible.name: qsTrId("load_waiting")
        }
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
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
