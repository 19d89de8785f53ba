#pragma once

#include "data/records/category_model.h"
#include "state/models/searchable_list_model.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

// The category rows of one kind, in the order the feeder gives (stored order applied, locked
// categories left out), narrowed by the category search text. Each row shows how many items the
// category holds, as counted by the feeder.
class CategoryListModel : public SearchableListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Category lists are fed by their screen's controller")
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, CountRole };
    Q_ENUM(Role)

    explicit CategoryListModel(QObject* parent = nullptr);

    // Counts are looked up by category id; a category missing from them counts 0.
    void setRecords(const CategoryList& records, const QHash<QString, int>& counts = {});
    // Repaints only the rows whose count differs.
    void setCounts(const QHash<QString, int>& counts);
    std::shared_ptr<CategoryModel> recordAt(int row) const { return recordIn(m_records, row); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    qsizetype recordCount() const override { return m_records.size(); }
    QString recordId(int record) const override { return m_records[record]->id; }
    QList<int> candidateRecords() override;

private:
    CategoryList m_records;
    QList<int> m_counts; // per record
};
