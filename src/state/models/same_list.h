#pragma once

// The same list object, not merely equal records: a state holder republishes a list after
// changing records in place, and the copy shares its data with the one the models already show.
template <typename List> bool isSameList(const List& a, const List& b) {
    return a.size() == b.size() && a.constData() == b.constData();
}
