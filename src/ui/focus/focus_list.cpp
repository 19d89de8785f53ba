/*
 * Tracks entries by index and keeps two things in step: the highlighted index, which moves first,
 * and the window's real keyboard focus, which follows. The moves compute a target index and pass
 * it to changeFocus(). When the highlighted entry is not registered yet, a waiting flag lets
 * setEntry() finish the job.
 */
#include "ui/focus/focus_list.h"


#include <QQuickWindow>

FocusList::FocusList(QObject* parent) : QObject(parent) {}

void FocusList::setEntry(int index, QQuickItem* item) {
    if (index < 0)
        return;
    const int before = count();
    // Entries may register in any order: index 2 arriving first makes the count 3, with null
    // entries at 0 and 1.
    if (index >= m_entries.size())
        m_entries.resize(index + 1);
    m_entries[index] = item;
    if (count() != before)
        Q_EMIT countChanged();
    if (m_focusWaiting && index == m_focusedIndex)
        focusHighlighted();
}

void FocusList::clear() {
    m_entries.clear();
    m_focusWaiting = false;
    setFocusedIndex(-1);
    Q_EMIT countChanged();
}

QQuickItem* FocusList::entry(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].data() : nullptr;
}

int FocusList::entryHoldingFocus() const {
    for (int i = 0; i < m_entries.size(); ++i) {
        QQuickItem* item = m_entries[i];
        if (!item || !item->window())
            continue;
        QQuickItem* focused = item->window()->activeFocusItem();
        // Focus often sits on a child inside the entry, which counts as the entry's own.
        if (focused && (focused == item || item->isAncestorOf(focused)))
            return i;
    }
    return -1;
}

void FocusList::setFocusedIndex(int index) {
    if (m_focusedIndex == index)
        return;
    m_focusedIndex = index;
    Q_EMIT focusedIndexChanged();
}

QCoro::Task<bool> FocusList::checkHasFocus() {
    if (entryHoldingFocus() >= 0)
        co_return true;
    // This also works before entry 0 exists: the highlight is set and focus waits for its
    // registration.
    setFocusedIndex(0);
    focusHighlighted();
    co_return false;
}

void FocusList::focusHighlighted() {
    QQuickItem* item = entry(m_focusedIndex);
    m_focusWaiting = !item;
    if (item)
        item->forceActiveFocus(Qt::OtherFocusReason);
}

QCoro::Task<> FocusList::changeFocus(int index) {
    if (index >= count())
        co_return;
    if (index < 0) {
        // Focus is dropped before the index is reset, because the index is what finds the entry.
        if (QQuickItem* current = entry(m_focusedIndex))
            current->setFocus(false);
        m_focusWaiting = false;
        setFocusedIndex(-1);
        co_return;
    }
    // The highlight follows focusedIndex through bindings, which have run when this returns.
    setFocusedIndex(index);
    focusHighlighted();
}

int FocusList::stepInOrder(const QList<int>& order, int current, int step) {
    const qsizetype position = order.indexOf(current);
    if (position < 0)
        return current;
    // With order {0, 2, 1} and current 2, step 1 gives 1 and step -1 gives 0; another step from 1
    // stays at 1.
    const qsizetype next = position + step;
    return next >= 0 && next < order.size() ? order[next] : current;
}

QCoro::Task<> FocusList::moveInOrder(QList<int> order, int step) {
    // The list may be gone once the awaited check resumes.
    QPointer<FocusList> self(this);
    auto check = checkHasFocus();
    const bool hasFocus = co_await check;
    if (!self || !hasFocus)
        co_return;
    auto move = changeFocus(stepInOrder(order, m_focusedIndex, step));
    co_await move;
}

QCoro::Task<> FocusList::moveBy(int delta) {
    // The inner max keeps the clamp's bounds in order for an empty list; the target 0 is then
    // ignored by changeFocus().
    const int target = std::clamp(m_focusedIndex + delta, 0, std::max(0, count() - 1));
    auto move = changeFocus(target);
    co_await move;
}

QCoro::Task<> FocusList::focusNext(bool stopAtLast) {
    if (count() == 0)
        co_return;
    int next = m_focusedIndex + 1;
    // With three entries and the last one focused, next is 3 and becomes 2 or 0.
    if (next >= count())
        next = stopAtLast ? count() - 1 : 0;
    auto move = changeFocus(next);
    co_await move;
}

bool FocusList::activateFocused() {
    const int index = entryHoldingFocus();
    if (index < 0)
        return false;
    Q_EMIT activated(index);
    return true;
}

void FocusList::requestFocus(int index) {
    // A QCoro task starts when called, so dropping the returned task does not cancel it.
    changeFocus(index);
}
