#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// The `.env` configuration file: one KEY=value per line, '#' starts a comment line, values
// may be wrapped in single or double quotes.
class EnvConfig {
public:
    // Where the file is looked for, in order: $VEXORA_ENV (only that path when set), beside the
    // executable (a build tree), the user's configuration directory (~/.config/vexora/.env),
    // the system's (/etc/xdg/vexora/.env), then the installed defaults
    // (PREFIX/share/vexora/vexora.env beside PREFIX/bin).
    static QStringList searchPaths();

    // The values of the first file of searchPaths(); nothing (with `error` set) when none can be read.
    static std::optional<QHash<QString, QString>> load(QString* error = nullptr);
    static std::optional<QHash<QString, QString>> loadFile(const QString& path, QString* error = nullptr);

    static QHash<QString, QString> parse(const QByteArray& text);
};
