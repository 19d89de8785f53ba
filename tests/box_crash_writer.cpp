// Writes the crash test's workload into a box until it is killed, and tells its parent on
// stdout what it has seen done: "R" once the box is open, "P <generation> <compactions>" after
// each put, remove or clear returned, "F <generation>" after a flush returned.
#include "core/store/box.h"
#include "core/store/box_error.h"
#include "support/crash_workload.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Unbuffered, so a line the parent reads is a line that was true before the kill.
void report(const QByteArray& line) {
    const char* data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ::_exit(3);
        data += n;
        left -= n;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const qint64 first = args.value(3).toLongLong(&ok);
    if (args.size() != 4 || !ok) {
        std::fputs("usage: box_crash_writer DIR NAME FIRST-GENERATION\n", stderr);
        return 64;
    }
    std::unique_ptr<Box> box;
    try {
        box = Box::open(args.at(1), args.at(2));
    } catch (const BoxError& e) {
        std::fprintf(stderr, "box_crash_writer: %s\n", e.what());
        return 2;
    }
    report("R\n");
    for (qint64 generation = first;; ++generation) {
        const QString key = CrashWorkload::keyOf(generation);
        const CrashWorkload::Kind kind = CrashWorkload::kindOf(generation);
        if (kind == CrashWorkload::Kind::Clear)
            box->clear();
        else if (kind == CrashWorkload::Kind::Removal)
            box->remove(key);
        else if (kind == CrashWorkload::Kind::Small)
            box->put(key, QString::fromLatin1(CrashWorkload::valueOf(generation)));
        else
            box->putUtf8(key, CrashWorkload::valueOf(generation));
        report("P " + QByteArray::number(generation) + ' ' + QByteArray::number(box->compactionCount()) + '\n');
        // Flushing now and then keeps the queue short and gives the parent writes that must
        // have reached the file.
        if (generation % 5 == 0 || kind == CrashWorkload::Kind::Megabyte || kind == CrashWorkload::Kind::Large) {
            box->flush();
            report("F " + QByteArray::number(generation) + '\n');
        }
    }
}
