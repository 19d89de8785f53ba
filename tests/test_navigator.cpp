#include "ui/shell/navigator.h"

#include <QSignalSpy>
#include <QTest>

// The page stack as controllers see it: tokens, closing only the top page, and every open page
// reported closed when the window starts over.
class TestNavigator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pushAndClose() {
        Navigator navigator;
        QSignalSpy pushed(&navigator, &Navigator::pushRequested);
        QSignalSpy popped(&navigator, &Navigator::popRequested);
        QSignalSpy closed(&navigator, &Navigator::closed);

        const int detail = navigator.push(QStringLiteral("ContentDetailScreen"), {{"kind", 1}});
        const int player = navigator.push(QStringLiteral("PlayerScreen"));
        QVERIFY(detail != player);
        QCOMPARE(navigator.depth(), 2);
        QCOMPARE(pushed.size(), 2);
        QCOMPARE(pushed.at(0).at(1).toString(), QStringLiteral("ContentDetailScreen"));
        QCOMPARE(pushed.at(0).at(2).toMap().value("kind").toInt(), 1);

        // Only the top page may close; asking twice is asking once.
        navigator.pop(detail);
        QCOMPARE(popped.size(), 0);
        navigator.pop(player);
        QCOMPARE(popped.size(), 1);
        navigator.onPageRemoved(player);
        navigator.onPageRemoved(player);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).toInt(), player);
        QVERIFY(!navigator.isOpen(player));
        QVERIFY(navigator.isOpen(detail));

        navigator.push(QStringLiteral("CastMoviesScreen"));
        navigator.onStackCleared();
        QCOMPARE(navigator.depth(), 0);
        QCOMPARE(closed.size(), 3);
        QVERIFY(!navigator.isOpen(detail));
    }

    // A page opened over another calls back once, when it goes; one the window could not open
    // calls back never; a caller that is gone is not called.
    void childPages() {
        Navigator navigator;
        // The window of this test cannot make "Broken" and reports it closed at once.
        connect(&navigator, &Navigator::pushRequested, this, [&navigator](int token, const QString& page) {
            if (page == QLatin1String("Broken"))
                navigator.onPageRemoved(token);
        });
        int detailClosed = 0;
        QObject caller;
        QVERIFY(
            navigator.openChild(QStringLiteral("ContentDetailScreen"), {}, &caller, [&] { ++detailClosed; }));
        const int detail = navigator.depth();
        int brokenClosed = 0;
        QVERIFY(!navigator.openChild(QStringLiteral("Broken"), {}, &caller, [&] { ++brokenClosed; }));
        QCOMPARE(navigator.depth(), detail);
        const int player = navigator.push(QStringLiteral("PlayerScreen"));
        navigator.onPageRemoved(player);
        QCOMPARE(detailClosed, 0);
        navigator.onStackCleared();
        navigator.onStackCleared();
        QCOMPARE(detailClosed, 1);
        QCOMPARE(brokenClosed, 0);

        int goneCalled = 0;
        {
            QObject gone;
            QVERIFY(
                navigator.openChild(QStringLiteral("CastMoviesScreen"), {}, &gone, [&] { ++goneCalled; }));
        }
        navigator.onStackCleared();
        QCOMPARE(goneCalled, 0);
        QCOMPARE(navigator.depth(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNavigator)
#include "test_navigator.moc"
