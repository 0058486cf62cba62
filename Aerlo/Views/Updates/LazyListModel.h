#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace aerlo {

// A list model whose cells are made when a view asks for them: a view makes only the rows on screen, so the
// rest of a long list is never converted to text for it, nor handed to the script engine. Its rows never
// change: new content is a new model, and a view given it is made anew, so no view already on screen is
// refilled at once. Only the wording of the same rows may change (a translation), told by `reword`.
class LazyListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The value of `row` under the role at `role` in the role list; an invalid value reads as undefined.
    using Cell = std::function<QVariant(int row, int role)>;

    LazyListModel(QList<QByteArray> roles, int count, Cell cell, QObject* parent = nullptr);

    int count() const { return count_; }
    // No rows any more, for a view that still shows them; then the model goes once the event loop turns. What
    // `cell` reads from may change from now on.
    void retire();
    // The same rows in other words: the views shown read their cells again.
    void reword();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_SIGNAL void countChanged();

private:
    QList<QByteArray> roles_;
    int count_;
    Cell cell_;
};

} // namespace aerlo
