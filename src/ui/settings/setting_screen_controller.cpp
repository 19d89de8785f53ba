/*
 * Moves the focus between the tiles of the settings screen and opens what each tile stands for.
 * Arrow keys step through two fixed orders of tile numbers, one for up and down and one for left
 * and right, while onClick() maps a tile to a dialog or to the update run. The dialogs all pass
 * through openAlert(), which hands the shell to their content; without a shell nothing opens. No
 * setting is kept here.
 */
#include "ui/settings/setting_screen_controller.h"

#include "ui/controls/dialog_service.h"
#include "ui/controls/update_flow.h"
#include "ui/settings/option_panel_controller.h"
#include "ui/shell/app_shell.h"

#include <QUrl>

const QList<int>& SettingScreenController::verticalOrder() {
    static const QList<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return order;
}

const QList<int>& SettingScreenController::horizontalOrder() {
    // Low and high tile numbers alternate: 8 stands between 2 and 3, so left and right from it
    // lead to those. Tile 0 is not in the list.
    static const QList<int> order{1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};
    return order;
}

SettingScreenController::SettingScreenController(QObject* parent) : QObject(parent) {}

void SettingScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void SettingScreenController::moveDown() {
    m_focus.moveInOrder(verticalOrder(), 1);
}

void SettingScreenController::moveUp() {
    m_focus.moveInOrder(verticalOrder(), -1);
}

bool SettingScreenController::moveLeft() {
    return moveAcross(-1);
}

bool SettingScreenController::moveRight() {
    return moveAcross(1);
}

bool SettingScreenController::moveAcross(int step) {
    const int current = m_focus.entryHoldingFocus();
    // A step that gives back the same tile has nowhere to go: the focus is set on it again, and
    // false tells the caller that nothing moved. A negative current skips this test, leaves the
    // move to moveInOrder() and returns true.
    if (current >= 0 && FocusList::stepInOrder(horizontalOrder(), current, step) == current) {
        m_focus.changeFocus(current);
        return false;
    }
    m_focus.moveInOrder(horizontalOrder(), step);
    return true;
}

void SettingScreenController::focusNext() {
    m_focus.focusNext(true);
}

void SettingScreenController::changeFocus(int index) {
    m_focus.changeFocus(index);
}

void SettingScreenController::afterFirstLayout() {
    m_focus.changeFocus(ParentalTile);
}

void SettingScreenController::onClick(int index) {
    switch (index) {
    case ParentalTile:
        changePassword();
        break;
    case SortTile:
        // The two numbers are height, then width: this panel is 370 high and 600 wide.
        openOptionPanel(OptionPanelController::LiveSort, qtTrId("live_sort"), 370, 600);
        break;
    case HideLiveTile:
        hideCategories(ContentsType::channel);
        break;
    case HideMovieTile:
        hideCategories(ContentsType::movie);
        break;
    case HideSeriesTile:
        hideCategories(ContentsType::series);
        break;
    case ClearHistoryTile:
        openOptionPanel(OptionPanelController::ClearHistory, qtTrId("clear_history"), 370, 600);
        break;
    case AutomaticTile:
        openOptionPanel(OptionPanelController::Automatic, qtTrId("automatic"), 400, 550);
        break;
    case LanguageTile:
        openAlert(QStringLiteral("SettingLanguageWidget.qml"), qtTrId("change_language"), 600, 600);
        break;
    case StreamFormatTile:
        openOptionPanel(OptionPanelController::StreamFormat, qtTrId("live_stream_format"), 370, 600);
        break;
    case SubtitleTile:
        openAlert(QStringLiteral("SettingSubtitleWidget.qml"), qtTrId("subtitle_settings"), 600, 500);
        break;
    case TimeFormatTile:
        openOptionPanel(OptionPanelController::Time, qtTrId("time_format"), 330, 450);
        break;
    case UpdateTile:
        // The other tiles meet the null test in openAlert(); this one uses the shell directly and
        // needs its own.
        if (m_appShell)
            m_appShell->services().updateFlow.run();
        break;
    default:
        break;
    }
}

void SettingScreenController::openAlert(const QString& file, const QString& title, qreal height, qreal width,
                                        const QVariantMap& properties) {
    if (!m_appShell)
        return;
    DialogService::AlertOptions options;
    options.contentProperties = properties;
    // Inserted after the caller's properties, so it replaces an "appShell" entry among them.
    options.contentProperties.insert(QStringLiteral("appShell"), QVariant::fromValue<QObject*>(m_appShell.data()));
    m_appShell->services().dialogs.showAlert(QUrl(QStringLiteral("qrc:/Vexora/") + file), title, height, width,
                                             options);
}

void SettingScreenController::openOptionPanel(int panel, const QString& title, qreal height, qreal width) {
    // One QML file serves all the option panels; the number passed as "panel" is what tells them
    // apart.
    openAlert(QStringLiteral("SettingOptionWidget.qml"), title, height, width, {{QStringLiteral("panel"), panel}});
}

void SettingScreenController::changePassword() {
    openAlert(QStringLiteral("SettingLockWidget.qml"), qtTrId("parent_control"), 500, 500);
}

void SettingScreenController::hideCategories(ContentsType kind) {
    QString title;
    // Only these three kinds have a title; another one, such as ContentsType::none, opens no
    // dialog.
    if (kind == ContentsType::channel)
        title = qtTrId("hide_live_category");
    else if (kind == ContentsType::movie)
        title = qtTrId("hide_movie_category");
    else if (kind == ContentsType::series)
        title = qtTrId("hide_series_category");
    else
        return;
    // The enum goes into the property map as a plain int.
    openAlert(QStringLiteral("LockCategoryListWidget.qml"), title, 530, 600, {{QStringLiteral("kind"), int(kind)}});
}
