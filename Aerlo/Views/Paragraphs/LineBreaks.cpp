#include "Views/Paragraphs/LineBreaks.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <unicode/brkiter.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <vector>

namespace aerlo {

namespace lineBreaks {

namespace {
constexpr char16_t wordJoiner = 0x2060;

UScriptCode scriptOf(UChar32 character) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &error);
    return U_SUCCESS(error) ? script : USCRIPT_INVALID_CODE;
}

bool breaksAnywhere(UChar32 character) {
    const UScriptCode script = scriptOf(character);
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
}

// Katakana letters and the long-vowel mark, not the middle dot that parts the words of a compound.
bool isKatakanaLetter(UChar32 character) {
    return (character >= 0x30A1 && character <= 0x30FA) || (character >= 0x30FC && character <= 0x30FF) ||
           (character >= 0x31F0 && character <= 0x31FF) || (character >= 0xFF66 && character <= 0xFF9F);
}

// The hiragana a particle ends with, after which a phrase may end.
constexpr std::u16string_view particleEnds = u"はがをのにでもとへてやか";

bool isOneOf(std::u16string_view characters, UChar32 character) {
    return character <= 0xFFFF && characters.find(char16_t(character)) != std::u16string_view::npos;
}

// The text's places, in UTF-16 units, where a line may not break: held[i] keeps character i with the one before.
using Held = std::vector<bool>;

// Where each word ICU's dictionary finds in `read` starts, and the text's end; none without a dictionary.
std::vector<int32_t> wordStarts(const icu::UnicodeString& read, const icu::Locale& locale) {
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(locale, error));
    if (U_FAILURE(error) || !words) return {};
    words->setText(read);
    std::vector<int32_t> starts;
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        starts.push_back(at);
    return starts;
}

// The characters of each word the dictionary finds, where that word holds Han or Kana, and of every run of
// katakana: one borrowed word, which the dictionary cuts anywhere when it does not know it ("ライブ|アク|テ|ィ|ビ|テ|ィ").
void holdWords(const icu::UnicodeString& source, const std::vector<int32_t>& words, Held& held) {
    for (std::size_t w = 1; w < words.size(); ++w) {
        const int32_t start = words[w - 1], end = words[w];
        bool join = false;
        for (int32_t i = start; i < end && !join; i = source.moveIndex32(i, 1)) join = breaksAnywhere(source.char32At(i));
        for (int32_t i = source.moveIndex32(start, 1); join && i < end; i = source.moveIndex32(i, 1)) held[i] = true;
    }
    for (int32_t i = source.moveIndex32(0, 1); i < source.length(); i = source.moveIndex32(i, 1))
        if (isKatakanaLetter(source.char32At(i)) && isKatakanaLetter(source.char32At(source.moveIndex32(i, -1))))
            held[i] = true;
}

// A word of the dictionary that starts with its only kanji ("化", "済み", "再") is a suffix or prefix the
// phrase breaking detaches from a compound ("平滑|化", "記録|済み", "再|試行", "スリープ|中"): it stays with
// the kanji or katakana beside it.
void holdOneKanjiWords(const icu::UnicodeString& source, const std::vector<int32_t>& words, Held& held) {
    const auto isKanji = [&](int32_t at) { return scriptOf(source.char32At(at)) == USCRIPT_HAN; };
    const auto inCompound = [&](int32_t at) {
        return at >= 0 && at < source.length() && (isKanji(at) || isKatakanaLetter(source.char32At(at)));
    };
    for (std::size_t w = 1; w < words.size(); ++w) {
        const int32_t start = words[w - 1], end = words[w], second = source.moveIndex32(start, 1);
        bool oneKanji = isKanji(start);
        for (int32_t i = second; i < end && oneKanji; i = source.moveIndex32(i, 1)) oneKanji = !isKanji(i);
        if (!oneKanji) continue;
        if (start > 0 && inCompound(source.moveIndex32(start, -1))) held[start] = true;
        if (second == end && inCompound(end)) held[end] = true;
    }
}

// Japanese breaks between phrases, never inside one: ICU's word dictionary cuts a verb's kana endings apart
// ("でき|ま|せん"), its phrase breaking keeps "できません。" whole. That still misreads some runs of hiragana
// ("され|たままで" for "されたままで", "くだ|さい"), so between two hiragana a new phrase starts only after a particle
// ("通知サービスが|ありません"). Hiragana straight after a kanji or katakana is that word's ending, a
// particle, or the する and できる that make a noun a verb, which the phrases start anew ("反応|するか",
// "温|まり", "チェック|すると").
void holdJapanesePhrases(const icu::UnicodeString& source, Held& held) {
    UErrorCode error = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> phrases(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), error));
    if (U_FAILURE(error) || !phrases) return;
    phrases->setText(source);
    for (int32_t i = source.moveIndex32(0, 1); i < source.length(); i = source.moveIndex32(i, 1)) {
        const UChar32 before = source.char32At(source.moveIndex32(i, -1));
        const UChar32 after = source.char32At(i);
        if (u_isUWhiteSpace(before) || u_isUWhiteSpace(after)) continue;
        const bool inPhrase = !phrases->isBoundary(i) && (breaksAnywhere(before) || breaksAnywhere(after));
        const bool kanaEnding = scriptOf(after) == USCRIPT_HIRAGANA &&
                                (scriptOf(before) == USCRIPT_HAN || isKatakanaLetter(before) ||
                                 (scriptOf(before) == USCRIPT_HIRAGANA && !isOneOf(particleEnds, before)));
        if (inPhrase || kanaEnding) held[i] = true;
    }
}

// Simplified Chinese as ICU's dictionary reads it best: in its traditional writing, where it knows words it cuts
// in the simplified one ("风|扇", "转|速" but "風扇", "轉速"). The same text when a character would not map to one.
icu::UnicodeString traditionalWriting(const icu::UnicodeString& source) {
    thread_local const std::unique_ptr<icu::Transliterator> toTraditional = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Hans-Hant", UTRANS_FORWARD, error));
        return U_SUCCESS(error) ? std::move(made) : nullptr;
    }();
    if (!toTraditional) return source;
    icu::UnicodeString traditional(source);
    toTraditional->transliterate(traditional);
    return traditional.length() == source.length() ? traditional : source;
}

bool writesSimplifiedChinese(icu::Locale locale) {
    UErrorCode error = U_ZERO_ERROR;
    locale.addLikelySubtags(error);
    return U_SUCCESS(error) && std::strcmp(locale.getLanguage(), "zh") == 0 && std::strcmp(locale.getScript(), "Hans") == 0;
}
} // namespace

QString keepingWordsTogether(const QString& text, const std::string& locale) {
    // Most texts hold nothing from U+2E80 on, where these scripts start: they need no dictionary.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; })) return text;
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    const icu::Locale language(locale.c_str());
    Held held(std::size_t(source.length()), false);
    const auto words =
        wordStarts(writesSimplifiedChinese(language) ? traditionalWriting(source) : source, language);
    holdWords(source, words, held);
    if (std::strcmp(language.getLanguage(), "ja") == 0) {
        holdJapanesePhrases(source, held);
        holdOneKanjiWords(source, words, held);
    }
    QString joined;
    joined.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (held[std::size_t(i)]) joined.append(QChar(wordJoiner));
        joined.append(text[i]);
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
