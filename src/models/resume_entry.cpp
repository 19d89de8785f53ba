/*
 * Converts resume entries between text and an id with a fraction, and finds them in lists by id.
 */
#include "models/resume_entry.h"

ResumeEntry ResumeEntry::parse(QStringView entry) {
    const qsizetype firstDash = entry.indexOf(QLatin1Char('-'));
    if (firstDash < 0)
        return {entry.toString(), 0};
    // The id ends at the first dash and the number starts after the last, so "7-x-0.50" gives "7"
    // and 0.5.
    return {entry.left(firstDash).toString(), entry.mid(entry.lastIndexOf(QLatin1Char('-')) + 1).toDouble()};
}

QString ResumeEntry::text() const {
    return id + QLatin1Char('-') + QString::number(fraction, 'f', 2);
}

qsizetype ResumeEntry::indexIn(const QStringList& entries, const QString& id) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (parse(entries.at(i)).id == id)
            return i;
    }
    return -1;
}

double ResumeEntry::fractionIn(const QStringList& entries, const QString& id) {
    const qsizetype index = indexIn(entries, id);
    return index < 0 ? 0 : parse(entries.at(index)).fraction;
}
