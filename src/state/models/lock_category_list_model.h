#pragma once

#include "data/records/category_model.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rows of a hidden-category list: one per category, checked while it is hidden. The hidden
// ids keep the order they were hidden in; ids that match no row stay as they are.
class LockCategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the hidden-category list's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, CheckedRole };
    Q_ENUM(Role)

    explicit LockCategoryListModel(QObject* parent = nullptr);

    void setRows(const CategoryList& categories, const QStringList& hiddenIds);
    // Hides a shown row's category (after the ones hidden before) or shows a hidden one again.
    void toggle(int row);
    QStringList hiddenIds() const { return m_hidden; }

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    CategoryList m_rows;
    QStringList m_hidden;
};
