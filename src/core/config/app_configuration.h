#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// What start-up fixes for the whole run: the configuration file's values, the platform word the
// portal expects, the folders of the desktop and the playlist the command line named. Nothing
// here changes once built.
class AppConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appType READ appType CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(bool isStoreBuild READ isStoreBuild CONSTANT)
    Q_PROPERTY(QString portalWebUrl READ portalWebUrl CONSTANT)
public:
    // What the desktop and the command line give this run besides the configuration file.
    struct Run {
        // Pictures and guides, which can always be fetched again; empty keeps them in the data
        // folder (tests, which give one temporary folder).
        QString cachePath;
        // An M3U file or address opened without the portal; empty for the portal's playlists.
        QString launchPlaylist;
    };

    AppConfiguration(QHash<QString, QString> values, QString localDataPath, Run run = {},
                     QString appType = QStringLiteral("Windows"), QObject* parent = nullptr);

    QString appType() const { return m_appType; }
    QString appVersion() const { return value(QStringLiteral("APP_VERSION")); }
    QString localDataPath() const { return m_localDataPath; }
    QString cachePath() const { return m_run.cachePath.isEmpty() ? m_localDataPath : m_run.cachePath; }
    QString launchPlaylist() const { return m_run.launchPlaylist; }
    QString apiUrl() const { return value(QStringLiteral("API_URL")); }
    // The key the configuration names; the portal may hand out another one.
    QString tmdbKey() const { return value(QStringLiteral("TMDB_KEY")); }
    bool isStoreBuild() const;
    QString storePageUrl() const { return value(QStringLiteral("STORE_PAGE_URL")); }
    QString defaultLockCode() const;
    // The portal's web site, where people manage a device's playlists; it ends in "/" (one is
    // added when the configuration leaves it out), empty when none is configured.
    QString portalWebUrl() const;
    // The playlist management page of that site; empty without a site.
    QString playlistManagementUrl() const;

    // TMDB's API and picture servers; the configuration may point them elsewhere, which is how
    // tests and the demo stay on loopback.
    QString tmdbApiUrl() const;
    QString tmdbImageUrl() const;
    // Prefix of every cast and poster picture.
    QString facePictureUrl() const;

    QString value(const QString& key, const QString& defaultValue = {}) const;

private:
    const QHash<QString, QString> m_values;
    const QString m_localDataPath;
    const Run m_run;
    const QString m_appType;
};
