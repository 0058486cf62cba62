/*
 * Turns a shortcut held as a key sequence, portable text or standard key number into the desktop's
 * own wording.
 */
#include "Views/Kit/KitLogic.h"

#include <QKeySequence>

namespace aerlo {

QString KitLogic::shortcutText(const QVariant& shortcut) const {
    QKeySequence sequence;
    // The type checks come before the number check because a string variant also reports that it
    // can convert to int.
    if (shortcut.typeId() == QMetaType::QKeySequence)
        sequence = shortcut.value<QKeySequence>();
    else if (shortcut.typeId() == QMetaType::QString)
        sequence = QKeySequence::fromString(shortcut.toString(), QKeySequence::PortableText);
    else if (shortcut.canConvert<int>() && shortcut.toInt() > 0)
        sequence = QKeySequence(QKeySequence::StandardKey(shortcut.toInt()));
    return sequence.toString(QKeySequence::NativeText);
}

} // namespace aerlo
