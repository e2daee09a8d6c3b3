/*
 * Serves fixed string lists to views as flat, read-only models and hands out one shared model per
 * list.
 */
#include "list_model.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace olv {

NameListModel::NameListModel(const QStringList& items, QObject* parent) : QAbstractListModel(parent), m_items(items) {}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_items.at(index.row());
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

NameListModel* SharedListModel(const QStringList& items)
{
    static QHash<const QStringList*, QPointer<NameListModel>> models;
    // The key is the list's address, not its contents: pass the same long-lived object each time,
    // since the model keeps a reference to it.
    QPointer<NameListModel>& model = models[&items];
    // Null on first use, and again if the model has been deleted with its parent.
    if (!model)
        model = new NameListModel(items, QCoreApplication::instance());
    return model;
}

}  // namespace olv
