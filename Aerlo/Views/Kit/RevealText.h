#pragma once

#include "Views/Kit/RevealMath.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace aerlo {

// Draws a text so that it appears glyph by glyph in reading order as `progress` runs over the range: each glyph
// fades in, rises 4 points into place and sharpens from a blur while it glows in the palette's colour for its
// place in the text (RevealMath.h). From the end of the range on, and always under reduced motion, the text is
// drawn plainly. The item keeps `reveal::padding` points free above and below the text for the lowered and
// glowing glyphs; WritingToolsRevealRenderer.qml places it so the text itself sits where the layout puts it.
// It draws only when something it shows changed: the motion is whoever animates `progress`.
class RevealText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Where the lines break; 0 or less: only at the text's own line breaks.
    Q_PROPERTY(double wrapWidth READ wrapWidth WRITE setWrapWidth NOTIFY wrapWidthChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double rangeStart READ rangeStart WRITE setRangeStart NOTIFY rangeChanged)
    Q_PROPERTY(double rangeEnd READ rangeEnd WRITE setRangeEnd NOTIFY rangeChanged)
    // The glow's colours, first glyph to last; none: the text reveals without glow.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(double band READ band WRITE setBand NOTIFY bandChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    // The four colours callers pass as `colors`.
    Q_PROPERTY(QVariantList revealPalette READ revealPalette CONSTANT)
    // The laid-out text's own size, without the padding, told only when it moves: a layout that sets the
    // width and reads this size back would otherwise be told again from within its own pass (a binding loop).
    Q_PROPERTY(double textWidth READ textWidth NOTIFY textSizeChanged)
    Q_PROPERTY(double textHeight READ textHeight NOTIFY textSizeChanged)
    Q_PROPERTY(int sliceCount READ sliceCount NOTIFY layoutChanged)
    // Glyphs drawn at the present progress, and whether the text is drawn plainly.
    Q_PROPERTY(int shownSlices READ shownSlices NOTIFY lookChanged)
    Q_PROPERTY(bool isPlain READ isPlain NOTIFY lookChanged)

public:
    explicit RevealText(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(double width);
    double progress() const { return progress_; }
    void setProgress(double progress);
    double rangeStart() const { return rangeStart_; }
    void setRangeStart(double start);
    double rangeEnd() const { return rangeEnd_; }
    void setRangeEnd(double end);
    QVariantList colors() const;
    void setColors(const QVariantList& colors);
    double band() const { return band_; }
    void setBand(double band);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    QVariantList revealPalette() const;
    double textWidth() const { return textSize_.width(); }
    double textHeight() const { return textSize_.height(); }
    int sliceCount() const { return int(slices_.size()); }
    int shownSlices() const;
    bool isPlain() const;

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void wrapWidthChanged();
    void progressChanged();
    void rangeChanged();
    void colorsChanged();
    void bandChanged();
    void reduceMotionChanged();
    void layoutChanged();
    void textSizeChanged();
    void lookChanged();

private:
    // One glyph of the laid-out text, where the layout put it (origin at the text's top left).
    struct Slice {
        int run;
        quint32 glyph;
        QPointF position;
    };

    double localProgress() const;
    void relayout();
    void lookMoved();
    void drawPlain(QPainter* painter, const QPointF& origin) const;
    QGlyphRun glyphRun(const Slice& slice, const QPointF& at) const;
    // The glyph drawn in `colour` into a picture with room for a blur of `blur` points, and where it goes.
    QImage glyphPicture(const Slice& slice, const QColor& colour, double blur, double scale, QPointF& topLeft) const;

    QString text_;
    QFont font_;
    QColor color_{Qt::black};
    double wrapWidth_ = 0;
    double progress_ = 1;
    double rangeStart_ = 0;
    double rangeEnd_ = 1;
    std::vector<QColor> colors_;
    double band_ = 0.22;
    bool reduceMotion_ = false;

    std::vector<QGlyphRun> runs_;
    std::vector<Slice> slices_;
    QSizeF textSize_;
    int shown_ = 0;
    bool plain_ = true;
};

} // namespace aerlo
