// Box store figures: opening a 100 MB box, the longest stall of the calling thread while a
// 50 MB value is written and the box compacted, and 10 000 small writes.
#include "core/store/box.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

double ms(qint64 ns) { return ns / 1e6; }

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;

    // A 100 MB box: 100 values of 1 MB.
    {
        auto box = Box::open(dir.path(), "big");
        const QByteArray chunk(1024 * 1024, 'x');
        for (int i = 0; i < 100; ++i)
            box->putUtf8(QStringLiteral("key-%1").arg(i), chunk);
        box->close();
    }
    QElapsedTimer timer;
    timer.start();
    auto big = Box::open(dir.path(), "big");
    out() << "open 100 MB box: " << ms(timer.nsecsElapsed()) << " ms (" << big->size() << " entries)\n";
    big->close();

    // A 50 MB value written as text and as bytes; the stall is the time put() keeps the caller.
    auto box = Box::open(dir.path(), "stall");
    const QString text(50 * 1024 * 1024, QLatin1Char('a'));
    const QByteArray bytes(50 * 1024 * 1024, 'b');
    timer.restart();
    box->put("text", text);
    out() << "put 50 MB text value: caller blocked " << ms(timer.nsecsElapsed()) << " ms\n";
    timer.restart();
    box->putUtf8("bytes", bytes);
    out() << "put 50 MB byte value: caller blocked " << ms(timer.nsecsElapsed()) << " ms\n";
    timer.restart();
    box->flush();
    out() << "  background write finished after " << ms(timer.nsecsElapsed()) << " ms more\n";

    // Force compactions while the big values are live: the caller's longest single put.
    qint64 longest = 0;
    for (int i = 0; i < 200; ++i) {
        timer.restart();
        box->put("churn", QString::number(i));
        longest = std::max(longest, timer.nsecsElapsed());
    }
    box->flush();
    out() << "200 puts across " << box->compactionCount() << " compactions of a 100 MB box: longest put "
          << ms(longest) << " ms\n";
    box->close();

    auto small = Box::open(dir.path(), "small");
    timer.restart();
    for (int i = 0; i < 10000; ++i)
        small->put(QStringLiteral("k%1").arg(i % 500), QStringLiteral("value %1").arg(i));
    const qint64 queued = timer.nsecsElapsed();
    small->flush();
    out() << "10000 small writes: " << ms(queued) << " ms queued, " << ms(timer.nsecsElapsed())
          << " ms on disk (" << small->compactionCount() << " compactions)\n";
    out().flush();
    return 0;
}
