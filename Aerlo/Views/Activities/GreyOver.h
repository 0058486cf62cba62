#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// Takes the colour out of whatever was drawn beneath it within its bounds, for the software renderer, which
// runs no shader: it reads back the pixels its painter has drawn so far and writes them again in grey, alpha
// kept. Drawn inside a layer of the content alone (and last in it), it greys that content and not what lies
// behind the layer. Under a GPU scene graph it draws nothing.
class GreyOver : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GreyOver(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};

// The picture in grey (by luminance, alpha kept), as GreyOver draws it.
QImage greyed(const QImage& picture);

} // namespace aerlo
