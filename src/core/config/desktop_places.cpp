#include "core/config/desktop_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString DesktopPlaces::dataPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/localData");
}

QString DesktopPlaces::cachePath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString DesktopPlaces::statePath() {
    // Qt 6.4 has no state location yet; the base directory rules say a relative value is ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QLatin1Char('/') + QCoreApplication::applicationName();
}

bool DesktopPlaces::prepare(const QString& path) {
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}
