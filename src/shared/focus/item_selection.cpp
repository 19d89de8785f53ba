/*
 * Records a selection at once and asks for focus after a delay, provided the selection still
 * stands.
 */
#include "shared/focus/item_selection.h"

#include "shared/focus/focus_list.h"
#include "shared/utils/contents_type.h"

#include <QCoroTimer>
#include <QPointer>

#include <chrono>

ItemSelection::ItemSelection(QObject* parent) : QObject(parent), m_area(int(ContentsType::none)) {}

QCoro::Task<> ItemSelection::selectItem(int area, int index, bool willScroll) {
    QPointer<ItemSelection> self(this);
    m_area = area;
    m_index = index;
    Q_EMIT selectionChanged();
    if (willScroll)
        Q_EMIT scrollRequested(area, index);
    auto delay = QCoro::sleepFor(std::chrono::milliseconds(FocusList::focusDelayMs));
    co_await delay;
    // The object may be gone by now, or the selection changed: choosing index 3 and then 4 within
    // the delay focuses only 4.
    if (self && m_area == area && m_index == index)
        Q_EMIT focusRequested(area, index);
}

void ItemSelection::select(int area, int index, bool willScroll) {
    selectItem(area, index, willScroll);
}
