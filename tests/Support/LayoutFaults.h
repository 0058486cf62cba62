#pragma once

// Texts a reader cannot read whole once a window's layout has settled: drawn past the box that holds them, under
// a control beside them, into a list or other text laid beside or below them, or broken inside a word. Walks the
// rendered item tree; what the user cannot see (items hidden or transparent, a text scrolled out of its list) is
// left out, and so is what is cut on purpose (an elided text, the part of a text a scrolling list clips).

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTest>
#include <Qt>
#include <algorithm>
#include <vector>

namespace aerlo::testing {

namespace layoutFaults {

struct Shown {
    QQuickItem* item;
    QRectF clip;       // in the scene: what its clipping ancestors and the window let through
    QQuickItem* layer; // the popup it is drawn in, or the window's content
};

inline QRectF sceneRect(QQuickItem* item, const QRectF& local) { return item->mapRectToScene(local); }
inline QRectF sceneRect(QQuickItem* item) { return sceneRect(item, QRectF(0, 0, item->width(), item->height())); }

// A control the user works (buttons, switches, menus, sliders), not a container of other things.
inline bool isControl(QQuickItem* item) {
    for (const char* kind : {"QQuickAbstractButton", "QQuickComboBox", "QQuickSlider", "QQuickRangeSlider",
                             "QQuickSpinBox", "QQuickDial", "QQuickTextField"})
        if (item->inherits(kind)) return true;
    return false;
}

inline void collect(QQuickItem* item, QRectF clip, QQuickItem* layer, std::vector<Shown>& out) {
    if (!item->isVisible() || item->opacity() == 0) return;
    if (item->inherits("QQuickPopupItem")) layer = item;
    out.push_back({item, clip, layer});
    if (item->clip()) clip = sceneRect(item).intersected(clip);
    for (auto* child : item->childItems()) collect(child, clip, layer, out);
}

inline bool isAncestor(QQuickItem* ancestor, QQuickItem* item) {
    for (auto* up = item->parentItem(); up; up = up->parentItem())
        if (up == ancestor) return true;
    return false;
}

// An icon's glyph, drawn from the icon font's private-use characters, is no text to read.
inline bool isGlyph(const QString& text) {
    for (const QChar c : text)
        if (c.category() != QChar::Other_PrivateUse && !c.isSurrogate()) return false;
    return true;
}

inline bool isPlainText(QQuickItem* text) {
    const int format = text->property("textFormat").toInt();
    if (format == Qt::PlainText) return true;
    return format == Qt::AutoText && !Qt::mightBeRichText(text->property("text").toString());
}

// Where the text draws its lines, in its own coordinates.
inline QRectF drawnRect(QQuickItem* text) {
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const int alignment = text->property("horizontalAlignment").toInt() | text->property("verticalAlignment").toInt();
    qreal x = 0, y = 0;
    if (alignment & Qt::AlignHCenter) x = (text->width() - width) / 2;
    else if (alignment & Qt::AlignRight) x = text->width() - width;
    if (alignment & Qt::AlignVCenter) y = (text->height() - height) / 2;
    else if (alignment & Qt::AlignBottom) y = text->height() - height;
    return QRectF(x, y, width, height);
}

// The widest run of the text that has no place to break a line: wider than the line, it is broken inside.
inline qreal widestUnbreakable(QQuickItem* text) {
    const QString shown = text->property("text").toString();
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shown);
    qreal widest = 0;
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary())
        widest = std::max(widest, metrics.horizontalAdvance(shown.mid(start, end - start).trimmed()));
    return widest;
}

inline QString describe(QQuickItem* item) {
    const QString text = item->property("text").toString().replace('\n', ' ');
    const QString name = item->objectName().isEmpty() ? QString() : item->objectName() + " ";
    return name + '"' + (text.size() > 50 ? text.left(49) + QChar(0x2026) : text) + '"';
}

inline QString itemName(QQuickItem* item) {
    if (!item->objectName().isEmpty()) return item->objectName();
    return QString::fromLatin1(item->metaObject()->className()).section("_QML", 0, 0);
}

inline QString controlName(QQuickItem* control) {
    const QString label = control->property("text").toString();
    if (control->objectName().isEmpty() && !label.isEmpty()) return '"' + label + '"';
    return itemName(control);
}

inline bool isReadable(QQuickItem* item) {
    if (!item->inherits("QQuickText")) return false;
    const QString shown = item->property("text").toString().trimmed();
    return !shown.isEmpty() && !isGlyph(shown);
}

// What a text must not run into: a list, or an item with a text of its own to read. Controls are left to the
// check for texts under a control.
inline bool holdsContent(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() == 0 || isControl(item)) return false;
    if (item->inherits("QQuickFlickable") || isReadable(item)) return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), holdsContent);
}

// A layer over the whole of its parent (a dimmed question over a sheet, the popups' layer over the window) covers
// what lies beside it on purpose.
inline bool coversParent(QQuickItem* item) {
    return sceneRect(item).adjusted(-1, -1, 1, 1).contains(sceneRect(item->parentItem()));
}

// The first item beside the text's own branch, under one of its ancestors within its popup or below `top`, that
// holds content where the text is seen, and by how much.
inline std::pair<QQuickItem*, QRectF> contentRunInto(QQuickItem* text, const QRectF& seen, QQuickItem* top) {
    for (QQuickItem* own = text; own != top && own->parentItem() && !own->inherits("QQuickPopupItem");
         own = own->parentItem()) {
        if (coversParent(own)) continue;
        for (auto* beside : own->parentItem()->childItems()) {
            if (beside == own || beside->inherits("QQuickOverlay") || !holdsContent(beside) || coversParent(beside))
                continue;
            const QRectF overlap = seen.intersected(sceneRect(beside));
            if (overlap.width() > 2 && overlap.height() > 2) return {beside, overlap};
        }
    }
    return {nullptr, {}};
}

} // namespace layoutFaults

// One line per fault: which text, what is wrong, by how many pixels.
inline QStringList layoutFaultsIn(QQuickWindow& window) {
    using namespace layoutFaults;
    // From the root, so the popups' overlay is walked too.
    QQuickItem* root = window.contentItem();
    while (root->parentItem()) root = root->parentItem();
    std::vector<Shown> shown;
    collect(root, QRectF(0, 0, window.width(), window.height()), root, shown);
    std::vector<std::pair<const Shown*, QRectF>> controls;
    for (const auto& entry : shown)
        if (isControl(entry.item))
            if (const QRectF seen = sceneRect(entry.item).intersected(entry.clip); !seen.isEmpty())
                controls.emplace_back(&entry, seen);

    QStringList faults;
    for (const auto& entry : shown) {
        QQuickItem* text = entry.item;
        if (!text->inherits("QQuickText")) continue;
        if (!isReadable(text)) continue;
        const QRectF drawn = sceneRect(text, drawnRect(text));
        const QRectF seen = drawn.intersected(entry.clip);
        // Scrolled out of sight, or laid out with no room at all.
        if (text->width() <= 0 || seen.isEmpty()) continue;
        const bool elided = text->property("elide").toInt() != Qt::ElideNone;

        // Past an edge: the text's own box, or any ancestor with a width, up to the list that scrolls it.
        if (!elided) {
            for (auto* up = text->parentItem(); up; up = up->parentItem()) {
                if (up->width() <= 0) continue;
                const QRectF box = sceneRect(up);
                const qreal past = std::max(drawn.right() - box.right(), box.left() - drawn.left());
                if (past > 1) {
                    faults << QStringLiteral("%1 runs %2 px past the edge of %3")
                                  .arg(describe(text))
                                  .arg(past, 0, 'f', 0)
                                  .arg(itemName(up));
                    break;
                }
                if (up->inherits("QQuickFlickable") || up->inherits("QQuickPopupItem")) break;
            }
        }

        // Under a control that is not its own label's.
        for (const auto& [control, controlSeen] : controls) {
            if (control->layer != entry.layer || isAncestor(control->item, text)) continue;
            const QRectF overlap = seen.intersected(controlSeen);
            if (overlap.width() > 2 && overlap.height() > 2)
                faults << QStringLiteral("%1 runs under %2 (%3 x %4 px)")
                              .arg(describe(text), controlName(control->item))
                              .arg(overlap.width(), 0, 'f', 0)
                              .arg(overlap.height(), 0, 'f', 0);
        }

        // Into what is laid beside or below it, in the same window or popup: a text grown past the room its
        // layout gave it.
        if (const auto [beside, overlap] = contentRunInto(text, seen, window.contentItem()); beside)
            faults << QStringLiteral("%1 runs into %2 (%3 x %4 px)")
                          .arg(describe(text), itemName(beside))
                          .arg(overlap.width(), 0, 'f', 0)
                          .arg(overlap.height(), 0, 'f', 0);

        // Broken inside a word: a run with no place to break wider than the line that wraps it.
        if (!elided && text->property("wrapMode").toInt() != 0 && text->property("lineCount").toInt() > 1 &&
            isPlainText(text)) {
            const qreal widest = widestUnbreakable(text);
            if (widest > text->width() + 1)
                faults << QStringLiteral("%1 is broken inside a word (%2 px wide, the word %3 px)")
                              .arg(describe(text))
                              .arg(text->width(), 0, 'f', 0)
                              .arg(widest, 0, 'f', 0);
        }
    }
    return faults;
}

// Fails the running test, naming the picture and each fault, when a text of the window cannot be read whole; given
// `collected`, adds the faults there instead, for a walk that reports them all at its end (a failed test's
// AERLO_TRY_ waits give up at once).
inline void verifyLaidOut(QQuickWindow& window, const QString& picture, QStringList* collected = nullptr) {
    const QStringList faults = layoutFaultsIn(window);
    if (collected) {
        for (const auto& fault : faults) *collected << picture + ": " + fault;
        return;
    }
    QTest::qVerify(faults.isEmpty(), "layoutFaultsIn(window).isEmpty()",
                   qPrintable(picture + ":\n    " + faults.join(QStringLiteral("\n    "))), __FILE__, __LINE__);
}

} // namespace aerlo::testing
