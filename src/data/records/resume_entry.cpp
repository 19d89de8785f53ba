/*
 * Reads and writes continue-watching entries and searches lists of them. Both lookups rely on
 * parse, so a rejected entry is skipped.
 */
#include "data/records/resume_entry.h"

#include <cmath>

std::optional<ResumeEntry> ResumeEntry::parse(QStringView entry) {
    const qsizetype firstDash = entry.indexOf(QLatin1Char('-'));
    // Covers a missing dash (-1) and a leading one (0), which would leave the id empty.
    if (firstDash <= 0)
        return std::nullopt;
    bool number = false;
    const double fraction = entry.mid(entry.lastIndexOf(QLatin1Char('-')) + 1).toDouble(&number);
    // NaN needs the isfinite test, as it passes both range comparisons.
    if (!number || !std::isfinite(fraction) || fraction < 0 || fraction > 1)
        return std::nullopt;
    return ResumeEntry{entry.left(firstDash).toString(), fraction};
}

QString ResumeEntry::text() const {
    // Fixed notation matters: an exponent such as 1e-05 would bring in a dash and break the split
    // at the last one. 0.347 is stored as "0.35".
    return id + QLatin1Char('-') + QString::number(fraction, 'f', 2);
}

qsizetype ResumeEntry::indexIn(const QStringList& entries, const QString& id) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const std::optional<ResumeEntry> entry = parse(entries.at(i));
        if (entry && entry->id == id)
            return i;
    }
    return -1;
}

double ResumeEntry::fractionIn(const QStringList& entries, const QString& id) {
    const qsizetype index = indexIn(entries, id);
    // Dereferencing is sound because indexIn returns only positions that parse accepts.
    return index < 0 ? 0 : parse(entries.at(index))->fraction;
}
