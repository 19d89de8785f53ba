#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The `.env` configuration file: one KEY=value per line, '#' starts a comment line, values
// may be wrapped in single or double quotes.
class EnvConfig {
public:
    // Where the file is looked for, in order: $VEXORA_ENV (only that path when set), beside the
    // executable, then the user's configuration directory (~/.config/vexora/.env).
    static QStringList searchPaths();

    // Loads the first file of searchPaths(); false (with `error` set) when none can be read.
    static bool load(QString* error = nullptr);
    static bool loadFile(const QString& path, QString* error = nullptr);

    static QString value(const QString& key, const QString& defaultValue = {});
    static QString loadedPath();

    // Tests replace the values directly.
    static void setValues(const QHash<QString, QString>& values);

    static QHash<QString, QString> parse(const QByteArray& text);

private:
    static QHash<QString, QString>& values();
    static QString& path();
};
