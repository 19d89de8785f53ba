#pragma once

#include <QStringList>

// `vexora-cli box …`: inspect and edit a store box the way the app sees it.
class BoxCommand {
public:
    static int run(const QStringList& args);
    static QString usage();

    // KEY<TAB>VALUE with line feeds written as \n and backslashes as \\.
    static QString escapeValue(const QString& value);
};
