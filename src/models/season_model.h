/*
 * Holds the texts of one season, shared through pointers and built from a JSON object.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

struct SeasonModel {
    QString title;
    QString icon;
    QString seasonNumber;

    static std::shared_ptr<SeasonModel> fromJson(const QJsonObject& json);
};

using SeasonList = QList<std::shared_ptr<SeasonModel>>;
