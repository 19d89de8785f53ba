#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

// A category of live channels, movies or series, or one of the pseudo-categories.
struct CategoryModel {
    QString id;
    QString title;

    // nullptr when a field has the wrong type.
    static std::shared_ptr<CategoryModel> fromJson(const QJsonObject& json);
};
using CategoryList = QList<std::shared_ptr<CategoryModel>>;

