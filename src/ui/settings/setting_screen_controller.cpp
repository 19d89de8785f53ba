#include "ui/settings/setting_screen_controller.h"

#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <QUrl>

namespace {

const QList<int> verticalOrder{SettingScreenController::ParentalTile, SettingScreenController::HideLiveTile,
                               SettingScreenController::HideMovieTile,
                               SettingScreenController::HideSeriesTile};

} // namespace

SettingScreenController::SettingScreenController(QObject* parent) : QObject(parent) {}

void SettingScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void SettingScreenController::moveDown() {
    m_focus.moveInOrder(verticalOrder, 1);
}

void SettingScreenController::moveUp() {
    m_focus.moveInOrder(verticalOrder, -1);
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
    case HideLiveTile:
        hideCategories(ContentsType::channel);
        break;
    case HideMovieTile:
        hideCategories(ContentsType::movie);
        break;
    case HideSeriesTile:
        hideCategories(ContentsType::series);
        break;
    default:
        break;
    }
}

void SettingScreenController::changePassword() {
    if (!m_appShell)
        return;
    DialogService::AlertOptions options;
    options.contentProperties = {{QStringLiteral("appShell"), QVariant::fromValue<QObject*>(m_appShell.data())}};
    m_appShell->services().dialogs.showAlert(QUrl(QStringLiteral("qrc:/Vexora/SettingLockWidget.qml")),
                                          qtTrId("parent_control"), 500, 500, options);
}

void SettingScreenController::hideCategories(ContentsType kind) {
    if (!m_appShell)
        return;
    QString title;
    if (kind == ContentsType::channel)
        title = qtTrId("hide_live_category");
    else if (kind == ContentsType::movie)
        title = qtTrId("hide_movie_category");
    else if (kind == ContentsType::series)
        title = qtTrId("hide_series_category");
    else
        return;
    DialogService::AlertOptions options;
    options.contentProperties = {{QStringLiteral("appShell"), QVariant::fromValue<QObject*>(m_appShell.data())},
                                 {QStringLiteral("kind"), int(kind)}};
    m_appShell->services().dialogs.showAlert(QUrl(QStringLiteral("qrc:/Vexora/LockCategoryListWidget.qml")), title,
                                          530, 600, options);
}
