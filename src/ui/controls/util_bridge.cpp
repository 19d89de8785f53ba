/*
 * Static helpers that turn raw values into the URLs, flags and texts QML shows, mostly by handing
 * them to the shared formatting and layout classes.
 */
#include "ui/controls/util_bridge.h"

#include "core/util/network_address.h"
#include "data/records/pseudo_category.h"

#include "state/preferences/time_format.h"
#include "ui/controls/window_layout.h"

#include <QLocale>
#include <QSizeF>

#include <cmath>

QUrl UtilBridge::asset(const QString& name) {
    return QUrl(QStringLiteral("qrc:/images/") + name);
}

bool UtilBridge::isSvgFile(const QString& path) {
    return path.toLower().endsWith(QLatin1String(".svg"));
}

bool UtilBridge::isLargeWindow(qreal width, qreal height) {
    return WindowLayout::isLargeWindow(QSizeF(width, height));
}

QString UtilBridge::getTimeStrFromSeconds(qint64 seconds) {
    return TimeFormat::durationText(seconds);
}

QString UtilBridge::ratingText(const QVariant& rating) {
    bool ok = false;
    // Going through text accepts numbers and numeric strings alike: 8 and " 8 " both give "8.0".
    const double value = rating.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral("0.0");
    return QString::number(value, 'f', 1);
}

QString UtilBridge::pseudoCategoryTextId(const QString& categoryId) {
    return PseudoCategory::textIdOf(PseudoCategory::of(categoryId));
}

QString UtilBridge::networkAddress(const QString& address) {
    return NetworkAddress::orEmpty(address);
}

QString UtilBridge::dataSizeText(qint64 bytes) {
    // SI units step by 1000, so 12300000 bytes come out as 12.3 MB, with the locale's decimal
    // sign.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString UtilBridge::countText(qint64 count) {
    return QLocale().toString(count);
}
