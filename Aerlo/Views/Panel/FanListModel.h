#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The fans as a list model keyed by fan id, for the panel's repeated rows and tiles. A new list updates the
// rows of the fans it still holds in place, so their delegates (and a drag under way in one) live as long as
// their fan; only fans that come or go add or remove rows.
class FanListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList fans READ fans WRITE setFans NOTIFY fansChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { fanRole = Qt::UserRole + 1, fanIdRole };

    using QAbstractListModel::QAbstractListModel;

    const QVariantList& fans() const { return fans_; }
    // Each item a map with at least "id".
    void setFans(const QVariantList& fans);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_SIGNAL void fansChanged();
    Q_SIGNAL void countChanged();

private:
    int rowOf(const QVariant& id, int from) const;

    QVariantList fans_;
};

} // namespace aerlo
