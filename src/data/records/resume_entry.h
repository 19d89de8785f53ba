#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// One entry of a continue-watching list: "<id>-<fraction>". The id is the text before the first
// "-" (movie ids and episode resume keys hold none), the played fraction the number after the last.
// An entry of any other form, or with a fraction outside 0…1, is damaged: it counts as absent and
// is dropped when the list is written again.
struct ResumeEntry {
    QString id;
    double fraction = 0;

    static std::optional<ResumeEntry> parse(QStringView entry);
    // The stored form, the fraction with two decimals.
    QString text() const;

    static bool isValid(QStringView entry) { return parse(entry).has_value(); }
    // Position of the first sound entry filed under `id`; -1 when there is none.
    static qsizetype indexIn(const QStringList& entries, const QString& id);
    // The fraction of the first entry filed under `id`; 0 when there is none.
    static double fractionIn(const QStringList& entries, const QString& id);
};
