pragma ComponentBehavior: Bound
import QtQuick
import Vexora
import QtQuick.Controls
import QtQuick.Controls.impl

// Minimise, maximise/restore and close of the frameless window.
Row {
    id: root

    // The page's window (a Window or a QQuickView).
    required property var window
    readonly property bool maximized: window && window.visibility === Window.Maximized

    signal closeRequested()

    component WindowButton: AbstractButton {
        id: button
        required property string iconName
        required property string label
        property color hoverColor: Theme.titleBarHover
        property color pressColor: Theme.titleBarPressed
        implicitWidth: Theme.titleBarButtonWidth
        implicitHeight: Theme.controlHeight
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.name: label
        Accessible.onPressAction: clicked()
        background: Rectangle {
            color: button.pressed ? button.pressColor : button.hovered ? button.hoverColor : Theme.background
        }
        contentItem: IconImage {
            source: UtilBridge.asset(button.iconName)
            sourceSize: Qt.size(Theme.iconS, Theme.iconS)
            color: Theme.textPrimary
        }
    }

    WindowButton {
        iconName: "window_minimize.svg"
        label: qsTrId("minimize")
        onClicked: root.window.showMinimized()
    }
    WindowButton {
        iconName: root.maximized ? "window_restore.svg" : "window_maximize.svg"
        // Maximised, it restores: a toggle.
        label: qsTrId("maximize")
        Accessible.checkable: true
        Accessible.checked: root.maximized
        onClicked: root.maximized ? root.window.showNormal() : root.window.showMaximized()
    }
    WindowButton {
        iconName: "window_close.svg"
        label: qsTrId("close")
        hoverColor: Theme.titleBarCloseHover
        pressColor: Theme.titleBarClosePressed
        onClicked: root.closeRequested()
    }
}
