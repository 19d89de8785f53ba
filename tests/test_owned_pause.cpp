#include "core/util/owned_pause.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Waits on a pause owned by `owner` and records how it ended.
QCoro::Task<> waitOn(QObject* owner, std::chrono::milliseconds duration, std::optional<bool>& ended) {
    OwnedPause pause(owner, duration);
    ended = co_await pause;
}

} // namespace

// Pauses of coroutine members: they last their time while the owner lives and end, reporting so,
// the moment it is destroyed, so the waiting coroutine neither resumes into a destroyed object
// nor stays suspended for good.
class TestOwnedPause : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lastsItsTimeWhileTheOwnerLives() {
        QObject owner;
        std::optional<bool> ended;
        QElapsedTimer clock;
        clock.start();
        waitOn(&owner, 80ms, ended);
        QVERIFY(!ended);
        QTRY_VERIFY(ended.has_value());
        QVERIFY(*ended);
        QVERIFY(clock.elapsed() >= 80);
        // The timer went with the pause; nothing is left on the owner.
        QTRY_VERIFY(owner.findChildren<QTimer*>().isEmpty());
    }

    void endsWhenTheOwnerIsDestroyed() {
        auto owner = std::make_unique<QObject>();
        std::optional<bool> ended;
        waitOn(owner.get(), 1h, ended);
        QVERIFY(!ended);
        owner.reset();
        QVERIFY(ended.has_value());
        QVERIFY(!*ended);
    }

    void anAbsentOwnerEndsAtOnce() {
        std::optional<bool> ended;
        waitOn(nullptr, 1h, ended);
        QVERIFY(ended.has_value());
        QVERIFY(!*ended);
    }
};

QTEST_GUILESS_MAIN(TestOwnedPause)
#include "test_owned_pause.moc"
