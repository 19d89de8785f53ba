/*
 * Runs one box operation per call: the verb and argument count are checked first, then the box is
 * opened, used and closed. Results go to stdout and complaints to stderr. The exit code is 64 for
 * wrong usage, 2 when the box cannot be opened and 1 when a requested key is absent.
 */
#include "cli/box_command.h"

#include "core/store/box.h"
#include "core/store/box_error.h"

#include <QHash>
#include <QTextStream>

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

QString BoxCommand::usage() {
    return QStringLiteral("  box path DIR NAME            print the frame file's path\n"
                          "  box dump DIR NAME            print every entry as KEY<TAB>VALUE\n"
                          "  box get DIR NAME KEY         print one value (exit 1 when absent)\n"
                          "  box put DIR NAME KEY VALUE   write one entry\n"
                          "  box clear DIR NAME           remove every entry\n");
}

QString BoxCommand::escapeValue(const QString& value) {
    QString escaped = value;
    // Backslashes go first, otherwise the one added for a line feed would be doubled. A real line
    // feed becomes \n, while a backslash followed by the letter n becomes \\n, so the two stay
    // distinct.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return escaped;
}

int BoxCommand::run(const QStringList& args) {
    // The counts include the verb itself: get with DIR, NAME and KEY makes 4.
    static const QHash<QString, int> argumentCounts{
        {QStringLiteral("path"), 3}, {QStringLiteral("dump"), 3}, {QStringLiteral("get"), 4},
        {QStringLiteral("put"), 5},  {QStringLiteral("clear"), 3}};
    // Without arguments this is an empty string, which is not in the table and so leads to the
    // usage text.
    const QString verb = args.value(0);
    if (!argumentCounts.contains(verb) || args.size() != argumentCounts.value(verb)) {
        err() << "usage:\n" << usage();
        err().flush();
        return 64;
    }
    const QString dir = args.at(1);
    const QString name = args.at(2);
    // The path is worked out from the names alone, so it is answered before any box is opened.
    if (verb == QLatin1String("path")) {
        out() << Box::filePath(dir, name, Box::frameExtension()) << '\n';
        return 0;
    }

    std::unique_ptr<Box> box;
    try {
        box = Box::open(dir, name);
    } catch (const BoxError& e) {
        err() << "vexora-cli: " << e.message() << '\n';
        err().flush();
        return 2;
    }

    int code = 0;
    if (verb == QLatin1String("dump")) {
        const QStringList keys = box->keys();
        for (const QString& key : keys)
            out() << key << '\t' << escapeValue(box->get(key)) << '\n';
    } else if (verb == QLatin1String("get")) {
        // The check separates an absent key, exit 1, from a stored empty value, which prints a
        // blank line.
        if (box->contains(args.at(3)))
            out() << box->get(args.at(3)) << '\n';
        else
            code = 1;
    } else if (verb == QLatin1String("put")) {
        box->put(args.at(3), args.at(4));
    } else {
        box->clear();
    }
    out().flush();
    box->close();
    return code;
}
