#include "ui/focus/focus_list.h"

#include "core/util/owned_pause.h"

#include <QQuickWindow>

#include <chrono>

FocusList::FocusList(QObject* parent) : QObject(parent) {}

void FocusList::setEntry(int index, QQuickItem* item) {
    if (index < 0)
        return;
    const int before = count();
    if (index >= m_entries.size())
        m_entries.resize(index + 1);
    m_entries[index] = item;
    if (count() != before)
        Q_EMIT countChanged();
}

void FocusList::clear() {
    m_entries.clear();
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
    setFocusedIndex(0);
    OwnedPause delay(this, std::chrono::milliseconds(focusDelayMs));
    if (!co_await delay)
        co_return false;
    if (QQuickItem* first = entry(0))
        first->forceActiveFocus(Qt::OtherFocusReason);
    co_return false;
}

QCoro::Task<> FocusList::changeFocus(int index) {
    if (index >= count())
        co_return;
    if (index < 0) {
        if (QQuickItem* current = entry(m_focusedIndex))
            current->setFocus(false);
        setFocusedIndex(-1);
        co_return;
    }
    setFocusedIndex(index);
    OwnedPause delay(this, std::chrono::milliseconds(focusDelayMs));
    if (!co_await delay)
        co_return;
    if (QQuickItem* item = entry(index))
        item->forceActiveFocus(Qt::OtherFocusReason);
}

int FocusList::stepInOrder(const QList<int>& order, int current, int step) {
    const qsizetype position = order.indexOf(current);
    if (position < 0)
        return current;
    const qsizetype next = position + step;
    return next >= 0 && next < order.size() ? order[next] : current;
}

QCoro::Task<> FocusList::moveInOrder(QList<int> order, int step) {
    QPointer<FocusList> self(this);
    auto check = checkHasFocus();
    const bool hasFocus = co_await check;
    if (!self || !hasFocus)
        co_return;
    auto move = changeFocus(stepInOrder(order, m_focusedIndex, step));
    co_await move;
}

QCoro::Task<> FocusList::moveBy(int delta) {
    const int target = std::clamp(m_focusedIndex + delta, 0, std::max(0, count() - 1));
    auto move = changeFocus(target);
    co_await move;
}

QCoro::Task<> FocusList::focusNext(bool stopAtLast) {
    if (count() == 0)
        co_return;
    int next = m_focusedIndex + 1;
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
    changeFocus(index);
}
