#pragma once

#include <QHash>
#include <QString>
#include <vector>

// Numbers the distinct group texts of a record list (category ids, season numbers), so that
// choosing a group compares integers per record instead of strings.
class GroupIndex {
public:
    void clear();
    void reserve(qsizetype records);
    void append(const QString& group);
    int groupAt(qsizetype record) const { return m_groupOfRecord[record]; }
    // -1 when no record is in that group.
    int groupOf(const QString& group) const { return m_numbers.value(group, -1); }
    // How many records of each group text the test counts.
    template <typename Counted> QHash<QString, int> sizes(Counted counted) const {
        std::vector<int> counts(m_numbers.size(), 0);
        for (qsizetype record = 0; record < qsizetype(m_groupOfRecord.size()); ++record) {
            if (counted(record))
                ++counts[m_groupOfRecord[record]];
        }
        QHash<QString, int> result;
        result.reserve(m_numbers.size());
        for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it)
            result.insert(it.key(), counts[it.value()]);
        return result;
    }

private:
    QHash<QString, int> m_numbers;
    std::vector<int> m_groupOfRecord;
};
