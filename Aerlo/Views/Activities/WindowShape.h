#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>
#include <QVariantList>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// Cuts a frameless window to its rounded pieces where no compositor draws transparency, so the corners around
// them show the desktop instead of black squares: again whenever the window changes size or shows, and only to
// whole pixels, since a pixel the edge crosses would show a dark fringe. Where a compositor runs the window keeps
// its full rectangle and its antialiased edges.
class WindowShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // Each piece {x, y, width, height, radius} in the window's coordinates; none keeps the last cut.
    Q_PROPERTY(QVariantList pieces READ pieces WRITE setPieces NOTIFY piecesChanged)
    // Or the pieces are the shown children of `pieceParent` named `pieceName` (each with its "radius"), read
    // where they are before every frame of a Qt Quick window: a list that grows, shrinks or is made anew is cut
    // as it is drawn, whatever a binding saw of it.
    Q_PROPERTY(QQuickItem* pieceParent READ pieceParent WRITE setPieceParent NOTIFY piecesChanged)
    Q_PROPERTY(QString pieceName READ pieceName WRITE setPieceName NOTIFY piecesChanged)

public:
    using QObject::QObject;

    QWindow* window() const { return window_; }
    void setWindow(QWindow* window);
    const QVariantList& pieces() const { return pieces_; }
    void setPieces(const QVariantList& pieces);
    QQuickItem* pieceParent() const { return pieceParent_; }
    void setPieceParent(QQuickItem* parent);
    const QString& pieceName() const { return pieceName_; }
    void setPieceName(const QString& name);

    // The union of the pieces, each a rectangle with corners rounded by its radius.
    static QRegion region(const QVariantList& pieces);

    Q_SIGNAL void windowChanged();
    Q_SIGNAL void piecesChanged();

private:
    // `always`: set the cut even when it is the one set last (the window changed size or showed).
    void apply(bool always = true);
    QVariantList childPieces() const;

    QPointer<QWindow> window_;
    QVariantList pieces_;
    QPointer<QQuickItem> pieceParent_;
    QString pieceName_;
    QRegion applied_;
};

} // namespace aerlo
