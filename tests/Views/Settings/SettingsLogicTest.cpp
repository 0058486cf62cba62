/*
 * Checks the decisions behind the Settings window that need no window: which tabs exist, how
 * stored names turn into tabs and pages, the look of the rows, which addresses may be opened and
 * how a web page becomes plain text. Most tests walk a table of inputs and expected results. Names
 * that come from outside, as strings, must match exactly, and unknown ones give an empty optional
 * or an empty text.
 */
#include "Views/Settings/SettingsLogic.h"
#include "Views/Settings/WebPage.h"
#include "Views/Settings/WebPageLoader.h"

#include <gtest/gtest.h>

using namespace aerlo;

namespace {

using Tab = SettingsTab;

// Turns the tabs into their raw names, so a failed comparison prints names and also covers the
// order of the sidebar.
std::vector<std::string> names(const std::vector<SettingsTab>& tabs) {
    std::vector<std::string> out;
    for (auto tab : tabs) out.emplace_back(json::rawValue(tab));
    return out;
}

} // namespace

TEST(SettingsTabs, TheSidebarListsLiveActivityOnlyWhereLiveActivitiesExist) {
    const std::vector<std::string> seven{"general", "fanControl", "health", "widget", "notifications", "updates", "about"};
    const std::vector<std::string> eight{"general",       "fanControl", "health", "widget", "liveActivity",
                                         "notifications", "updates",    "about"};
    EXPECT_EQ(names(SettingsLogic::sidebarTabs(false)), seven);
    EXPECT_EQ(names(SettingsLogic::sidebarTabs(true)), eight);

    const std::vector<std::pair<std::optional<std::string>, bool>> versions{
        {std::nullopt, false},
        {"Version 26.1 (Build 25B78)", false},
        {"Version 27.2.9 (Build 27C99)", false},
        {"Version 27.3 (Build 27D50)", true},
        {"Version 27.10", true},
        {"Version 28.0 (Build 28A1)", true},
        {"Version 27", false},
        {"unknown", false},
    };
    // The line is drawn at 27.3, and the parts are compared as numbers: 27.10 is later than 27.3,
    // and 27.2.9 is earlier. A version without a minor number, an unreadable one and a missing one
    // all count as too old.
    for (const auto& [version, available] : versions)
        EXPECT_EQ(SettingsLogic::liveActivitiesAvailable(version), available) << version.value_or("none");
}

TEST(SettingsTabs, NamesMatchExactly) {
    const std::vector<std::pair<QString, std::optional<Tab>>> cases{
        {"general", Tab::general},   {"liveActivity", Tab::liveActivity}, {"about", Tab::about},
        {"General", std::nullopt},   {"fancontrol", std::nullopt},        {"", std::nullopt},
        {"about ", std::nullopt},    {"diagnose", std::nullopt},
    };
    // Case and trailing spaces matter. "diagnose" is refused because it names a page inside a tab,
    // not a tab.
    for (const auto& [raw, tab] : cases) EXPECT_EQ(SettingsLogic::tabFromRawValue(raw), tab) << raw.toStdString();
    EXPECT_EQ(SettingsLogic::destinationFromRawValue("plusDiagnostics"), SettingsDestination::plusDiagnostics);
    EXPECT_EQ(SettingsLogic::destinationFromRawValue("Diagnose"), std::nullopt);
}

TEST(SettingsTabs, EachTabHasItsLook) {
    // These lookups are called on an object and take the raw name as text. An unknown name gives
    // an empty title, not an error.
    SettingsLogic logic;
    EXPECT_EQ(logic.tabTitle("about"), "About Aerlo");
    EXPECT_EQ(logic.tabSymbol("fanControl"), "fan.fill");
    EXPECT_EQ(logic.tabTint("notifications"), "red");
    EXPECT_EQ(logic.destinationTitle("learningInsights"), "Learning & Insights");
    EXPECT_EQ(logic.destinationTitle("nowhere"), "");
}

TEST(DescribedKeys, OneTextPerEntryInOrder) {
    EXPECT_TRUE(SettingsLogic::describedKeys({}).empty());
    EXPECT_EQ(SettingsLogic::describedKeys({{"TaLP", "Airflow left"}, {"Tb0T", "Battery"}}),
              (std::vector<std::string>{"TaLP (Airflow left)", "Tb0T (Battery)"}));
}

TEST(VersionText, MissingPartsAreDashes) {
    const std::vector<std::tuple<std::optional<std::string>, std::optional<std::string>, QString>> cases{
        {"2.1", "45", "Version 2.1 (45)"},
        {std::nullopt, "45", "Version – (45)"},
        {"2.1", std::nullopt, "Version 2.1 (–)"},
        {std::nullopt, std::nullopt, "Version – (–)"},
    };
    // Each part is replaced on its own by an en dash, so a known build is still shown when the
    // version is missing.
    for (const auto& [version, build, text] : cases) EXPECT_EQ(SettingsLogic::versionText(version, build), text);
}

TEST(FanControlRows, NoiseStateTruncatesTheLimit) {
    const std::vector<std::tuple<bool, std::optional<double>, QString>> cases{
        {false, 6.0, "Not calibrated"},
        {true, std::nullopt, "Calibrated"},
        {true, 3.9, "Calibrated · Limit +3 dB"},
        {true, 6.0, "Calibrated · Limit +6 dB"},
        {true, 0.0, "Calibrated · Limit +0 dB"},
    };
    // 3.9 is cut to 3, not rounded to 4. A limit of 0 is a real limit and is written out, unlike a
    // missing one; without a calibration the limit isn't mentioned at all.
    for (const auto& [calibrated, cap, text] : cases) EXPECT_EQ(SettingsLogic::noiseState(calibrated, cap), text);
    EXPECT_EQ(SettingsLogic::temperatureSubtitle(TemperatureSource::cpu, Responsiveness::gradual), "CPU · Gradual");
}

TEST(FanControlRows, TheHelperRowOffersOneActionPerState) {
    using Status = FanModel::HelperStatus;
    const std::vector<std::tuple<Status, QString, QString, QString>> cases{
        {Status::checking, "gray", "Checking", "spinner"},
        {Status::ready, "green", "Installed", "uninstall"},
        {Status::notInstalled, "gray", "Not Installed", "install"},
        {Status::needsApproval, "orange", "Waiting for Approval", "approve"},
        {Status::outdated, "orange", "Needs Reinstalling", "reinstall"},
        {Status::installing, "gray", "Installing", "spinner"},
        {Status::notResponding, "orange", "Not Responding", "reinstall"},
    };
    // The row comes back as a map read by key. The control names the one thing the row offers: a
    // spinner while the state is still changing, otherwise an action.
    for (const auto& [status, tint, title, control] : cases) {
        const auto row = SettingsLogic::helperRow(status);
        EXPECT_EQ(row.value("tint").toString(), tint);
        EXPECT_EQ(row.value("title").toString(), title);
        EXPECT_EQ(row.value("control").toString(), control);
    }
    SettingsLogic logic;
    // The same row looked up by the status's raw name must agree with the one for the enum value
    // in the table above.
    EXPECT_EQ(logic.helperRowLook("needsApproval").value("control").toString(), "approve");
}

TEST(NotificationRows, UnreadAndEphemeralReadAsChecking) {
    SettingsLogic logic;
    const std::vector<std::tuple<QString, QString, QString, QString>> cases{
        {"", "bell", "Checking", "spinner"},
        {"notDetermined", "bell", "Not Set Up", "allow"},
        {"denied", "bell.slash.fill", "Not Allowed", "openSettings"},
        {"authorized", "bell.fill", "Allowed", "chevron"},
        {"provisional", "bell.fill", "Allowed Quietly", "chevron"},
        {"ephemeral", "bell", "Checking", "spinner"},
    };
    // An empty string stands for a permission that hasn't been read yet. "ephemeral" is a known
    // value with no row of its own, so it reads the same way.
    for (const auto& [permission, symbol, title, control] : cases) {
        const auto row = logic.permissionRowLook(permission);
        EXPECT_EQ(row.value("symbol").toString(), symbol) << permission.toStdString();
        EXPECT_EQ(row.value("title").toString(), title);
        EXPECT_EQ(row.value("control").toString(), control);
    }
}

TEST(WebAddresses, OnlyHttpAndHttpsWithAHostAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://www.mellorin.com/aerlo/help-centre.html", true},
        {"http://127.0.0.1:8080/page", true},
        {"HTTPS://www.mellorin.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://www.mellorin.com/", false},
        {"aerlo://open", false},
        {"https://", false},
        {"www.mellorin.com", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) EXPECT_EQ(isWebAddress(address), opens) << address;
    // The built-in pages have to pass the same check, or their own links would be refused.
    for (auto page : allWebPages) EXPECT_TRUE(isWebAddress(url(page)));
}

TEST(WebPages, RawValuesMatchExactly) {
    EXPECT_EQ(webPageFromRawValue("helpCentre"), WebPage::helpCentre);
    EXPECT_EQ(webPageFromRawValue("HelpCentre"), std::nullopt);
    EXPECT_EQ(webPageFromRawValue("helpcentre"), std::nullopt);
}

TEST(WebPageText, PagesBecomePlainTextAndOtherKindsAreLeftToTheBrowser) {
    // Block elements end a line, inline ones such as <b> leave just their text, and a script goes
    // together with its content. The charset after the type must not keep the page from being seen
    // as HTML.
    EXPECT_EQ(WebPageLoader::plainText("<html><body><h1>Help</h1><p>Hold <b>70 °C</b>.</p>"
                                       "<script>steal()</script><img src='https://x/y.png'></body></html>",
                                       "text/html; charset=utf-8"),
              "Help\nHold 70 °C.");
    // Plain text is passed on untouched, so what looks like a tag stays visible.
    EXPECT_EQ(WebPageLoader::plainText("<b>as is</b>", "text/plain"), "<b>as is</b>");
    // Null, as opposed to empty, says that this kind of content can't be shown here.
    EXPECT_TRUE(WebPageLoader::plainText("%PDF-1.7", "application/pdf").isNull());
}
