#include "core/config/env_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QStringList EnvConfig::searchPaths() {
    const QString fromEnvironment = qEnvironmentVariable("VEXORA_ENV");
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment};
    QStringList paths;
    const bool hasApplication = QCoreApplication::instance() != nullptr;
    if (hasApplication)
        paths << QCoreApplication::applicationDirPath() + QStringLiteral("/.env");
    // The user's own first, then the system's ($XDG_CONFIG_DIRS, /etc/xdg/vexora).
    for (const QString& configDir : QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation))
        paths << configDir + QStringLiteral("/.env");
    // The defaults an installed program ships, found from the program so a package unpacked
    // anywhere finds its own.
    if (hasApplication)
        paths << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                                 QCoreApplication::applicationName() + QStringLiteral("/vexora.env"));
    return paths;
}

std::optional<QHash<QString, QString>> EnvConfig::load(QString* error) {
    const QStringList paths = searchPaths();
    for (const QString& candidate : paths) {
        // The first file that exists decides: if it can't be opened, load() fails and later
        // candidates aren't tried.
        if (QFile::exists(candidate))
            return loadFile(candidate, error);
    }
    if (error)
        *error = QStringLiteral("configuration is not initialised: no .env file found (looked in: %1; "
                                "set VEXORA_ENV to its path)")
                     .arg(paths.join(QStringLiteral(", ")));
    return std::nullopt;
}

std::optional<QHash<QString, QString>> EnvConfig::loadFile(const QString& filePath, QString* error) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("configuration is not initialised: cannot read %1: %2")
                         .arg(filePath, file.errorString());
        return std::nullopt;
    }
    return parse(file.readAll());
}

QHash<QString, QString> EnvConfig::parse(const QByteArray& text) {
    QHash<QString, QString> result;
    const QList<QByteArray> lines = text.split('\n');
    for (QByteArray line : lines) {
        // Trimming also removes the carriage return of files with Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("export "))
            line = line.mid(7).trimmed();
        const qsizetype eq = line.indexOf('=');
        // Skips a line without "=" and one that starts with it, since neither has a name.
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq)).trimmed();
        // Unicode spaces before '=' survive the byte trim but are no name.
        if (key.isEmpty())
            continue;
        QByteArray value = line.mid(eq + 1).trimmed();
        // One matching pair of quotes is taken off, and the size check keeps a lone quote as it
        // is. The line export A="x=1" gives key A and value x=1, because the first "=" is the one
        // that splits.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // A key given twice keeps its later value.
        result.insert(key, QString::fromUtf8(value));
    }
    return result;
}
