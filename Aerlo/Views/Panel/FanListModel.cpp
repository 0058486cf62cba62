/*
 * Holds the fan maps shown by QML views and turns each newly set list into row removals, inserts,
 * moves and updates. setFans() first drops the fans whose id is gone, then walks the new order, so
 * rows above the current one already match. Each structural change to fans_ sits between its begin
 * and end calls, as Qt's models require.
 */
#include "Views/Panel/FanListModel.h"

namespace aerlo {
namespace {

QVariant idOf(const QVariant& fan) { return fan.toMap().value(QStringLiteral("id")); }

} // namespace

int FanListModel::rowOf(const QVariant& id, int from) const {
    for (int row = from; row < fans_.size(); ++row)
        if (idOf(fans_[row]) == id) return row;
    return -1;
}

void FanListModel::setFans(const QVariantList& fans) {
    if (fans == fans_) return;
    const int oldCount = int(fans_.size());

    // Fans that went away.
    for (int row = int(fans_.size()) - 1; row >= 0; --row) {
        // Going from the last row up, a removal shifts only rows already checked.
        const QVariant id = idOf(fans_[row]);
        const bool kept = std::any_of(fans.begin(), fans.end(), [&](const QVariant& fan) { return idOf(fan) == id; });
        if (kept) continue;
        beginRemoveRows({}, row, row);
        fans_.removeAt(row);
        endRemoveRows();
    }
    // Then, in the new order: each kept fan moved into place and updated, each new fan inserted.
    for (int row = 0; row < fans.size(); ++row) {
        // The search starts at this row to leave finished ones alone. From A, B, C to C, A: B was
        // removed, C moves from 1 to 0, and A is then found at 1.
        const int found = rowOf(idOf(fans[row]), row);
        if (found < 0) {
            beginInsertRows({}, row, row);
            fans_.insert(row, fans[row]);
            endInsertRows();
            continue;
        }
        if (found != row) {
            // found is always greater than row here, so the move goes upwards and Qt's destination
            // equals the final index.
            beginMoveRows({}, found, found, {}, row);
            fans_.move(found, row);
            endMoveRows();
        }
        if (fans_[row] != fans[row]) {
            fans_[row] = fans[row];
            Q_EMIT dataChanged(index(row), index(row), {fanRole});
        }
    }
    Q_EMIT fansChanged();
    // Replacing one fan by another changes the list but not its count.
    if (fans_.size() != oldCount) Q_EMIT countChanged();
}

int FanListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fans_.size()); }

QVariant FanListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= fans_.size()) return {};
    if (role == fanRole) return fans_[index.row()];
    if (role == fanIdRole) return idOf(fans_[index.row()]);
    return {};
}

QHash<int, QByteArray> FanListModel::roleNames() const { return {{fanRole, "fan"}, {fanIdRole, "fanId"}}; }

} // namespace aerlo
