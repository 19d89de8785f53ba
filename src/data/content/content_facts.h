#pragma once

#include "core/util/contents_type.h"

#include <QJsonObject>
#include <QString>

// What the detail panels show of a movie's or series' "info" object from the panel. Each fact is
// read on its own: a field that is missing, null or of another type stays empty and the others
// are still shown.
class ContentFacts {
    Q_GADGET
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString year MEMBER year CONSTANT)
    Q_PROPERTY(QString duration MEMBER duration CONSTANT)
    Q_PROPERTY(QString languageCount MEMBER languageCount CONSTANT)
    Q_PROPERTY(QString rating MEMBER rating CONSTANT)
    Q_PROPERTY(QString ratingBadge READ ratingBadge CONSTANT)
    Q_PROPERTY(QString genre MEMBER genre CONSTANT)
    Q_PROPERTY(QString codec MEMBER codec CONSTANT)
public:
    QString description;
    QString year;
    QString duration;      // "1hr 45min"
    QString languageCount; // parts of "country", "1" when it is absent
    QString rating;
    QString genre;
    QString codec;
    QString trailer;  // YouTube id, empty when the information names none
    QString backdrop; // empty when the information has no cover

    // `details` is a whole get_vod_info / get_series_info answer; without an "info" object
    // nothing is filled and `ok` (when given) is false.
    static ContentFacts fromDetails(ContentsType kind, const QJsonObject& details, bool* ok = nullptr);
    // "hours:minutes[:seconds]" as "Hhr Mmin"; empty when it is not of that form.
    static QString durationText(const QString& duration);
    // The text of a field given as text or number; empty for anything else.
    static QString text(const QJsonValue& value);

    bool isEmpty() const;
    // The rating with one decimal, empty when it is not a number.
    QString ratingBadge() const;

    bool operator==(const ContentFacts&) const = default;
};
