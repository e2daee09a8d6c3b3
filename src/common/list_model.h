// One read-only list model per distinct name list, shared by every list box
// that shows it in every window: the texts stay in their fixed table, and a
// list box given the model copies none of them.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace olv {

class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // `items` must outlive the model (the name lists are fixed tables).
    explicit NameListModel(const QStringList& items, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const QStringList& m_items;
};

// The model of a fixed name list, made once and kept for the program's life.
NameListModel* SharedListModel(const QStringList& items);

}  // namespace olv
