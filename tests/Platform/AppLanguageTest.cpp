/*
 * Covers the way the app's language is stored, read back and turned into the localization to run
 * in. A choice is kept as an array with one language code, and choosing the system's language
 * means having no stored key. Reading the stored choice matches codes exactly and falls back to
 * system, whereas picking a running localization is lenient about regions and ends at English. The
 * settings file is also read as another process would read it, which must leave it untouched.
 */
#include "Platform/UserDefaults.h"
#include "Platform/AppLanguage.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace aerlo {
namespace {

using json::Json;

class AppLanguageTest : public ::testing::Test {
protected:
    testing::TemporaryDirectory folder;
    // Declared after folder, so the directory exists before the settings are opened and is still
    // there when they are destroyed.
    UserDefaults defaults{folder / "defaults.json"};
};

TEST_F(AppLanguageTest, TheStoredChoiceIsTheFirstKnownCode) {
    struct Case {
        std::optional<Json> stored;
        AppLanguage language;
    };
    // A value of the wrong type, an empty array, a number in the array, other letter case and an
    // unknown region all give system rather than an error.
    const Case cases[] = {
        {std::nullopt, AppLanguage::system},
        {Json::array({"en"}), AppLanguage::englishUS},
        {Json::array({"en-US"}), AppLanguage::englishUS},
        {Json::array({"en-GB", "fr"}), AppLanguage::englishUK},
        {Json::array({"de", "en"}), AppLanguage::german},
        {Json::array({"zh-Hans"}), AppLanguage::simplifiedChinese},
        {Json::array({"zh-HK"}), AppLanguage::traditionalChineseHongKong},
        {Json::array({"en-CA"}), AppLanguage::system},
        {Json::array({"DE"}), AppLanguage::system},
        {Json::array({"system"}), AppLanguage::system},
        {Json::array(), AppLanguage::system},
        {Json::array({42}), AppLanguage::system},
        {Json("de"), AppLanguage::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored->dump() : "absent");
        // The cases share one settings object, so an absent value has to be removed explicitly or
        // the previous case could show through.
        if (c.stored)
            defaults.set(appLanguage::storageKey, *c.stored);
        else
            defaults.remove(appLanguage::storageKey);
        EXPECT_EQ(appLanguage::current(defaults), c.language);
    }
}

TEST_F(AppLanguageTest, ApplyingStoresOneCodeAndSystemRemovesTheKey) {
    appLanguage::apply(AppLanguage::japanese, defaults);
    EXPECT_EQ(defaults.value(appLanguage::storageKey), Json::array({"ja"}));
    EXPECT_EQ(appLanguage::current(defaults), AppLanguage::japanese);

    appLanguage::apply(AppLanguage::system, defaults);
    // A stored "system" would read back the same, so the missing key is checked directly.
    EXPECT_FALSE(defaults.contains(appLanguage::storageKey));
    EXPECT_EQ(appLanguage::current(defaults), AppLanguage::system);

    // Every language survives the round trip through the settings.
    for (const auto& [language, raw] : rawValues(AppLanguage{})) {
        // The pairs come from rawValues, so a language added there is tested here without further
        // work.
        appLanguage::apply(language, defaults);
        EXPECT_EQ(appLanguage::current(defaults), language) << raw;
    }
}

// The widget process reads the app's choice from the app's settings file and must never change that file.
TEST_F(AppLanguageTest, AnotherProcessReadsTheChoiceAndLeavesTheFileAsItIs) {
    const auto file = folder / "app.json";
    struct Case {
        const char* text;
        AppLanguage language;
    };
    const Case cases[] = {
        {R"({"AppleLanguages": ["ja"], "other": 1})", AppLanguage::japanese},
        {R"({"AppleLanguages": ["en"]})", AppLanguage::englishUS},
        {R"({"AppleLanguages": "de"})", AppLanguage::system},
        {R"({"other": true})", AppLanguage::system},
        {R"({"AppleLanguages": ["de"])", AppLanguage::system}, // torn: not a settings object
        {"[1, 2]", AppLanguage::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        { std::ofstream(file) << c.text; }
        // The writing stream was closed by its own block, so the full text is on disk before it is
        // read.
        EXPECT_EQ(appLanguage::storedChoice(file), c.language);
        std::stringstream kept;
        kept << std::ifstream(file).rdbuf();
        EXPECT_EQ(kept.str(), c.text);
        // Damaged settings must not be renamed or copied either: the app owns this file, and a
        // reader that moved it would take the settings away from it.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("app.json.")) << entry.path(); // set aside
    }
    std::filesystem::remove(file);
    EXPECT_EQ(appLanguage::storedChoice(file), AppLanguage::system);
    // A pipe in the file's place is not waited on.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears. None does here, so a
    // plain open would hang the test.
    EXPECT_EQ(appLanguage::storedChoice(file), AppLanguage::system);
}

TEST(AppLanguage, RawValuesMatchExactly) {
    EXPECT_EQ(appLanguage::fromRawValue("pt-BR"), AppLanguage::portugueseBrazil);
    // No folding of case and no completion of a bare language here; that leniency belongs to
    // runningLocalization.
    EXPECT_EQ(appLanguage::fromRawValue("pt-br"), std::nullopt);
    EXPECT_EQ(appLanguage::fromRawValue("pt"), std::nullopt);
    EXPECT_EQ(appLanguage::displayName(AppLanguage::traditionalChineseHongKong), "繁體中文（香港）");
    EXPECT_EQ(appLanguage::displayName(AppLanguage::system), "Same as System");
}

TEST(AppLanguage, RunsInTheFirstPreferredLanguageItHasACatalogueFor) {
    struct Case {
        std::vector<std::string> preferred;
        std::string localization;
    };
    // Preferences are tried in order, and each may fall back to its language before the next gets
    // a turn. So "en-CA", "de" gives "en" and not German, while "nl-NL", "it-IT" skips Dutch and
    // gives "it". If nothing fits, the result is "en".
    const Case cases[] = {
        {{}, "en"},
        {{"ja"}, "ja"},
        {{"ja-JP"}, "ja"},
        {{"en-US", "de"}, "en"},
        {{"en-GB"}, "en-GB"},
        {{"en_AU"}, "en-AU"},
        {{"en-CA", "de"}, "en"},
        {{"fr-CA"}, "fr-FR"},
        {{"es-MX"}, "es-ES"},
        {{"pt-PT"}, "pt-BR"},
        {{"zh-CN"}, "zh-Hans"},
        {{"zh-Hant-TW"}, "zh-HK"},
        {{"zh-HK"}, "zh-HK"},
        {{"nl-NL", "it-IT"}, "it"},
        {{"nl-NL", "sv"}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.preferred));
        EXPECT_EQ(appLanguage::runningLocalization(c.preferred), c.localization);
    }
}

} // namespace
} // namespace aerlo
