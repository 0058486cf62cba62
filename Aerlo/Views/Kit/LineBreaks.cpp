/*
 * Splits a text into words with ICU's word iterator and rebuilds it, putting joiners inside the
 * words that hold Han, Hiragana or Katakana. The KitLogic method passes in the name of the default
 * QLocale, and the free function takes the locale as an argument.
 */
#include "Views/Kit/LineBreaks.h"

#include "Views/Kit/KitLogic.h"

#include <QLocale>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uscript.h>

namespace aerlo {

namespace lineBreaks {

namespace {
constexpr char16_t wordJoiner = 0x2060;

bool breaksAnywhere(UChar32 character) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &error);
    return U_SUCCESS(error) && (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA);
}
} // namespace

QString keepingWordsTogether(const QString& text, const std::string& locale) {
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale(locale.c_str()), error));
    // Without a usable iterator the text comes back unchanged.
    if (U_FAILURE(error) || !words) return text;
    words->setText(source);
    QString joined;
    // One joiner at most follows each character, so twice the length is enough.
    joined.reserve(text.size() * 2);
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        bool join = false;
        // One matching character is enough to join the whole segment. Stepping by code point keeps
        // surrogate pairs whole.
        for (int32_t i = start; i < end && !join; i = source.moveIndex32(i, 1)) join = breaksAnywhere(source.char32At(i));
        for (int32_t i = start; i < end;) {
            const int32_t next = source.moveIndex32(i, 1);
            joined.append(QStringView(reinterpret_cast<const char16_t*>(source.getBuffer()) + i, next - i));
            // The last character gets no joiner, so the line can still break between words: a word
            // of two characters gains one joiner.
            if (join && next < end) joined.append(QChar(wordJoiner));
            i = next;
        }
    }
    return joined;
}

} // namespace lineBreaks

QString KitLogic::keepingWordsTogether(const QString& text) const {
    return lineBreaks::keepingWordsTogether(text, QLocale().name().toStdString());
}

} // namespace aerlo
