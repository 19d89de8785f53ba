/*
 * Gives each distinct text the next free number on first sight and stores one number per appended
 * record, so append must be called in record order.
 */
#include "state/models/group_index.h"

void GroupIndex::clear() {
    m_numbers.clear();
    m_groupOfRecord.clear();
}

void GroupIndex::reserve(qsizetype records) {
    m_groupOfRecord.reserve(records);
}

void GroupIndex::append(const QString& group) {
    const auto found = m_numbers.constFind(group);
    if (found != m_numbers.cend()) {
        m_groupOfRecord.push_back(found.value());
        return;
    }
    // The size before the insert is the next number: texts a, b, a are stored as 0, 1, 0.
    const int number = int(m_numbers.size());
    m_numbers.insert(group, number);
    m_groupOfRecord.push_back(number);
}
