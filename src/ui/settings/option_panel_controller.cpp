/*
 * Runs the choice panels of the settings: reads the stored value, holds the pending choice and
 * writes it on OK. The values, labels and checks of a panel are matched by row index alone, so
 * they must keep the same order and length. Changing the shell or the panel calls reload(), which
 * overwrites the pending choice; onClick() then alters it and save() passes it to the service
 * concerned. One-choice panels work on m_value, the history panel on m_marked.
 */
#include "ui/settings/option_panel_controller.h"

#include "core/util/contents_type.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/preferences/time_format.h"
#include "state/preferences/view_preferences.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <algorithm>

namespace {

// The history panel's rows, in the order OK clears them.
const QList<ContentsType> historyKinds{ContentsType::movie, ContentsType::series, ContentsType::channel};

} // namespace

OptionPanelController::OptionPanelController(QObject* parent) : QObject(parent) {}

void OptionPanelController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    reload();
    Q_EMIT appShellChanged();
}

void OptionPanelController::setPanel(int panel) {
    // The range test relies on Automatic being the first enumerator and ClearHistory the last; a
    // panel added outside them would be refused.
    if (m_panel == panel || panel < Automatic || panel > ClearHistory)
        return;
    m_panel = panel;
    // Comes before panelChanged, so whoever reads checkedRows on that signal gets the new panel's
    // rows.
    reload();
    Q_EMIT panelChanged();
}

QStringList OptionPanelController::valuesOf(int panel) {
    switch (panel) {
    case Automatic:
        return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    case Time:
        return {QStringLiteral("12-hour"), QStringLiteral("24-hour")};
    case StreamFormat:
        return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    case LiveSort:
        return {QStringLiteral("default"), QStringLiteral("a-z"), QStringLiteral("z-a")};
    // ClearHistory ends here: its rows have no stored value, so onClick() and checkedRows() deal
    // with it before they call valuesOf().
    default:
        return {};
    }
}

QStringList OptionPanelController::rowTexts() const {
    switch (m_panel) {
    case Automatic:
        return {qtTrId("auto_update_everytime"), qtTrId("auto_update_everyday"), qtTrId("auto_update_2day")};
    case Time:
        return {qtTrId("hour_format_12"), qtTrId("hour_format_24")};
    case StreamFormat:
        // The formats' own names are the same in every language.
        return {qtTrId("string_default"), QStringLiteral("MPEGTS(.ts)"), QStringLiteral("HLS(.m3u8)")};
    case LiveSort:
        return {qtTrId("string_default"), qtTrId("sort_a_z"), qtTrId("sort_z_a")};
    case ClearHistory:
        return {qtTrId("movies"), qtTrId("series"), qtTrId("live")};
    default:
        return {};
    }
}

QString OptionPanelController::storedValue() const {
    // An empty value equals none of those in valuesOf(), so without a shell a one-choice panel has
    // no checked row.
    if (!m_appShell)
        return {};
    const AppServices& services = m_appShell->services();
    switch (m_panel) {
    case Automatic:
        return services.storage.getCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
    case Time:
        return services.storage.getCoreData(StorageKeys::timeFormat, QStringLiteral("12-hour"));
    case StreamFormat:
        return services.storage.getCoreData(StorageKeys::streamFormat, QStringLiteral("0"));
    case LiveSort:
        return services.preferences.channelSort();
    default:
        return {};
    }
}

void OptionPanelController::reload() {
    m_value = storedValue();
    // One mark per entry of historyKinds, all off; the other panels get an empty list.
    m_marked = QList<bool>(m_panel == ClearHistory ? historyKinds.size() : 0, false);
    Q_EMIT checkedRowsChanged();
}

QList<bool> OptionPanelController::checkedRows() const {
    if (m_panel == ClearHistory)
        return m_marked;
    const QStringList values = valuesOf(m_panel);
    QList<bool> rows;
    // At most one row comes out true: "a-z" on the LiveSort panel gives {false, true, false}.
    for (const QString& value : values)
        rows.append(value == m_value);
    return rows;
}

int OptionPanelController::startRow() const {
    // indexOf() gives -1 for an unknown value, which std::max turns into row 0.
    if (m_panel == Automatic)
        return std::max(0, int(valuesOf(m_panel).indexOf(m_value)));
    if (m_panel == Time)
        return m_value == QLatin1String("12-hour") ? 0 : 1;
    return 0;
}

void OptionPanelController::moveUp() {
    m_focus.moveBy(-1);
}

void OptionPanelController::moveDown() {
    m_focus.moveBy(1);
}

void OptionPanelController::onClick(int index) {
    if (m_panel == ClearHistory) {
        if (index < 0 || index >= m_marked.size())
            return;
        m_marked[index] = !m_marked[index];
        Q_EMIT checkedRowsChanged();
        return;
    }
    // value() returns an empty string for an index outside the list, so -1, or 3 on a three-row
    // panel, ends at the next test.
    const QString value = valuesOf(m_panel).value(index);
    if (value.isEmpty() || value == m_value)
        return;
    m_value = value;
    Q_EMIT checkedRowsChanged();
}

void OptionPanelController::save() {
    if (!m_appShell)
        return;
    const AppServices& services = m_appShell->services();
    switch (m_panel) {
    case Automatic:
        services.storage.saveCoreData(StorageKeys::contentUpdatePeriod, m_value);
        break;
    case Time:
        services.timeFormat.setSetting(m_value);
        break;
    case StreamFormat:
        services.storage.saveCoreData(StorageKeys::streamFormat, m_value);
        break;
    case LiveSort:
        services.preferences.setChannelSort(m_value);
        // Sorted lists drop the catch-up mark of their channels, and it stays off.
        services.storage.saveCoreData(StorageKeys::visibleArchiveIcon, QStringLiteral("0"));
        services.preferences.setShowArchiveIcon(false);
        break;
    case ClearHistory:
        // Marks and historyKinds share the row index: {true, false, true} clears movie and channel
        // and keeps series.
        for (int row = 0; row < m_marked.size(); ++row) {
            if (m_marked[row])
                services.contentStore.clearHistory(historyKinds[row]);
        }
        break;
    default:
        break;
    }
    // Reached by every panel, even with nothing changed; a null shell returns earlier and leaves
    // the dialog as it is.
    services.dialogs.dismissAlert();
}
