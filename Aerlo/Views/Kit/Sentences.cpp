#include "Views/Kit/Sentences.h"

#include <QList>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace aerlo::sentences {

namespace {

// Hangul is as wide, but Korean parts its sentences with a blank.
bool isFullWidth(char32_t character) {
    const auto width = UEastAsianWidth(u_getIntPropertyValue(UChar32(character), UCHAR_EAST_ASIAN_WIDTH));
    UErrorCode error = U_ZERO_ERROR;
    const bool hangul = uscript_getScript(UChar32(character), &error) == USCRIPT_HANGUL && U_SUCCESS(error);
    return (width == U_EA_WIDE || width == U_EA_FULLWIDTH) && !hangul;
}

} // namespace

QString joined(const QString& first, const QString& second) {
    const auto characters = QStringView(first).right(2).toUcs4(); // the last character, if a surrogate pair too
    const bool blank = characters.isEmpty() || !isFullWidth(characters.back());
    return blank ? first + QLatin1Char(' ') + second : first + second;
}

} // namespace aerlo::sentences
