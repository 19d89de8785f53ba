/*
 * Turns a category list and a separate list of hidden ids into checkable rows. setRows replaces
 * both inside one model reset; toggle then edits the id list alone. No row stores a flag: data
 * looks the id up in that list at each read, so a toggle only has to announce CheckedRole for the
 * rows concerned.
 */
#include "state/models/lock_category_list_model.h"

LockCategoryListModel::LockCategoryListModel(QObject* parent) : QAbstractListModel(parent) {}

void LockCategoryListModel::setRows(const CategoryList& categories, const QStringList& hiddenIds) {
    const int before = count();
    beginResetModel();
    m_rows.clear();
    for (const auto& category : categories) {
        // Null entries are dropped here, which lets toggle and data dereference a row without
        // testing it.
        if (category)
            m_rows.append(category);
    }
    m_hidden = hiddenIds;
    endResetModel();
    if (count() != before)
        Q_EMIT countChanged();
}

void LockCategoryListModel::toggle(int row) {
    if (row < 0 || row >= count())
        return;
    const QString id = m_rows[row]->id;
    // removeAll returns how many entries it took out, so zero means the id was not hidden yet.
    if (!m_hidden.removeAll(id))
        m_hidden.append(id);
    // A panel may list one id twice; every row of it follows.
    for (int other = 0; other < count(); ++other) {
        if (m_rows[other]->id == id)
            Q_EMIT dataChanged(index(other), index(other), {CheckedRole});
    }
}

int LockCategoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LockCategoryListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryModel& category = *m_rows[index.row()];
    switch (role) {
    case IdRole:
        return category.id;
    case TitleRole:
        return category.title;
    case CheckedRole:
        return m_hidden.contains(category.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> LockCategoryListModel::roleNames() const {
    return {{IdRole, "id"}, {TitleRole, "title"}, {CheckedRole, "checked"}};
}
