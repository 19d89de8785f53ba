#include "ui/focus/item_selection.h"

#include "core/util/contents_type.h"
#include "core/util/owned_pause.h"
#include "ui/focus/focus_list.h"

#include <chrono>

ItemSelection::ItemSelection(QObject* parent) : QObject(parent), m_area(int(ContentsType::none)) {}

QCoro::Task<> ItemSelection::selectItem(int area, int index, bool willScroll) {
    m_area = area;
    m_index = index;
    Q_EMIT selectionChanged();
    if (willScroll)
        Q_EMIT scrollRequested(area, index);
    OwnedPause delay(this, std::chrono::milliseconds(FocusList::focusDelayMs));
    if (co_await delay && m_area == area && m_index == index)
        Q_EMIT focusRequested(area, index);
}

void ItemSelection::select(int area, int index, bool willScroll) {
    selectItem(area, index, willScroll);
}
