/*
 * Lays a text out once into glyph runs and single-glyph slices, then paints these according to the
 * progress. Changes to text, font or wrap width go through relayout, which rebuilds both lists and
 * the text size; changes to progress, range, band or reduced motion only go through lookMoved,
 * which decides between plain and glyph-by-glyph drawing and asks for a repaint. The two colour
 * properties need no more than a repaint. Painting reads the state left by these steps and changes
 * none of it.
 */
#include "Views/Kit/RevealText.h"

#include "Views/Kit/GlyphBlur.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

QColor toColour(const reveal::Rgb& rgb) {
    return QColor::fromRgbF(float(rgb.red), float(rgb.green), float(rgb.blue));
}

// Converted to RGB first, since a QColor may be held in another colour model.
reveal::Rgb toRgb(const QColor& colour) {
    const QColor srgb = colour.toRgb();
    return {srgb.redF(), srgb.greenF(), srgb.blueF()};
}

} // namespace

RevealText::RevealText(QQuickItem* parent) : QQuickPaintedItem(parent) {
    for (const auto& rgb : reveal::palette())
        colors_.push_back(toColour(rgb));
    setAntialiasing(true);
    relayout();
}

void RevealText::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    relayout();
    emit textChanged();
}

void RevealText::setFont(const QFont& font) {
    if (font == font_)
        return;
    font_ = font;
    relayout();
    emit fontChanged();
}

void RevealText::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
    emit colorChanged();
}

void RevealText::setWrapWidth(double width) {
    if (width == wrapWidth_)
        return;
    wrapWidth_ = width;
    relayout();
    emit wrapWidthChanged();
}

void RevealText::setProgress(double progress) {
    if (progress == progress_)
        return;
    progress_ = progress;
    lookMoved();
    emit progressChanged();
}

void RevealText::setRangeStart(double start) {
    if (start == rangeStart_)
        return;
    rangeStart_ = start;
    lookMoved();
    emit rangeChanged();
}

void RevealText::setRangeEnd(double end) {
    if (end == rangeEnd_)
        return;
    rangeEnd_ = end;
    lookMoved();
    emit rangeChanged();
}

QVariantList RevealText::colors() const {
    QVariantList list;
    for (const auto& colour : colors_)
        list.append(colour);
    return list;
}

// Entries that don't convert to a valid colour are dropped before the comparison, so a list that
// differs only in those sends no signal. An empty result is kept and turns the glow off.
void RevealText::setColors(const QVariantList& colors) {
    std::vector<QColor> next;
    for (const auto& value : colors) {
        const auto colour = value.value<QColor>();
        if (colour.isValid())
            next.push_back(colour);
    }
    if (next == colors_)
        return;
    colors_ = std::move(next);
    update();
    emit colorsChanged();
}

void RevealText::setBand(double band) {
    if (band == band_)
        return;
    band_ = band;
    lookMoved();
    emit bandChanged();
}

void RevealText::setReduceMotion(bool reduce) {
    if (reduce == reduceMotion_)
        return;
    reduceMotion_ = reduce;
    lookMoved();
    emit reduceMotionChanged();
}

QVariantList RevealText::revealPalette() const {
    QVariantList list;
    for (const auto& rgb : reveal::palette())
        list.append(toColour(rgb));
    return list;
}

// Runs past 1 once the progress is beyond the range; a progress that is not a number gives 1 and
// so shows the text plainly.
double RevealText::localProgress() const {
    return reveal::localProgress(progress_, rangeStart_, rangeEnd_);
}

bool RevealText::isPlain() const {
    return plain_;
}

int RevealText::shownSlices() const {
    return shown_;
}

// Works out afresh whether the text is plain and how many glyphs show. With ten glyphs, a band of
// 0.22 and t = 0.5 the front stands at 0.61, so the glyphs at 0 to 0.6 count and seven are shown.
// At t = 1 each glyph is fully revealed, so the change to plain drawing causes no jump.
void RevealText::lookMoved() {
    const double t = localProgress();
    const bool plain = reduceMotion_ || t >= 1;
    int shown = 0;
    if (plain) {
        shown = int(slices_.size());
    } else {
        const int count = int(slices_.size());
        for (int i = 0; i < count; ++i)
            if (reveal::sliceLook(t, i, count, band_).opacity > 0)
                ++shown;
    }
    // The glyphs' looks can change while their number stays the same, so this decides about the
    // signal, while a text that isn't plain is repainted either way.
    const bool moved = plain != plain_ || shown != shown_;
    plain_ = plain;
    shown_ = shown;
    // A plain text stays as it is drawn while the progress runs on past its range.
    if (!(plain && !moved))
        update();
    if (moved)
        emit lookChanged();
}

// Rebuilds the runs and slices together, because each slice refers to its run by index. The layout
// object is local: what painting needs later is copied out of it before it goes.
void RevealText::relayout() {
    runs_.clear();
    slices_.clear();
    // The text's own line breaks count, as in any label.
    QTextLayout layout(QString(text_).replace(QLatin1Char('\n'), QChar::LineSeparator), font_);
    QTextOption option;
    // Words are broken inside only when they don't fit a line on their own.
    option.setWrapMode(wrapWidth_ > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    double widest = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Without a width the line is as long as the text: a line is laid out only once given one.
        line.setLineWidth(wrapWidth_ > 0 ? wrapWidth_ : std::numeric_limits<float>::max() / 4);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    for (int l = 0; l < layout.lineCount(); ++l) {
        for (const QGlyphRun& run : layout.lineAt(l).glyphRuns()) {
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            runs_.push_back(run);
            // The run was appended just before, so its index is the list's size less one.
            for (qsizetype g = 0; g < indexes.size(); ++g)
                slices_.push_back({int(runs_.size()) - 1, indexes[g], positions[g]});
        }
    }
    const QSizeF size(std::ceil(widest), std::ceil(y));
    // No count is ever -1, so lookMoved sees a change and sends lookChanged even if the new text
    // has as many glyphs as the old.
    shown_ = -1;
    lookMoved();
    update();
    emit layoutChanged();
    // The size is stored before its signal goes out, so a handler reads the new one.
    if (size != textSize_) {
        textSize_ = size;
        emit textSizeChanged();
    }
}

QGlyphRun RevealText::glyphRun(const Slice& slice, const QPointF& at) const {
    QGlyphRun run;
    run.setRawFont(runs_[std::size_t(slice.run)].rawFont());
    run.setGlyphIndexes({slice.glyph});
    run.setPositions({at});
    return run;
}

void RevealText::drawPlain(QPainter* painter, const QPointF& origin) const {
    painter->setPen(color_);
    for (const auto& run : runs_)
        painter->drawGlyphRun(origin, run);
}

// The blur spreads beyond the glyph's bounds, so the picture gets a margin of three times its
// radius plus one point: a blur of 2.5 gives ceil(7.5) + 1 = 9 points on each side. The result is
// in device pixels, while topLeft is in points relative to the text's origin.
QImage RevealText::glyphPicture(const Slice& slice, const QColor& colour, double blur, double scale,
                                QPointF& topLeft) const {
    const QGlyphRun& run = runs_[std::size_t(slice.run)];
    const QRectF glyphBounds = run.rawFont().boundingRect(slice.glyph).translated(slice.position);
    const double margin = std::ceil(3 * blur) + 1;
    const QRectF area = glyphBounds.adjusted(-margin, -margin, margin, margin);
    // Rounded down to whole points; the size below is measured from this corner, so the part cut
    // off on the left is added back.
    topLeft = QPointF(std::floor(area.left()), std::floor(area.top()));
    const QSize pixels(int(std::ceil((area.right() - topLeft.x()) * scale)),
                       int(std::ceil((area.bottom() - topLeft.y()) * scale)));
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the blur works on the image's pixels.
        QPainter glyphPainter(&picture);
        glyphPainter.setRenderHint(QPainter::Antialiasing);
        glyphPainter.scale(scale, scale);
        glyphPainter.setPen(colour);
        glyphPainter.drawGlyphRun(-topLeft, glyphRun(slice, slice.position));
    }
    blurInPlace(picture, blur * scale);
    // Set only after drawing, as the painter was already scaled by hand; from here on the picture
    // is drawn at its size in points.
    picture.setDevicePixelRatio(scale);
    return picture;
}

void RevealText::paint(QPainter* painter) {
    const QPointF origin(0, reveal::padding);
    if (plain_) {
        drawPlain(painter, origin);
        return;
    }
    const double t = localProgress();
    // Pictures are made at the device's pixel density so that they stay sharp on scaled screens.
    const double scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int count = int(slices_.size());
    std::vector<reveal::Rgb> palette;
    for (const auto& colour : colors_)
        palette.push_back(toRgb(colour));
    for (int i = 0; i < count; ++i) {
        const Slice& slice = slices_[std::size_t(i)];
        const auto look = reveal::sliceLook(t, i, count, band_);
        if (look.opacity <= 0)
            continue;
        const QPointF drop(0, look.drop);
        painter->save();
        painter->setOpacity(look.opacity);
        // The blur is 5 * (1 - f), so a glyph more than 95 % revealed skips the picture and is
        // drawn directly.
        if (look.blur >= 0.25) {
            QPointF topLeft;
            const QImage picture = glyphPicture(slice, color_, look.blur, scale, topLeft);
            painter->drawImage(origin + topLeft + drop, picture);
        } else {
            painter->setPen(color_);
            painter->drawGlyphRun(origin + drop, glyphRun(slice, slice.position));
        }
        // Ends the glyph's own opacity here, so that the glow is drawn with its strength alone.
        painter->restore();
        if (look.glow > 0 && !palette.empty()) {
            QColor glow = toColour(reveal::colourAt(palette, look.position));
            // A translucent text gets an equally translucent glow.
            glow.setAlphaF(color_.alphaF());
            QPointF topLeft;
            const QImage picture = glyphPicture(slice, glow, look.glowBlur, scale, topLeft);
            painter->save();
            // Adds the glow's light to the glyph beneath instead of covering it.
            painter->setCompositionMode(QPainter::CompositionMode_Plus);
            painter->setOpacity(look.glow);
            painter->drawImage(origin + topLeft + drop, picture);
            painter->restore();
        }
    }
}

} // namespace aerlo
