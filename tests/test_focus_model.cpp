/*
 * Puts a list of focusable entries and a separate item selection through their rules. The focus
 * tests build a real window, drive the list through coroutines or by moving Qt focus directly,
 * then compare two separate things: the index the list reports and the entry whose item really
 * holds focus. These may differ for a while, during a change or while an entry has no item yet.
 * The selection test needs no window and checks which signals are sent and in what order.
 */
#include "ui/focus/focus_list.h"
#include "ui/focus/item_selection.h"

#include <QCoroTask>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// A window with a screen holding four focusable entries and one item outside it.
class FocusFixture {
public:
    // Both the screen and the outside item hang off the window's content item, so they are
    // siblings and focus can leave the screen altogether. The parents own all items; the raw
    // pointers here never delete anything.
    FocusFixture() {
        screen = new QQuickItem(window.contentItem());
        screen->setFlag(QQuickItem::ItemIsFocusScope);
        outside = new QQuickItem(window.contentItem());
        for (int i = 0; i < 4; ++i) {
            auto* entry = new QQuickItem(screen);
            // As a focus scope, an entry can pass focus on to an item inside it, which the child
            // in checkHasFocus relies on.
            entry->setFlag(QQuickItem::ItemIsFocusScope);
            focusList.setEntry(i, entry);
            entries << entry;
        }
        window.resize(200, 200);
        window.show();
        window.requestActivate();
    }

    // Focus moves to an item that was never registered with the list, so no entry holds it
    // afterwards.
    void loseFocus() { outside->forceActiveFocus(); }
    // Asks for the real focus holder, not the highlighted index; -1 means that no entry holds
    // focus.
    int focusedEntry() const { return focusList.entryHoldingFocus(); }

    QQuickWindow window;
    QQuickItem* screen;
    QQuickItem* outside;
    QList<QQuickItem*> entries;
    // Declared after the window, so it is destroyed first, while the items registered with it
    // still exist.
    FocusList focusList;
};

class TestFocusModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changeFocusHighlightsFirstThenFocuses() {
        FocusFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The highlight (drawn from focusedIndex) changes while no entry has focus yet.
        int focusedWhenHighlighted = -2;
        QObject::connect(&f.focusList, &FocusList::focusedIndexChanged, &f.focusList,
                         [&] { focusedWhenHighlighted = f.focusedEntry(); });
        // The wait runs an event loop until the coroutine is done, so a later step that needs the
        // loop can run before the checks.
        QCoro::waitFor(f.focusList.changeFocus(2));
        // The start value -2 is neither an index nor "none": -2 here would mean the signal never
        // came, and 2 that focus moved before the highlight.
        QCOMPARE(focusedWhenHighlighted, -1);
        QCOMPARE(f.focusList.focusedIndex(), 2);
        QCOMPARE(f.focusedEntry(), 2);

        // Nothing is registered at 7, as the fixture fills 0 to 3, so the request is ignored and
        // both values stay at 2.
        QCoro::waitFor(f.focusList.changeFocus(7));
        QCOMPARE(f.focusList.focusedIndex(), 2);
        QCOMPARE(f.focusedEntry(), 2);

        // Unlike an unknown index, -1 is a valid request: it clears the highlight and takes focus
        // away from the entry.
        QCoro::waitFor(f.focusList.changeFocus(-1));
        QCOMPARE(f.focusList.focusedIndex(), -1);
        QCOMPARE(f.focusedEntry(), -1);
    }

    void firstPressOnlyRestoresFocus() {
        FocusFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCoro::waitFor(f.focusList.changeFocus(2));
        f.loseFocus();
        const QList<int> vertical{0, 1, 2, 3};

        // With focus outside, the press does not step from 2 to 3. It lands on the first of the
        // order, 0, and only the next press, made with focus inside, steps on to 1.
        QCoro::waitFor(f.focusList.moveInOrder(vertical, 1));
        QCOMPARE(f.focusList.focusedIndex(), 0);
        QCOMPARE(f.focusedEntry(), 0);

        QCoro::waitFor(f.focusList.moveInOrder(vertical, 1));
        QCOMPARE(f.focusList.focusedIndex(), 1);
        QCOMPARE(f.focusedEntry(), 1);
    }

    // An entry whose delegate is not made yet gets focus when it registers, not before.
    void focusWaitsForALateEntry() {
        FocusFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // A null item still makes index 5 known, so changeFocus(5) is accepted where 7 was refused
        // in the first test.
        f.focusList.setEntry(5, nullptr);
        QCoro::waitFor(f.focusList.changeFocus(5));
        QCOMPARE(f.focusList.focusedIndex(), 5);
        QCOMPARE(f.focusedEntry(), -1);
        // Registering some other index must not use up the pending request for 5.
        f.focusList.setEntry(4, f.entries[0]);
        QCOMPARE(f.focusedEntry(), -1);
        auto* late = new QQuickItem(f.screen);
        late->setFlag(QQuickItem::ItemIsFocusScope);
        // The scope flag is set before this call because registering hands over focus at once; the
        // check below runs without waiting.
        f.focusList.setEntry(5, late);
        QCOMPARE(f.focusedEntry(), 5);
    }

    void checkHasFocus() {
        FocusFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The answer tells the state before the call: false, although entry 0 holds focus
        // afterwards. When focus is already inside, as with entry 3 below, the answer is true and
        // nothing moves.
        QCOMPARE(QCoro::waitFor(f.focusList.checkHasFocus()), false);
        QCOMPARE(f.focusedEntry(), 0);
        // A descendant of an entry holding focus counts as the entry holding it.
        auto* child = new QQuickItem(f.entries[3]);
        child->forceActiveFocus();
        QCOMPARE(f.focusedEntry(), 3);
        QCOMPARE(QCoro::waitFor(f.focusList.checkHasFocus()), true);
        QCOMPARE(f.focusedEntry(), 3);
    }

    void stepInOrder_data() {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("next");
        // 11 stands before 10, so a step must go by position in the list: right from 9 gives 11,
        // and 10 is the end.
        const QList<int> horizontal{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10};
        // 0 occurs at positions 0 and 4. Stepping on from the first gives 1; from the second it
        // would give 2.
        const QList<int> vertical{0, 1, 5, 9, 0, 2, 6, 10, 3, 7, 11};
        QTest::newRow("right") << horizontal << 2 << 1 << 3;
        QTest::newRow("left") << horizontal << 2 << -1 << 1;
        QTest::newRow("left at the first") << horizontal << 0 << -1 << 0;
        QTest::newRow("right at the last") << horizontal << 10 << 1 << 10;
        QTest::newRow("order differs from indices") << horizontal << 9 << 1 << 11;
        QTest::newRow("first occurrence is used") << vertical << 0 << 1 << 1;
        QTest::newRow("up at the top") << vertical << 0 << -1 << 0;
        // 4 is missing from this order, so there is no position to step from and the current index
        // comes back unchanged.
        QTest::newRow("not in the order") << vertical << 4 << 1 << 4;
    }
    void stepInOrder() {
        QFETCH(QList<int>, order);
        QFETCH(int, current);
        QFETCH(int, step);
        QFETCH(int, next);
        QCOMPARE(FocusList::stepInOrder(order, current, step), next);
    }

    void movesStopAtTheEnds() {
        FocusFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCoro::waitFor(f.focusList.changeFocus(0));
        QCoro::waitFor(f.focusList.moveBy(-1));
        QCOMPARE(f.focusList.focusedIndex(), 0);
        QCoro::waitFor(f.focusList.moveBy(1));
        QCOMPARE(f.focusedEntry(), 1);

        QCoro::waitFor(f.focusList.changeFocus(3));
        QCoro::waitFor(f.focusList.moveBy(1));
        QCOMPARE(f.focusList.focusedIndex(), 3);
        // The argument decides what happens after the last entry: with true the focus stays at 3,
        // with false it wraps round to 0.
        QCoro::waitFor(f.focusList.focusNext(true));
        QCOMPARE(f.focusList.focusedIndex(), 3);
        QCoro::waitFor(f.focusList.focusNext(false));
        QCOMPARE(f.focusList.focusedIndex(), 0);
        QCOMPARE(f.focusedEntry(), 0);
    }

    void enterActivatesTheEntryHoldingFocus() {
        FocusFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy activated(&f.focusList, &FocusList::activated);
        f.loseFocus();
        QVERIFY(!f.focusList.activateFocused());
        // Focus is set on the item itself, without changeFocus, so activation has to find index 2
        // from the focus holder. The single signal also shows that the refused call above sent
        // none.
        f.entries[2]->forceActiveFocus();
        QVERIFY(f.focusList.activateFocused());
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toInt(), 2);
    }

    void itemSelection() {
        ItemSelection selection;
        QSignalSpy changed(&selection, &ItemSelection::selectionChanged);
        QSignalSpy scrolled(&selection, &ItemSelection::scrollRequested);
        QSignalSpy focused(&selection, &ItemSelection::focusRequested);

        // Each spy sees only its own signal; this shared list records the order between the three.
        QStringList events;
        connect(&selection, &ItemSelection::selectionChanged, this, [&] { events << "selected"; });
        connect(&selection, &ItemSelection::scrollRequested, this, [&] { events << "scrolled"; });
        connect(&selection, &ItemSelection::focusRequested, this, [&] { events << "focused"; });

        selection.selectItem(1, 4, false);
        QCOMPARE(selection.currentIndex(), 4);
        QCOMPARE(events, (QStringList{"selected", "focused"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(scrolled.size(), 0);

        events.clear();
        selection.selectItem(1, 5, true);
        QCOMPARE(events, (QStringList{"selected", "scrolled", "focused"}));
        QCOMPARE(scrolled.last().at(1).toInt(), 5);
        QCOMPARE(focused.last().at(1).toInt(), 5);

        // A scroll that moves the selection on leaves the item it passed unfocused.
        events.clear();
        // The handler selects 7 while the call for 6 is still running. The inner call sends its
        // own focus request for 7, and the outer one, back from its scroll, must then drop the
        // request for 6. That leaves one "focused", with index 7.
        const auto moving =
            connect(&selection, &ItemSelection::scrollRequested, this, [&](int area, int index) {
                if (index == 6)
                    selection.selectItem(area, 7, false);
            });
        selection.selectItem(1, 6, true);
        disconnect(moving);
        QCOMPARE(focused.last().at(1).toInt(), 7);
        QCOMPARE(events.count("focused"), 1);
    }
};

QTEST_MAIN(TestFocusModel)
#include "test_focus_model.moc"
