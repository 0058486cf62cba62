/*
 * Greys what the software renderer has already painted beneath an item. GreyOver hands the scene
 * graph a GreyNode of its own size, and the node's render() copies the pixels under it from the
 * painter's device, passes them through greyed() and writes them back in place. Since it reads
 * what is there at that moment, it affects only what was painted before it.
 */
#include "GreyOver.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace aerlo {
namespace {

class GreyNode final : public QSGRenderNode {
public:
    explicit GreyNode(QQuickWindow* window) : window_(window) {}
    QSizeF size;

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
        // The early returns all come before save(), so the painter's saved states stay balanced.
        if (painter == nullptr || painter->device() == nullptr) return;
        // The item's bounds are mapped to the device and rounded outwards, so partly covered edge
        // pixels are included.
        const QRect area = painter->combinedTransform().mapRect(QRectF(QPointF(), size)).toAlignedRect();
        QPaintDevice* device = painter->device();
        const QRect taken = area & QRect(0, 0, device->width(), device->height());
        QImage drawn;
        if (device->devType() == QInternal::Image) drawn = static_cast<QImage*>(device)->copy(taken);
        else if (device->devType() == QInternal::Pixmap) drawn = static_cast<QPixmap*>(device)->copy(taken).toImage();
        if (drawn.isNull()) return;
        painter->save();
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) painter->setClipRegion(*clip);
        // `taken` is already in device coordinates, so the item's transform must not be applied a
        // second time.
        painter->setViewTransformEnabled(false);
        painter->resetTransform();
        painter->setOpacity(1);
        // Source replaces the pixels instead of blending; otherwise the colour would show through
        // wherever the picture is translucent.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(taken.topLeft(), greyed(drawn));
        painter->restore();
    }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return QRectF(QPointF(), size); }

private:
    QQuickWindow* window_;
};

} // namespace

// Without this flag the scene graph would not call updatePaintNode.
GreyOver::GreyOver(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

QSGNode* GreyOver::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (window() == nullptr || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        // Returning null leaves the old node to this function, so it is deleted here.
        delete old;
        return nullptr;
    }
    // The cast holds because this function returns only a GreyNode or null.
    auto* node = static_cast<GreyNode*>(old);
    if (node == nullptr) node = new GreyNode(window());
    node->size = size();
    // Asks for a repaint even when the size is unchanged, as the content beneath may differ.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

QImage greyed(const QImage& picture) {
    // scanLine detaches the image, so the caller's picture stays unchanged even if the conversion
    // shares its data.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            // Rec. 601 luma on premultiplied values stays premultiplied.
            const int luma = (qRed(pixel) * 77 + qGreen(pixel) * 150 + qBlue(pixel) * 29) >> 8;
            // The weights sum to 256, so the shift by 8 keeps white at 255, while pure red gives
            // 255 · 77 >> 8 = 76. Being an average, the luma never exceeds the alpha, as
            // premultiplied pixels require.
            line[x] = qRgba(luma, luma, luma, qAlpha(pixel));
        }
    }
    return grey;
}

} // namespace aerlo
