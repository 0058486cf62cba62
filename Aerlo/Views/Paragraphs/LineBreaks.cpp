#include "Views/Paragraphs/LineBreaks.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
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

// Katakana letters and the long-vowel mark, not the middle dot that parts the words of a compound.
bool isKatakanaLetter(UChar32 character) {
    return (character >= 0x30A1 && character <= 0x30FA) || (character >= 0x30FC && character <= 0x30FF) ||
           (character >= 0x31F0 && character <= 0x31FF) || (character >= 0xFF66 && character <= 0xFF9F);
}
} // namespace

QString keepingWordsTogether(const QString& text, const std::string& locale) {
    // Most texts hold nothing from U+2E80 on, where these scripts start: they need no dictionary.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; })) return text;
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale(locale.c_str()), error));
    if (U_FAILURE(error) || !words) return text;
    words->setText(source);
    QString joined;
    joined.reserve(text.size() * 2);
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        bool join = false;
        for (int32_t i = start; i < end && !join; i = source.moveIndex32(i, 1)) join = breaksAnywhere(source.char32At(i));
        for (int32_t i = start; i < end;) {
            const int32_t next = source.moveIndex32(i, 1);
            joined.append(QStringView(reinterpret_cast<const char16_t*>(source.getBuffer()) + i, next - i));
            // A run of katakana is one borrowed word, which the dictionary, not knowing it, cuts anywhere
            // ("ライブ|アク|テ|ィ|ビ|テ|ィ").
            const bool katakanaGoesOn = next < source.length() && isKatakanaLetter(source.char32At(i)) &&
                                        isKatakanaLetter(source.char32At(next));
            if ((join && next < end) || katakanaGoesOn) joined.append(QChar(wordJoiner));
            i = next;
        }
    }
    return joined;
}

qreal widestWord(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary())
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    return widest;
}

} // namespace lineBreaks

} // namespace aerlo
