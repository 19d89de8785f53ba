/*
 * Sorts and filters movie or series records into the row order of the chosen category. Loading a
 * list parses the added times at once and drops the cached orders; the orders by added time and by
 * rating are then built over the whole list when first asked for. Changing category only picks
 * from such an order, without sorting again. All these orders and picks hold positions in
 * m_records, so they are valid only for the list they were built from.
 */
#include "state/models/content_list_model.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace {

// Record positions by key, largest first; equal keys keep the records' own order.
template <typename Number> std::vector<int> largestFirst(const std::vector<Number>& keys) {
    // Each key travels with its position, so the sort needs no lookup back into `keys`. Keys 5, 9,
    // 5 give the order 1, 0, 2.
    std::vector<std::pair<Number, int>> keyed;
    keyed.reserve(keys.size());
    for (int record = 0; record < int(keys.size()); ++record)
        keyed.emplace_back(keys[record], record);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // std::sort does not keep equal elements in place, so the position decides ties. The keys
        // must not be NaN, which would break the strict ordering the sort relies on.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    return order;
}

qint64 addedNumber(const ContentModel& item) {
    // Panels send plain digits (a Unix time), read here directly; the general parse takes the
    // rest (signs, blanks, text).
    const QString& text = item.added;
    // Eighteen digits stay below the qint64 limit of about 9.2e18, so the loop cannot overflow.
    // Longer text goes to toLongLong, which reports overflow as a failure.
    if (!text.isEmpty() && text.size() <= 18) {
        qint64 value = 0;
        bool digits = true;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return value;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Text that is no number counts as 0 and so sorts behind every positive time.
    return ok ? value : 0;
}

double ratingNumber(const ContentModel& item) {
    // Ratings come as "7.5" or "8", read here directly: two exact integers divide to the double
    // nearest the decimal, as the general parse, which takes the rest, would give.
    const QString& text = item.rating;
    // Fifteen characters keep both integers below 2^53, where a double holds them exactly; a
    // longer text could lose digits before the division.
    if (!text.isEmpty() && text.size() <= 15) {
        qint64 digits = 0;
        qint64 scale = 1;
        bool point = false;
        bool plain = true;
        for (const QChar c : text) {
            if (c == u'.' && !point) {
                point = true;
            } else if (c >= u'0' && c <= u'9') {
                digits = digits * 10 + (c.unicode() - u'0');
                // The scale grows only after the point: "7.5" ends with digits 75 and scale 10,
                // giving 7.5, while "8" stays at 8 over 1. A second point leaves the loop and
                // falls to the general parse.
                scale *= point ? 10 : 1;
            } else {
                plain = false;
                break;
            }
        }
        if (plain)
            return double(digits) / double(scale);
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

ContentListModel::ContentListModel(QObject* parent) : CategorizedListModel(parent) {}

void ContentListModel::setRecords(const ContentList& records) {
    replaceRecords([&] {
        m_records = records;
        // The numbers are matched to records by position, so the old ones must go before one is
        // appended per record. The cached orders must go too, as their positions could lie beyond
        // the end of a shorter list. replaceRecord() leaves all three alone, which holds while the
        // copy differs only in its marks.
        m_addedNumbers.clear();
        m_addedNumbers.reserve(records.size());
        m_byAdded.clear();
        m_byRating.clear();
        indexRecords(records,
                     [this](const ContentModel& item) { m_addedNumbers.push_back(addedNumber(item)); });
    });
}

QVariant ContentListModel::data(const QModelIndex& index, int role) const {
    const ContentModel* item = recordIn(m_records, index);
    if (!item)
        return {};
    switch (role) {
    case IdRole:
        return item->id;
    case TitleRole:
        return item->title;
    case IconRole:
        return item->icon;
    case RatingRole:
        return item->rating;
    case AddedRole:
        return item->added;
    case LikedRole:
        return item->liked;
    case WatchedRole:
        return item->watched;
    case ProgressRole:
        return item->progress;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentListModel::roleNames() const {
    return {{IdRole, "id"},       {TitleRole, "title"}, {IconRole, "icon"},       {RatingRole, "rating"},
            {AddedRole, "added"}, {LikedRole, "liked"}, {WatchedRole, "watched"}, {ProgressRole, "progress"}};
}

bool ContentListModel::countsIn(PseudoCategory::Kind kind, int record) const {
    const ContentModel& item = *m_records[record];
    switch (kind) {
    case PseudoCategory::None:
    case PseudoCategory::All:
        return true;
    case PseudoCategory::ContinueWatching:
        return item.progress > 0;
    case PseudoCategory::Favorites:
        return item.liked;
    case PseudoCategory::Recent:
        return item.watched;
    }
    return false;
}

QList<int> ContentListModel::pseudoCategoryRecords(PseudoCategory::Kind kind) {
    QList<int> rows = sortedRecords([this, kind](int record) { return countsIn(kind, record); });
    // Runs after the sort, so the last played item leads whatever sort is chosen and the others
    // keep their sorted order.
    if (kind == PseudoCategory::ContinueWatching || kind == PseudoCategory::Recent)
        moveLastContinuedFirst(rows);
    return rows;
}

void ContentListModel::moveLastContinuedFirst(QList<int>& rows) const {
    if (m_lastContinuedId.isEmpty())
        return;
    const auto found = std::find_if(
        rows.begin(), rows.end(), [this](int record) { return m_records[record]->id == m_lastContinuedId; });
    // Rotating moves one entry to the front and shifts those before it down: 4, 7, 9 with 9 found
    // becomes 9, 4, 7. An id that is not among the rows changes nothing.
    if (found != rows.end())
        std::rotate(rows.begin(), found, found + 1);
}

QList<int> ContentListModel::sortedRecords(const std::function<bool(int)>& keep) {
    switch (m_sort) {
    case Sort::ByAdded:
        return pick(byAdded(), keep);
    case Sort::ByRating:
        return pick(byRating(), keep);
    case Sort::TitleAscending:
        return pick(titles().ascendingOrder(), keep);
    case Sort::TitleDescending:
        // Reversing the shared ascending order saves a second sort; equal titles come out reversed
        // as well.
        return pick(titles().ascendingOrder() | std::views::reverse, keep);
    case Sort::ByNumber:
        break;
    }
    return pick(std::views::iota(0, int(m_records.size())), keep);
}

const std::vector<int>& ContentListModel::byAdded() {
    // Empty means not built yet. An empty record list is simply built again each time, at no real
    // cost. The returned reference is good until setRecords() clears the order.
    if (m_byAdded.empty())
        m_byAdded = largestFirst(m_addedNumbers);
    return m_byAdded;
}

const std::vector<int>& ContentListModel::byRating() {
    if (m_byRating.empty()) {
        // Ratings are parsed only here, so a list never sorted by rating does not pay for it.
        std::vector<double> ratings;
        ratings.reserve(m_records.size());
        for (const auto& item : std::as_const(m_records))
            ratings.push_back(ratingNumber(*item));
        m_byRating = largestFirst(ratings);
    }
    return m_byRating;
}
