// The translation catalogues against the sources: complete, placeholders kept, nothing left in English where
// the language differs, nothing lupdate would add or drop, no translating file lupdate misses, and no sentence
// the model shows outside the catalogue.
#include "Support/TemporaryDirectory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

struct Message {
    QString context, source, comment, type;
    bool numerus = false;
    QStringList forms; // the translation, or its numerus forms
    QString key() const {
        return context + QStringLiteral(" | ") + source + QStringLiteral(" | ") + comment +
               (numerus ? QStringLiteral(" | numerus") : QString());
    }
};

std::vector<Message> readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() != u"message") continue;
        Message message;
        message.context = context;
        message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
        while (xml.readNextStartElement()) {
            if (xml.name() == u"source")
                message.source = xml.readElementText();
            else if (xml.name() == u"comment")
                message.comment = xml.readElementText();
            else if (xml.name() == u"translation") {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                if (!message.numerus)
                    message.forms << xml.readElementText();
                else
                    while (xml.readNextStartElement())
                        message.forms << xml.readElementText();
            } else
                xml.skipCurrentElement();
        }
        messages.push_back(message);
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString sourceDir() {
    return qEnvironmentVariable("AERLO_SOURCE_DIR");
}
QString catalogueDir() {
    return sourceDir() + "/Aerlo/App/translations";
}

QStringList catalogues() {
    QStringList paths;
    for (const auto& name : QDir(catalogueDir()).entryList({"aerlo_*.ts"}, QDir::Files, QDir::Name))
        paths << catalogueDir() + '/' + name;
    return paths;
}

QString language(const QString& path) {
    return QFileInfo(path).completeBaseName().mid(QStringLiteral("aerlo_").size());
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(?:L?\\d+|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Texts a translation may carry unchanged: names, abbreviations and units every language shares, words a
// language writes as English does, and texts made of placeholders alone. Anything else the same as its source
// is English left behind.
bool mayStayAsIs(const QString& language, const QString& source) {
    static const QSet<QString> shared{"Aerlo",
                                      "CPU",
                                      "GPU",
                                      "SSD",
                                      "Auto",
                                      "Max",
                                      "RPM",
                                      "%1 RPM",
                                      "%1 dB",
                                      "+%1 dB",
                                      "±%1 dB",
                                      "%1 dBA",
                                      "%1 dBFS",
                                      "JSON (*.json)",
                                      "%1 · macOS %2",
                                      "Reduvovuviv Uzez+",
                                      "Version %1",
                                      "Version %1 (%2)",
                                      "OK",
                                      "Beta",
                                      "Widget"};
    static const std::map<QString, QSet<QString>> cognates{
        {"de",
         {"Website", "Support", "Diagnose", "Status", "Training", "Optional", "Extra", "Updates", "Benchmark",
          "Standard"}},
        {"fr-FR",
         {"Mode", "Modes", "Notifications", "Versions", "Source", "Observations", "1 session · %1 h",
          "%n sessions · %1 h", "1 session", "%n sessions", "Benchmark", "Standard"}},
        {"es-ES", {"No", "Extra", "%1 min: %2", "General", "Gradual", "Manual"}},
        {"it", {"Privacy", "No", "Extra", "%1 min: %2", "Benchmark", "Standard"}},
        {"pt-BR", {"Extra", "%1 min: %2", "Gradual", "Manual", "Benchmark"}},
    };
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    if (shared.contains(source)) return true;
    if (const auto it = cognates.find(language); it != cognates.end() && it->second.contains(source))
        return true;
    QString words = source;
    words.remove(QRegularExpression(QStringLiteral("%(?:L?\\d+|n)")));
    return !word.match(words).hasMatch();
}

TEST(Catalogue, EveryEntryIsFinishedAndKeepsItsPlaceholders) {
    const auto paths = catalogues();
    ASSERT_EQ(paths.size(), 11) << catalogueDir().toStdString();
    for (const auto& path : paths) {
        const auto messages = readCatalogue(path);
        ASSERT_FALSE(messages.empty()) << path.toStdString();
        for (const auto& m : messages) {
            const std::string where =
                language(path).toStdString() + " " + m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.forms.isEmpty()) << where;
            for (const auto& form : m.forms) {
                EXPECT_FALSE(form.isEmpty()) << where;
                EXPECT_EQ(placeholders(form), placeholders(m.source)) << where << " → " << form.toStdString();
            }
        }
    }
}

TEST(Catalogue, NoSourceTextIsLeftInEnglish) {
    for (const auto& path : catalogues()) {
        if (language(path).startsWith(QStringLiteral("en"))) continue;
        for (const auto& m : readCatalogue(path))
            for (const auto& form : m.forms)
                EXPECT_TRUE(form != m.source || mayStayAsIs(language(path), m.source))
                    << language(path).toStdString() << " " << m.context.toStdString() << ": "
                    << m.source.toStdString();
    }
}

// The Thermal tab writes "Learning" where a value is not learned yet, as the capability rows beside it write
// their status: the same word in every language, not a noun there and a status here.
TEST(Catalogue, AValueNotYetLearnedReadsAsTheLearningStatus) {
    for (const auto& path : catalogues()) {
        QString status, value;
        for (const auto& m : readCatalogue(path)) {
            if (m.source != QStringLiteral("Learning") || m.forms.isEmpty()) continue;
            if (m.context == QStringLiteral("aerlo")) status = m.forms.front();
            if (m.context == QStringLiteral("aerlo::InsightsPresenter")) value = m.forms.front();
        }
        EXPECT_FALSE(status.isEmpty()) << path.toStdString();
        EXPECT_EQ(value.toStdString(), status.toStdString()) << language(path).toStdString();
    }
}

QStringList handedSources() {
    QFile list(QStringLiteral(AERLO_CATALOGUE_SOURCES));
    if (!list.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString readSource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A fan speed's unit is "RPM" in every language, as the All Fans row and the medium widget write it as is: a
// translated unit anywhere else would show the same speed two ways at once.
TEST(Catalogue, EveryFanSpeedIsWrittenInRPM) {
    for (const auto& path : catalogues())
        for (const auto& m : readCatalogue(path))
            for (const auto& form : m.forms)
                EXPECT_EQ(form.count(QStringLiteral("RPM")), m.source.count(QStringLiteral("RPM")))
                    << language(path).toStdString() << " " << m.context.toStdString() << ": " << form.toStdString();
}

// Words a native reader stumbles over because they name something else, once put right and easy to bring back:
// no translation of a matching source uses them.
TEST(Catalogue, NoTranslationUsesAWordThatNamesSomethingElse) {
    const struct {
        const char* language;
        const char* source;
        const char* word;
        const char* why;
    } slips[] = {
        {"de", "(?si)^(?!.*\\bvolume\\b).*noise", "Lautstärke", "the fans' noise is no audio volume"},
        {"de", "^Thermal$", "Thermik", "Thermik is rising air"},
        {"it", "(?i)\\brecords?\\b", "(?i)registrazion", "a calibration record is no audio recording"},
        {"it", "^(Not )?Holding", "(?i)mantiene", "a state, not \"he keeps\""},
        {"ko", "^Thermal$", "^열$", "열 alone reads as a column, a fever or ten"},
        {"ko", "^Startup$", "시동", "시동 is an engine's start"},
        {"zh-Hans", "(?i)profile", "配置文件", "the thermal profile is no configuration file"},
        {"zh-HK", "(?i)profile", "設定檔", "the thermal profile is no configuration file"},
        {"zh-Hans", "^Replay$", "播放", "the welcome screen is seen again, not played back"},
        {"zh-HK", "^Replay$", "播放", "the welcome screen is seen again, not played back"},
        {"es-ES", "(?s)\\bruns?\\b.*\\bfans\\b|\\bfans\\b.*\\bruns?\\b", "\\bm(?:ov|uev)", "Aerlo controls the fans, it does not move them"},
        {"ja", "how you use", "使い方", "使い方 reads \"how to use\""},
    };
    for (const auto& slip : slips) {
        const QRegularExpression source(QString::fromUtf8(slip.source)), word(QString::fromUtf8(slip.word));
        int covered = 0;
        for (const auto& m : readCatalogue(catalogueDir() + "/aerlo_" + slip.language + ".ts")) {
            if (!source.match(m.source).hasMatch()) continue;
            ++covered;
            for (const auto& form : m.forms)
                EXPECT_FALSE(word.match(form).hasMatch()) << slip.language << " " << m.context.toStdString() << ": "
                                                          << form.toStdString() << " (" << slip.why << ")";
        }
        EXPECT_GT(covered, 0) << slip.language << " has no source matching " << slip.source;
    }
}

// Japanese sets Latin words, numbers and values against its own script without a space ("Aerloは", "%1を"), as
// the catalogue writes them everywhere: a space there reads as a slip.
TEST(Catalogue, JapaneseSetsNoSpaceBetweenLatinAndItsOwnScript) {
    static const QRegularExpression spaced(QStringLiteral(
        R"([A-Za-z0-9%][ \x{00A0}][\p{Hiragana}\p{Katakana}\p{Han}]|[\p{Hiragana}\p{Katakana}\p{Han}][ \x{00A0}][A-Za-z0-9%])"));
    int texts = 0;
    for (const auto& m : readCatalogue(catalogueDir() + "/aerlo_ja.ts"))
        for (const auto& form : m.forms) {
            ++texts;
            EXPECT_FALSE(spaced.match(form).hasMatch()) << m.context.toStdString() << ": " << form.toStdString();
        }
    EXPECT_GT(texts, 1000);
}

// A sentence that explains a label the user sees beside it quotes that label, as each catalogue quotes labels in
// sentences: unquoted, "Dans la courbe" in the middle of a sentence reads as a typo, and "전체는" beside "‘CPU’는"
// as another word. Wherever the translation writes the label (as its own entry gives it), once at least it is in
// quotes.
TEST(Catalogue, ASentenceThatExplainsALabelQuotesIt) {
    const struct {
        const char* source;
        const char* label;
    } explained[] = {
        {"^Active means", "Active"},        {"^Overall (shows|is)", "Overall"}, {"^CPU uses", "CPU"},
        {"^Auto is gentle", "Auto"},        {"^Gradual changes", "Gradual"},    {"^Fast holds", "Fast"},
        {"\\bAuto still lets", "Auto"},     {"\\bmarked In Curve\\b", "In Curve"},
    };
    static const QString open = QStringLiteral(R"([«„“‘「"'][\s\x{00A0}\x{202F}]?)");
    static const QString close = QStringLiteral(R"([\s\x{00A0}\x{202F}]?[»“”’」"'])");
    for (const auto& path : catalogues()) {
        if (language(path).startsWith(QStringLiteral("en"))) continue;
        const auto messages = readCatalogue(path);
        for (const auto& row : explained) {
            QSet<QString> names;
            for (const auto& m : messages)
                if (m.source == QLatin1String(row.label)) names.unite(QSet<QString>(m.forms.begin(), m.forms.end()));
            ASSERT_FALSE(names.isEmpty()) << language(path).toStdString() << " has no label " << row.label;
            const QRegularExpression source(QString::fromUtf8(row.source));
            int covered = 0;
            for (const auto& m : messages) {
                if (!source.match(m.source).hasMatch()) continue;
                ++covered;
                for (const auto& form : m.forms) {
                    bool written = false, quoted = false;
                    for (const auto& name : names) {
                        written = written || form.contains(name);
                        quoted = quoted ||
                                 QRegularExpression(open + QRegularExpression::escape(name) + close).match(form).hasMatch();
                    }
                    EXPECT_TRUE(!written || quoted) << language(path).toStdString() << " " << m.context.toStdString()
                                                    << ": " << form.toStdString() << " (the label " << row.label
                                                    << " unquoted)";
                }
            }
            EXPECT_GT(covered, 0) << "no source matches " << row.source;
        }
    }
}

// Qt writes the app's name after a window's title unless the title ends with it (after "Settings": "Settings —
// Aerlo"), so a title that names the app anywhere else would name it twice ("Aerloへようこそ — Aerlo"). The titles
// the app's windows and sheets set in QML name it at their end or not at all, in every language. (The widget
// process takes its window's title as its display name, so Qt adds nothing there.)
TEST(Catalogue, NoWindowTitleNamesTheAppButAtItsEnd) {
    static const QRegularExpression rootType(QStringLiteral(R"(^([A-Z]\w*)\s*\{)"), QRegularExpression::MultilineOption);
    static const QRegularExpression titleLine(QStringLiteral(R"(^\s*(title|windowTitle)\s*:([^\n]*))"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression text(QStringLiteral(R"x(\bqsTr\("((?:[^"\\]|\\.)*)"\))x"));
    std::vector<std::pair<QString, QString>> titles; // context, source
    for (const QString& source : handedSources()) {
        if (!source.endsWith(QStringLiteral(".qml")) || source.contains(QStringLiteral("/AerloWidget/"))) continue;
        const QString code = readSource(source);
        const bool isWindow = rootType.match(code).captured(1).endsWith(QStringLiteral("Window"));
        for (auto line = titleLine.globalMatch(code); line.hasNext();) {
            const auto found = line.next();
            if (found.captured(1) == QStringLiteral("title") && !isWindow) continue;
            for (auto it = text.globalMatch(found.captured(2)); it.hasNext();)
                titles.emplace_back(QFileInfo(source).completeBaseName(), it.next().captured(1));
        }
    }
    ASSERT_GE(titles.size(), 6u);
    for (const auto& [context, title] : titles)
        EXPECT_TRUE(!title.contains(QStringLiteral("Aerlo")) || title.endsWith(QStringLiteral("Aerlo")))
            << context.toStdString() << ": " << title.toStdString();
    for (const auto& path : catalogues()) {
        const auto messages = readCatalogue(path);
        QString name;
        for (const auto& m : messages)
            if (m.context == QStringLiteral("MainWindow") && m.source == QStringLiteral("Aerlo")) name = m.forms.value(0);
        ASSERT_FALSE(name.isEmpty()) << path.toStdString();
        for (const auto& [context, title] : titles)
            for (const auto& m : messages) {
                if (m.context != context || m.source != title) continue;
                for (const auto& form : m.forms)
                    EXPECT_TRUE(!form.contains(name) || (form.endsWith(name) && form.count(name) == 1))
                        << language(path).toStdString() << " " << context.toStdString() << ": " << form.toStdString();
            }
    }
}

// A sentence is one message: pieces joined in code read wrong where the language orders or spaces them otherwise
// (a Latin space after "。"). No source starts or ends with a space left for the next piece, and no code adds
// one translated text to another. The report's proposed file name is the one prefix kept: the Mac's model
// identifier follows its space, not another text.
TEST(Catalogue, NoSentenceIsJoinedFromPieces) {
    for (const auto& m : readCatalogue(catalogueDir() + "/aerlo_de.ts")) {
        if (m.source == QStringLiteral("Aerlo Sensors ")) continue;
        EXPECT_EQ(m.source, m.source.trimmed()) << m.context.toStdString() << ": \"" << m.source.toStdString() << "\"";
    }
    static const QRegularExpression joined(QStringLiteral(
        R"x(\b(?:qsTr|tr)\("(?:[^"\\]|\\.)*"\)\s*(?:\.arg\([^()]*(?:\([^()]*\)[^()]*)*\)\s*)*\+\s*)x"
        R"x((?:(?:"[^"]*"|QStringLiteral\("[^"]*"\))\s*\+\s*)?(?:qsTr|tr)\()x"));
    for (const QString& source : handedSources())
        for (auto it = joined.globalMatch(readSource(source)); it.hasNext();)
            ADD_FAILURE() << QFileInfo(source).fileName().toStdString() << " joins " << it.next().captured().toStdString();
}

// A text marked or translated in a file lupdate is not handed never reaches a catalogue: it shows in English.
TEST(Catalogue, EveryFileThatTranslatesIsHandedToLupdate) {
    const QStringList handed = handedSources();
    ASSERT_GT(handed.size(), 100);
    static const QRegularExpression translates(QStringLiteral(
        R"(\b(?:tr|qsTr|qsTranslate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP)\s*\(|\btranslate\s*\(\s*")"));
    int files = 0;
    for (const auto& folder : {QStringLiteral("/Aerlo"), QStringLiteral("/AerloWidget")})
        for (QDirIterator it(sourceDir() + folder, {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = QFileInfo(it.next()).canonicalFilePath();
            if (!translates.match(readSource(path)).hasMatch()) continue;
            ++files;
            const bool isHanded = std::any_of(handed.begin(), handed.end(), [&](const QString& source) {
                return QFileInfo(source).canonicalFilePath() == path;
            });
            EXPECT_TRUE(isHanded) << path.toStdString() << " translates but lupdate never reads it";
        }
    EXPECT_GT(files, 100);
}

// tr() asks under the class's full name ("aerlo::NoiseCalibrator"); a context lupdate filed under a bare class
// name (a tr() it could not place in its namespace) is never asked for, and its texts show in English. Bare
// contexts are a QML file's, one a translate() call names, or QObject's.
TEST(Catalogue, EveryContextIsOneTheAppAsksUnder) {
    QSet<QString> asked{QStringLiteral("QObject")};
    static const QRegularExpression named(QStringLiteral(R"x((?:translate|QT_TRANSLATE_NOOP)\s*\(\s*"([^"]+)")x"));
    for (const QString& source : handedSources()) {
        if (source.endsWith(QStringLiteral(".qml"))) asked.insert(QFileInfo(source).completeBaseName());
        for (auto it = named.globalMatch(readSource(source)); it.hasNext();) asked.insert(it.next().captured(1));
    }
    ASSERT_GT(asked.size(), 50);
    QSet<QString> contexts;
    for (const auto& m : readCatalogue(catalogueDir() + "/aerlo_de.ts")) contexts.insert(m.context);
    for (const QString& context : contexts)
        EXPECT_TRUE(context.contains(QStringLiteral("::")) || asked.contains(context))
            << context.toStdString() << " is a context no tr() asks under";
}

// The model builds texts the views show as they come (failures, notes, error messages): each sentence it writes
// stands in a tr() or a marker, or the views show it in English. The control log's entries, which only the
// diagnostic report carries, stay in English.
TEST(Catalogue, TheModelWritesNoSentenceOutsideTheCatalogue) {
    static const QString literal = QStringLiteral(R"("(?:[^"\\\n]|\\.)*")");
    static const QRegularExpression comment(QStringLiteral(R"((?<![:"])//[^\n]*)"));
    static const QRegularExpression marked(
        QStringLiteral(R"(\b(?:tr|QT_TR_NOOP)\s*\(\s*(?:%1\s*)+|)"
                       R"(\b(?:translate|QT_TRANSLATE_NOOP)\s*\(\s*%1\s*,\s*(?:%1\s*)+|)"
                       R"(ControlLog::record\([^;]*;)")
            .arg(literal));
    // Three words or more from a capital letter, ending as a sentence does or open for a value to follow.
    static const QRegularExpression sentence(QStringLiteral(R"x("([A-Z][^"\\]*? [^"\\]*? [^"\\]*?(?:[.!?…]| ))")x"));
    int files = 0;
    for (const QString& handed : handedSources()) {
        const QString source = QFileInfo(handed).canonicalFilePath();
        if (!source.contains(QStringLiteral("/Aerlo/Model/")) || source.endsWith(QStringLiteral("/ControlTexts.cpp")))
            continue;
        ++files;
        QString text = readSource(source);
        text.remove(comment).remove(marked);
        for (auto it = sentence.globalMatch(text); it.hasNext();)
            ADD_FAILURE() << QFileInfo(source).fileName().toStdString() << " shows \""
                          << it.next().captured(1).toStdString() << "\" without a catalogue entry";
    }
    EXPECT_GT(files, 20);
}

// Below the model, failures are written in English for logs, files and the helper's link, and reported as kinds
// the model and views word through tr() (Helper/HelperFailure, Platform/ServiceFailure, the audio and login item
// failures). Every sentence in those tables stands in the catalogue: a kind added there without words of its
// own in the app would reach the user in English.
TEST(Catalogue, EveryFailureTextBelowTheModelIsInTheCatalogue) {
    QStringList sources;
    for (const auto& m : readCatalogue(catalogueDir() + "/aerlo_de.ts")) sources << m.source;
    ASSERT_FALSE(sources.isEmpty());
    static const QRegularExpression comment(QStringLiteral(R"((?<![:"])//[^\n]*)"));
    static const QRegularExpression literal(QStringLiteral(R"x("((?:[^"\\\n]|\\.)*)")x"));
    int texts = 0;
    for (const char* table : {"/Aerlo/Helper/HelperFailure.cpp", "/Aerlo/Platform/ServiceFailure.cpp",
                              "/Aerlo/Platform/AudioStreams.h", "/Aerlo/Platform/LoginItem.cpp"}) {
        QString code = readSource(sourceDir() + table);
        ASSERT_FALSE(code.isEmpty()) << table;
        code.remove(comment);
        for (auto it = literal.globalMatch(code); it.hasNext();) {
            QString text = it.next().captured(1);
            text = text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).trimmed();
            if (!text.contains(' ') || !text.front().isLetter()) continue; // not words: a key, a file's line
            ++texts;
            const bool found = std::any_of(sources.begin(), sources.end(),
                                           [&](const QString& source) { return source.contains(text); });
            EXPECT_TRUE(found) << table << ": \"" << text.toStdString() << "\" has no catalogue entry";
        }
    }
    EXPECT_GT(texts, 30);
}

// lupdate run over copies of the catalogues with the sources the build hands it finds no text to add and none
// to drop: every text the app shows is in every catalogue, and every entry is still shown somewhere.
TEST(Catalogue, LupdateFindsNothingNewOrGone) {
    const QStringList sources = handedSources();
    ASSERT_GT(sources.size(), 100) << AERLO_CATALOGUE_SOURCES;

    aerlo::testing::TemporaryDirectory folder;
    const QString copy = QString::fromStdString(folder.path().string()) + "/aerlo_de.ts";
    const QString original = catalogueDir() + "/aerlo_de.ts";
    ASSERT_TRUE(QFile::copy(original, copy));
    QStringList arguments{"-no-obsolete",
                          "-locations",
                          "none",
                          "-I",
                          sourceDir() + "/Aerlo",
                          "-I",
                          sourceDir() + "/AerloWidget"};
    arguments << sources << "-ts" << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(AERLO_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(240'000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    std::map<QString, QString> before, after;
    for (const auto& m : readCatalogue(original))
        before[m.key()] = m.type;
    for (const auto& m : readCatalogue(copy))
        after[m.key()] = m.type;
    for (const auto& [key, type] : after)
        EXPECT_TRUE(before.contains(key) && type.isEmpty()) << "new or unfinished: " << key.toStdString();
    for (const auto& [key, type] : before)
        EXPECT_TRUE(after.contains(key)) << "no longer in the sources: " << key.toStdString();
}

} // namespace
