/*
 * Stores the selected area and index, then announces them in a fixed order: the change, the
 * optional scroll, the focus request.
 */
#include "ui/focus/item_selection.h"

#include "core/util/contents_type.h"
#include "ui/focus/focus_list.h"

ItemSelection::ItemSelection(QObject* parent) : QObject(parent), m_area(int(ContentsType::none)) {}

void ItemSelection::selectItem(int area, int index, bool willScroll) {
    m_area = area;
    m_index = index;
    // Both members are set before this, so handlers read the new pair.
    Q_EMIT selectionChanged();
    if (willScroll)
        Q_EMIT scrollRequested(area, index);
    // A handler of the signals above may have selected another item meanwhile.
    if (m_area == area && m_index == index)
        Q_EMIT focusRequested(area, index);
}

void ItemSelection::select(int area, int index, bool willScroll) {
    selectItem(area, index, willScroll);
}
