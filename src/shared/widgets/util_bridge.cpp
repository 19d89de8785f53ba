/*
 * Offers QML the utility helpers as thin forwards, and adds image addresses and rating texts.
 */
#include "shared/widgets/util_bridge.h"

#include "repositories/util/util_repository.h"

#include <QSizeF>

#include <cmath>

QUrl UtilBridge::asset(const QString& name) {
    return QUrl(QStringLiteral("qrc:/images/") + name);
}

bool UtilBridge::isSvgFile(const QString& path) {
    return UtilRepository::isSvgFile(path);
}

bool UtilBridge::isFullScreen(qreal width, qreal height) {
    return UtilRepository::isFullScreen(QSizeF(width, height));
}

QString UtilBridge::getTimeStrFromSeconds(qint64 seconds) {
    return UtilRepository::getTimeStrFromSeconds(seconds);
}

QString UtilBridge::ratingText(const QVariant& rating) {
    bool ok = false;
    const double value = rating.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral("0.0");
    return QString::number(value, 'f', 1);
}
