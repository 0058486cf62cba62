/*
 * Puts word joiners into the text of a watched object. Both setters call follow(), which moves the
 * change connection to the current target and runs keep() at once for the text already there.
 * Later change signals run keep() again.
 */
#include "Views/Paragraphs/WholeWords.h"

#include "Views/Paragraphs/LineBreaks.h"

#include <QLocale>
#include <QMetaMethod>
#include <QMetaProperty>

namespace aerlo {

void WholeWords::setTarget(QObject* target) {
    if (target == target_) return;
    target_ = target;
    follow();
    emit targetChanged();
}

void WholeWords::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    follow();
    emit activeChanged();
}

void WholeWords::follow() {
    disconnect(watch_);
    written_.clear();
    if (!target_ || !active_) return;
    const QMetaProperty text = target_->metaObject()->property(target_->metaObject()->indexOfProperty("text"));
    if (!text.hasNotifySignal()) return;
    watch_ = connect(target_, text.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("keep()")));
    keep();
}

void WholeWords::keep() {
    const QString shown = target_->property("text").toString();
    if (shown == written_) return;
    // Stored before the write, since setProperty can signal a change that re-enters keep(), which
    // must then find the same text and stop.
    written_ = lineBreaks::keepingWordsTogether(shown, QLocale().name().toStdString());
    if (written_ != shown) target_->setProperty("text", written_);
}

} // namespace aerlo
