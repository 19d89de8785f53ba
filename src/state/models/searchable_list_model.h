#pragma once

#include "state/models/record_list_model.h"
#include "state/models/title_index.h"

#include <QByteArray>
#include <QString>
#include <ranges>

// A record list whose rows are narrowed by a search text: a row is kept when its title contains
// the text, both lower-cased. Subclasses choose the candidates (a category, a season, an order)
// and fill the title index when their records are replaced.
class SearchableListModel : public RecordListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
public:
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);

Q_SIGNALS:
    void searchTextChanged();

protected:
    using RecordListModel::RecordListModel;

    // The rows before the search text applies, in display order.
    virtual QList<int> candidateRecords() = 0;
    TitleIndex& titles() { return m_titles; }

    // Indexes the titles of new records and hands each record to `also` in the same pass, so
    // that a large list is walked once.
    template <typename List, typename Also> void indexRecords(const List& records, Also also) {
        m_titles.clear();
        m_titles.reserve(records.size());
        for (const auto& record : records) {
            m_titles.append(record->title);
            also(*record);
        }
    }

    // The records of an order that the test keeps. Written through a pointer: a list grown
    // one append at a time costs more than the test itself.
    template <std::ranges::sized_range Order, typename Keep>
    static QList<int> pick(Order&& order, Keep keep) {
        QList<int> rows(qsizetype(std::ranges::size(order)));
        int* end = rows.data();
        for (const int record : order) {
            if (keep(record))
                *end++ = record;
        }
        rows.resize(end - rows.constData());
        return rows;
    }

private:
    QList<int> visibleRecords() final;

    QString m_searchText;
    QByteArray m_needle;
    TitleIndex m_titles;
};
