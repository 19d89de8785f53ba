#include "core/config/app_configuration.h"

AppConfiguration::AppConfiguration(QHash<QString, QString> values, QString localDataPath, Run run,
                                   QString appType, QObject* parent)
    : QObject(parent), m_values(std::move(values)), m_localDataPath(std::move(localDataPath)),
      m_run(std::move(run)), m_appType(std::move(appType)) {}

QString AppConfiguration::value(const QString& key, const QString& defaultValue) const {
    // The default stands in for a missing key only; a key present with an empty value returns that
    // empty text.
    return m_values.value(key, defaultValue);
}

bool AppConfiguration::isStoreBuild() const {
    return value(QStringLiteral("IS_BUILD_FOR_STORE"), QStringLiteral("0")) == QLatin1String("1");
}

QString AppConfiguration::defaultLockCode() const {
    return value(QStringLiteral("DEFAULT_LOCK_CODE"), QStringLiteral("9263"));
}

QString AppConfiguration::portalWebUrl() const {
    const QString site = value(QStringLiteral("PORTAL_WEB_URL")).trimmed();
    if (site.isEmpty() || site.endsWith(QLatin1Char('/')))
        return site;
    return site + QLatin1Char('/');
}

QString AppConfiguration::playlistManagementUrl() const {
    const QString site = portalWebUrl();
    return site.isEmpty() ? QString() : site + QStringLiteral("manage/playlists/");
}

QString AppConfiguration::tmdbApiUrl() const {
    return value(QStringLiteral("TMDB_API_URL"), QStringLiteral("https://api.themoviedb.org"));
}

QString AppConfiguration::tmdbImageUrl() const {
    return value(QStringLiteral("TMDB_IMAGE_URL"), QStringLiteral("https://image.tmdb.org"));
}

QString AppConfiguration::facePictureUrl() const {
    return tmdbImageUrl() + QStringLiteral("/t/p/w220_and_h330_face");
}
