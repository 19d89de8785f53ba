#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

// One EPG programme; title and description stay base64 as the panel sends them.
struct ProgramModel {
    QString id;
    QString title;
    QString startTimestamp; // epoch seconds
    QString stopTimestamp;  // epoch seconds
    QString description;
    bool hasArchive = false;

    static std::shared_ptr<ProgramModel> fromJson(const QJsonObject& json);
    // The timestamps as epoch seconds; 0 for a text that is not a number.
    qint64 startSeconds() const;
    qint64 stopSeconds() const;
    // On air strictly between start and stop.
    bool onAirAt(qint64 now) const { return startSeconds() < now && now < stopSeconds(); }
};
using ProgramList = QList<std::shared_ptr<ProgramModel>>;

