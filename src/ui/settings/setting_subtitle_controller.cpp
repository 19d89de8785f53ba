/*
 * Loads the stored subtitle style into a working copy when the shell is set, lets the setters
 * change that copy, and writes it back in one call on save. Each setter ignores a value equal to
 * the current one, so it emits styleChanged only for a real change and a two-way QML binding
 * settles. Nothing reaches PlayerRepository before save().
 */
#include "ui/settings/setting_subtitle_controller.h"

#include "core/util/untranslated_texts.h"
#include "state/player/player_repository.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <algorithm>
#include <cmath>

SettingSubtitleController::SettingSubtitleController(QObject* parent) : QObject(parent) {}

// Fills the fields directly and emits styleChanged once for all four. A null shell leaves the last
// values in place and only emits appShellChanged.
void SettingSubtitleController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    if (m_appShell) {
        const PlayerRepository& player = m_appShell->services().player;
        m_enabled = player.getSubtitleEnabled();
        // The overlay stores sizes between the slider's steps: they are shown as they are.
        m_size = int(std::lround(player.getSubtitleSize()));
        m_color = player.getSubtitleColor(false);
        m_backgroundColor = player.getSubtitleColor(true);
        Q_EMIT styleChanged();
    }
    Q_EMIT appShellChanged();
}

void SettingSubtitleController::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT styleChanged();
}

// Works on the distance from the minimum and rounds it to the nearest step: 14 above the minimum
// gives (14 + 5) / 10 * 10 = 10, and 15 gives 20.
void SettingSubtitleController::setSize(int size) {
    const int stepped = minSize() + (std::clamp(size, minSize(), maxSize()) - minSize() + sizeStepValue / 2) /
                                        sizeStepValue * sizeStepValue;
    if (m_size == stepped)
        return;
    m_size = stepped;
    Q_EMIT styleChanged();
}

void SettingSubtitleController::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT styleChanged();
}

void SettingSubtitleController::setBackgroundColor(const QColor& color) {
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    Q_EMIT styleChanged();
}

int SettingSubtitleController::minSize() const {
    return PlayerRepository::minSubtitleSize;
}

int SettingSubtitleController::maxSize() const {
    return PlayerRepository::maxSubtitleSize;
}

QString SettingSubtitleController::sampleText() const {
    return UntranslatedTexts::subtitleSample();
}

void SettingSubtitleController::save() {
    if (!m_appShell)
        return;
    const AppServices& services = m_appShell->services();
    services.player.setSubtitleStyle(m_enabled, m_size, m_color, m_backgroundColor);
    // Last: closing the dialog ends its content and this controller with it.
    services.dialogs.dismissAlert();
}
