/*
 * Narrows the subclass's candidate rows by a search text, comparing keys, so a text that differs
 * only in case is announced without choosing the rows again.
 */
#include "state/models/searchable_list_model.h"

void SearchableListModel::setSearchText(const QString& text) {
    if (text == m_searchText)
        return;
    QByteArray needle = TitleIndex::key(text);
    const bool sameRows = needle == m_needle;
    m_searchText = text;
    m_needle = std::move(needle);
    Q_EMIT searchTextChanged();
    if (!sameRows)
        refilter();
}

QList<int> SearchableListModel::visibleRecords() {
    return m_titles.filter(m_needle, candidateRecords());
}
