/*
 * Keeps an editable copy of one playlist's guide sources and hands it to the guide source settings
 * when the user confirms. reload() fills m_rows once both the shell and the playlist id are set;
 * add(), remove() and shiftOffset() then change that copy alone, and save() writes it back.
 * Offsets whose address has no row wait in m_otherOffsets, so that they survive a save and return
 * if the address is added again. The focus list counts the rows from 0 and the input directly
 * after them, which ties every row change to inputIndex().
 */
#include "ui/playlists/guide_sources_controller.h"

#include "core/log/shell_log.h"
#include "data/storage/guide_source_settings.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

GuideSourcesController::GuideSourcesController(QObject* parent) : QObject(parent) {}

void GuideSourcesController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    // The shell and the playlist id may arrive in either order. Each setter reloads, and the rows
    // stay empty until both are there.
    m_appShell = app;
    reload();
    Q_EMIT appShellChanged();
}

void GuideSourcesController::setPlaylistId(const QString& playlistId) {
    if (m_playlistId == playlistId)
        return;
    m_playlistId = playlistId;
    reload();
    Q_EMIT playlistIdChanged();
}

// Starts over from the stored settings, so edits not yet saved are dropped, and so is the last
// error.
void GuideSourcesController::reload() {
    m_rows.clear();
    m_otherOffsets.clear();
    if (m_appShell && !m_playlistId.isEmpty()) {
        const GuideSourceSettings& settings = m_appShell->services().guideSources;
        for (const GuideSource& source : settings.sources(m_playlistId))
            m_rows.append({source.address, source.fromList, source.offsetHours,
                           settings.outcome(m_playlistId, source.address)});
        for (const GuideSource& source : settings.added(m_playlistId)) {
            const bool shown = std::any_of(m_rows.cbegin(), m_rows.cend(),
                                           [&](const Row& row) { return row.address == source.address; });
            // A zero offset need not be kept, because add() gets 0 anyway for an address missing
            // from m_otherOffsets.
            if (!shown && source.offsetHours != 0)
                m_otherOffsets.insert(source.address, source.offsetHours);
        }
    }
    setErrorText({});
    Q_EMIT addressesChanged();
    Q_EMIT offsetsChanged();
}

QStringList GuideSourcesController::addresses() const {
    QStringList result;
    for (const Row& row : m_rows)
        result.append(row.address);
    return result;
}

QList<bool> GuideSourcesController::fromList() const {
    QList<bool> result;
    for (const Row& row : m_rows)
        result.append(row.fromList);
    return result;
}

QStringList GuideSourcesController::outcomes() const {
    QStringList result;
    // A row just added has an empty outcome too, so it reads as not imported.
    for (const Row& row : m_rows)
        result.append(row.outcome.isEmpty() ? qtTrId("guide_not_imported") : row.outcome);
    return result;
}

QList<double> GuideSourcesController::offsets() const {
    QList<double> result;
    for (const Row& row : m_rows)
        result.append(row.offsetHours);
    return result;
}

QStringList GuideSourcesController::offsetTexts() const {
    QStringList result;
    for (const Row& row : m_rows)
        result.append(offsetText(row.offsetHours));
    return result;
}

QString GuideSourcesController::offsetText(double hours) {
    // The sign is put on by hand, so the number is formatted without one. Format 'g' drops
    // trailing zeros: 2.0 gives "2" and -1.5 gives "1.5" with U+2212 in front. Zero gets no sign.
    const QString number = QLocale().toString(std::abs(hours), 'g', 3);
    const QString signed_ = hours > 0 ? QStringLiteral("+") + number
                            : hours < 0 ? QStringLiteral("\u2212") + number
                                        : number;
    return qtTrId("guide_offset_hours").replace(QLatin1String("@hours"), signed_);
}

void GuideSourcesController::setErrorText(const QString& text) {
    if (m_errorText == text)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

void GuideSourcesController::moveUp() {
    if (m_focus.focusedIndex() > 0)
        m_focus.changeFocus(m_focus.focusedIndex() - 1);
}

void GuideSourcesController::moveDown() {
    if (m_focus.focusedIndex() < inputIndex())
        m_focus.changeFocus(m_focus.focusedIndex() + 1);
}

void GuideSourcesController::shiftOffset(int row, double step) {
    if (row < 0 || row >= m_rows.size())
        return;
    double& hours = m_rows[row].offsetHours;
    // At the end of the allowed range the clamp gives back the same value, and the step then ends
    // without a signal.
    const double shifted = GuideSourceSettings::clampOffset(hours + step);
    if (shifted == hours)
        return;
    hours = shifted;
    Q_EMIT offsetsChanged();
}

void GuideSourcesController::earlier(int row) {
    shiftOffset(row, -offsetStep);
}

void GuideSourcesController::later(int row) {
    shiftOffset(row, offsetStep);
}

bool GuideSourcesController::add(const QString& address) {
    const QString text = address.trimmed();
    QString reason = GuideSourceSettings::check(text);
    // Compared after trimming, so spaces around an address do not make it a second row. A
    // malformed address keeps its own reason.
    const bool present =
        std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) { return row.address == text; });
    if (reason.isEmpty() && present)
        reason = qtTrId("guide_address_present");
    setErrorText(reason);
    if (!reason.isEmpty())
        return false;
    // take() moves a remembered offset into the row, so the address is not held in both places; an
    // unknown address starts at 0.
    m_rows.append({text, false, m_otherOffsets.take(text), QString()});
    Q_EMIT addressesChanged();
    Q_EMIT offsetsChanged();
    // The input moved one down with the new row; the keys stay on it.
    m_focus.changeFocus(inputIndex());
    return true;
}

void GuideSourcesController::remove(int row) {
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).fromList)
        return;
    m_rows.removeAt(row);
    Q_EMIT addressesChanged();
    Q_EMIT offsetsChanged();
    // The focus keeps its index. With three rows, removing row 0 leaves it on the row that moved
    // up, and removing row 2 puts it on the input, now index 2.
    m_focus.changeFocus(std::min(row, inputIndex()));
}

void GuideSourcesController::save() {
    if (!m_appShell || m_playlistId.isEmpty())
        return;
    QList<GuideSource> added;
    // Starts with the offsets that have no row; the rows' own values are then written over them.
    QHash<QString, double> offsets = m_otherOffsets;
    for (const Row& row : m_rows) {
        if (!row.fromList)
            added.append({row.address, row.offsetHours, false});
        // The list's own rows are not saved as added sources, but their offsets are, keyed by
        // address.
        offsets.insert(row.address, row.offsetHours);
    }
    m_appShell->services().guideSources.save(m_playlistId, added, offsets);
    qCInfo(lcShell) << "playlists: guide sources saved" << m_playlistId << added.size();
    m_appShell->services().dialogs.dismissAlert();
}
