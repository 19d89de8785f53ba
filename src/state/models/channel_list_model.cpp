/*
 * Works out which channel records make up the rows of the chosen category, in what order, and what
 * each row shows. The selection methods return positions in m_records, not rows, and the archive
 * filter in kept() is applied on each of these paths. Sorted lists come from one pick over a whole
 * order, while the recent list is built from the watched ids instead. Numbers are looked up by
 * row, so they depend on the current sort and filter.
 */
#include "state/models/channel_list_model.h"

#include <ranges>

namespace {

// The result points into the caller's text, which must outlive it. A text of zeros only, such as
// "000", comes back empty.
QStringView withoutLeadingZeros(QStringView number) {
    while (number.startsWith(QLatin1Char('0')))
        number = number.sliced(1);
    return number;
}

} // namespace

ChannelListModel::ChannelListModel(QObject* parent) : CategorizedListModel(parent) {}

void ChannelListModel::setRecords(const ChannelList& records) {
    replaceRecords([&] {
        m_records = records;
        indexRecords(records, [](const ChannelModel&) {});
    });
}

void ChannelListModel::setRecentIds(const QStringList& ids) {
    m_recentIds = ids;
    // Only the recent rows are built from these ids, so another shown category needs no new
    // filtering.
    if (PseudoCategory::of(categoryId()) == PseudoCategory::Recent)
        refilter();
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    const ChannelModel* channel = recordIn(m_records, index);
    if (!channel)
        return {};
    switch (role) {
    case IdRole:
        return channel->id;
    case TitleRole:
        return channel->title;
    case IconRole:
        return channel->icon;
    case NumberRole:
        return numberAt(index.row());
    case LikedRole:
        return channel->liked;
    case WatchedRole:
        return channel->watched;
    case ArchivedRole:
        return channel->tvArchived;
    case CategoryIdRole:
        return channel->categoryId;
    case FailedRole:
        return channel->failed;
    default:
        return {};
    }
}

QString ChannelListModel::numberAt(int row) const {
    const auto channel = recordAt(row);
    if (!channel)
        return {};
    // A channel without a number in row 4 shows "5", and shows another number once sorting or
    // filtering moves it.
    return channel->number.isEmpty() ? QString::number(row + 1) : channel->number;
}

int ChannelListModel::rowOfNumber(const QString& digits) const {
    const QStringView wanted = withoutLeadingZeros(digits);
    // Input such as "" or "00" has no digits left and finds nothing; without this test it would
    // match a channel numbered "0".
    if (wanted.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row) {
        // The string from numberAt() lives until this comparison ends, so the view into it is
        // valid here but must not be kept. The first match wins: a row showing its position "3"
        // hides a later channel whose own number is "3".
        if (withoutLeadingZeros(numberAt(row)) == wanted)
            return row;
    }
    return -1;
}

QHash<int, QByteArray> ChannelListModel::roleNames() const {
    return {{IdRole, "id"},
            {TitleRole, "title"},
            {IconRole, "icon"},
            {NumberRole, "number"},
            {LikedRole, "liked"},
            {WatchedRole, "watched"},
            {FailedRole, "failed"},
            {ArchivedRole, "archived"},
            {CategoryIdRole, "categoryId"}};
}

bool ChannelListModel::countsIn(PseudoCategory::Kind kind, int record) const {
    const ChannelModel& channel = *m_records[record];
    switch (kind) {
    case PseudoCategory::None:
    case PseudoCategory::All:
        return kept(record);
    case PseudoCategory::Favorites:
        return kept(record) && channel.liked;
    case PseudoCategory::Recent:
        return kept(record) && channel.watched;
    // Channels take no part in continue watching, so the count stays at zero.
    case PseudoCategory::ContinueWatching:
        break;
    }
    return false;
}

QList<int> ChannelListModel::pseudoCategoryRecords(PseudoCategory::Kind kind) {
    if (kind == PseudoCategory::Recent)
        return recentRecords();
    return sortedRecords([this, kind](int record) { return countsIn(kind, record); });
}

QList<int> ChannelListModel::sortedRecords(const std::function<bool(int)>& keep) {
    // The `keep` passed in need not know about the archive filter, so it is added here for
    // whatever category is asked.
    const auto shown = [this, &keep](int record) { return kept(record) && keep(record); };
    switch (m_sort) {
    case Sort::TitleAscending:
        return pick(titles().ascendingOrder(), shown);
    // Walking the ascending order backwards also reverses channels with equal titles.
    case Sort::TitleDescending:
        return pick(titles().ascendingOrder() | std::views::reverse, shown);
    case Sort::PanelOrder:
        break;
    }
    return pick(std::views::iota(0, int(m_records.size())), shown);
}

QList<int> ChannelListModel::recentRecords() const {
    QList<int> rows;
    std::vector<bool> taken(m_records.size(), false);
    for (const QString& id : m_recentIds) {
        const int record = firstRecordOf(id);
        // The negative result must be ruled out first, since it would index `taken` out of range.
        // `taken` drops repeated ids: with "3" at record 0 and "7" at record 1, the ids "7", "3",
        // "7" give 1, 0.
        if (record < 0 || taken[record] || !kept(record))
            continue;
        taken[record] = true;
        rows.append(record);
    }
    return rows;
}
