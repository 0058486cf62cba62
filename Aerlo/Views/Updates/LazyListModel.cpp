/*
 * Serves rows by calling a stored function for each cell a view asks for, keeping just the role
 * names, a row count and that function.
 */
#include "Views/Updates/LazyListModel.h"

namespace aerlo {

LazyListModel::LazyListModel(QList<QByteArray> roles, int count, Cell cell, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)), count_(count), cell_(std::move(cell)) {}

void LazyListModel::retire() {
    beginResetModel();
    // Count and function go together inside the reset, so a view that reads again finds no rows.
    count_ = 0;
    cell_ = nullptr;
    endResetModel();
    Q_EMIT countChanged();
    deleteLater();
}

void LazyListModel::reword() {
    // With no rows, count_ - 1 would be -1 and name no valid index.
    if (count_ > 0) Q_EMIT dataChanged(index(0), index(count_ - 1));
}

int LazyListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant LazyListModel::data(const QModelIndex& index, int role) const {
    const int key = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count_ || key < 0 || key >= roles_.size() || !cell_) return {};
    return cell_(index.row(), key);
}

QHash<int, QByteArray> LazyListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + int(i), roles_[i]);
    return names;
}

} // namespace aerlo
