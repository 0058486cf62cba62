// Where the lines of a text may break, in the running language.
#include "Views/Kit/KitLogic.h"
#include "Views/Paragraphs/LineBreaks.h"

#include <QLocale>

namespace aerlo {

qreal KitLogic::widestWord(const QString& text, const QFont& font) const { return lineBreaks::widestWord(text, font); }

QString KitLogic::keepingWordsTogether(const QString& text) const {
    return lineBreaks::keepingWordsTogether(text, QLocale().name().toStdString());
}

} // namespace aerlo
