#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The focusable entries of a screen, panel or dialog and the index of the one with the keyboard
// selection (-1 for none). Screens draw their highlight from focusedIndex; keyboard focus follows
// once the highlight's bindings have run, or once the entry registers when it does not exist yet.
class FocusList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY focusedIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit FocusList(QObject* parent = nullptr);

    int focusedIndex() const { return m_focusedIndex; }
    int count() const { return int(m_entries.size()); }

    // Entries register themselves by index (a QML delegate from Component.onCompleted).
    Q_INVOKABLE void setEntry(int index, QQuickItem* item);
    Q_INVOKABLE void clear();

    // The entry that is the window's focus item or one of its ancestors; -1 when none is.
    Q_INVOKABLE int entryHoldingFocus() const;

    // True when an entry holds focus; otherwise focus goes back to the first entry and the
    // triggering key is spent on that.
    QCoro::Task<bool> checkHasFocus();
    // Highlights `index`, then focuses it; -1 clears focus. An index outside the list is ignored.
    QCoro::Task<> changeFocus(int index);
    // Grid moves: the entry after (step 1) or before (step -1) the focused one in `order`;
    // at either end the focused entry is focused again.
    QCoro::Task<> moveInOrder(QList<int> order, int step);
    // Option lists: one entry up or down, never past either end.
    QCoro::Task<> moveBy(int delta);
    // Tab: the next entry, wrapping to the first unless `stopAtLast`.
    QCoro::Task<> focusNext(bool stopAtLast);
    // Enter: reports the entry holding focus through activated(); false when none holds it.
    Q_INVOKABLE bool activateFocused();

    // Fire-and-forget forms for QML.
    Q_INVOKABLE void requestFocus(int index);

    // The neighbour of `current` in `order` (first occurrence), or `current` at either end
    // or when it is not in the order.
    static int stepInOrder(const QList<int>& order, int current, int step);

Q_SIGNALS:
    void focusedIndexChanged();
    void countChanged();
    void activated(int index);

private:
    void setFocusedIndex(int index);
    QQuickItem* entry(int index) const;
    // Focuses the highlighted entry now, or when it registers.
    void focusHighlighted();

    QList<QPointer<QQuickItem>> m_entries;
    int m_focusedIndex = -1;
    bool m_focusWaiting = false; // the highlighted entry gets focus when it registers
};
