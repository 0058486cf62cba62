/*
 * Checks, without opening a window, what the thermal widget derives from a snapshot: its timeline,
 * states, texts, buttons and chart range. Snapshots mostly start from one fresh, controllable base
 * whose age is set against a fixed time, and each test then changes the fields it is about. Most
 * tests run a table of inputs and expected results through the presenter's free functions. The
 * exceptions to pure computation are the file test, which works in a temporary home, and the time
 * test, which changes the process-wide default locale and sets it to "C" at the end.
 */
#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"
#include "ThermalWidgetPresenter.h"
#include "ThermalWidgetTexts.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using namespace thermalWidget;

// A fixed instant, so entry and sample dates can be compared exactly however long the tests run.
const Date now{800000000};

// The base for most cases: readings, two fans and control allowed, but no mode, target or error
// set, so a test adds just what it checks.
WidgetSnapshot written(double secondsAgo) {
    WidgetSnapshot s;
    s.date = now.addingSeconds(-secondsAgo);
    s.temperature = 61;
    s.sourceID = 1;
    s.fans = {{0, 2150}, {1, 2080}};
    s.canControl = true;
    return s;
}

// The entry's date is the moment the widget is looked at, so `after` is the age of the data:
// shown(s, 121) sees s 121 s after it was written.
ThermalEntry shown(const WidgetSnapshot& snapshot, double after = 0) { return {snapshot.date.addingSeconds(after), snapshot}; }

TEST(ThermalTimeline, TwoEntriesAndAReloadAMinuteOn) {
    // The second entry falls where the data turns stale, 121 s after writing: written 30 s ago
    // gives 121 - 30 = 91. With no file, or data already past that age (200 s), it comes 1 s from
    // now instead.
    const struct {
        std::optional<double> writtenAgo; // none: no file
        double secondEntryFromNow;
    } cases[] = {{std::nullopt, 1}, {30, 91}, {200, 1}, {0, 121}};
    for (const auto& c : cases) {
        const auto snapshot = c.writtenAgo ? written(*c.writtenAgo) : WidgetSnapshot{};
        const auto timeline = thermalTimeline::make(now, snapshot);
        ASSERT_EQ(timeline.entries.size(), 2u);
        EXPECT_EQ(timeline.entries[0], (ThermalEntry{now, snapshot}));
        // In a failure's message, -1 stands for the case with no file.
        EXPECT_EQ(timeline.entries[1].date, now.addingSeconds(c.secondEntryFromNow)) << c.writtenAgo.value_or(-1);
        EXPECT_EQ(timeline.reloadAfter, now.addingSeconds(60));
    }
}

TEST(ThermalTimeline, ReadsTheAppsFileOrFallsBack) {
    // Must exist before the first read, which expects a home with no snapshot file in it yet.
    testing::TemporaryHome home;
    EXPECT_EQ(thermalTimeline::readWidgetSnapshot(), WidgetSnapshot{});
    const auto snapshot = written(10);
    snapshot.write();
    EXPECT_EQ(thermalTimeline::readWidgetSnapshot(), snapshot);
    // Everything but the actions stays valid, so the empty result below shows that one unknown
    // action discards the whole file, not just its button.
    auto withUnknownAction = json::toJson(snapshot);
    withUnknownAction["actions"] = {{"small", {{{"action", "turbo"}, {"title", "T"}, {"symbol", "wind"}, {"isSelected", false}}}}};
    writeFileAtomically(*WidgetSnapshot::fileURL(), withUnknownAction.dump());
    EXPECT_EQ(thermalTimeline::readWidgetSnapshot(), WidgetSnapshot{});

    // The preview's last sample must agree with the temperature it shows, or the curve would end
    // beside the number.
    const auto preview = thermalTimeline::preview(now);
    EXPECT_EQ(preview.temperature, 54);
    ASSERT_EQ(preview.samples.size(), 7u);
    EXPECT_EQ(preview.samples.front().date, now.addingSeconds(-180));
    EXPECT_EQ(preview.samples.back().temperature, 54);
}

TEST(ThermalWidget, FreshnessHoldingAndControls) {
    auto holding = written(0);
    holding.mode = "Hold";
    holding.heldTarget = 70;
    auto noFans = holding;
    noFans.fans.clear();
    auto noHelper = holding;
    noHelper.canControl = false;
    auto noHeldTarget = holding;
    noHeldTarget.heldTarget.reset();
    // Data 120 s old still counts as fresh and 121 s does not; stale data neither holds nor takes
    // presses, whatever its mode. Missing fans or control block the buttons but leave the hold
    // showing, while mode "Hold" without a held target is no hold, yet its buttons work.
    const struct {
        ThermalEntry entry;
        bool stale, holds, ready;
    } cases[] = {
        {shown(holding, 120), false, true, true},
        {shown(holding, 121), true, false, false},
        {shown(noFans), false, true, false},
        {shown(noHelper), false, true, false},
        {shown(noHeldTarget), false, false, true},
        {{now, WidgetSnapshot{}}, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isStale(c.entry), c.stale);
        EXPECT_EQ(isHolding(c.entry), c.holds);
        EXPECT_EQ(controlsReady(c.entry), c.ready);
    }
    EXPECT_FALSE(hasData(WidgetSnapshot{}));
}

TEST(ThermalWidget, NamesLabelsAndStatus) {
    // A known sourceID wins over the source text, so "x" must not appear; an unknown one (9) or
    // none falls back to that text.
    const struct {
        std::optional<int> sourceID;
        std::string source;
        QString expected;
    } names[] = {{0, "x", "Overall"}, {1, "x", "CPU"}, {5, "x", "Memory"}, {9, "Fan Intake", "Fan Intake"},
                 {std::nullopt, "Battery", "Battery"}};
    for (const auto& n : names) {
        WidgetSnapshot s;
        s.sourceID = n.sourceID;
        s.source = n.source;
        EXPECT_EQ(sensorName(s), n.expected);
    }

    // A reading 2° off the target, either way, is still on target; 2.5° off is not, and showing
    // Fahrenheit does not change that. Without a held target or a reading, or outside Hold, the
    // line gives the mode's name as it stands, even an unknown one.
    const struct {
        std::string mode;
        std::optional<double> held;
        std::optional<double> temperature;
        bool fahrenheit;
        QString status;
    } lines[] = {
        {"Hold", 70, 72, false, "CPU · On target"},   {"Hold", 70, 72.5, false, "CPU · Cooling down"},
        {"Hold", 70, 67.5, false, "CPU · Below target"}, {"Hold", 70, 72.5, true, "CPU · Cooling down"},
        {"Hold", 70, 68, false, "CPU · On target"},   {"Hold", std::nullopt, 80, false, "CPU · Hold"},
        {"Hold", 70, std::nullopt, false, "CPU · Hold"}, {"Auto", 70, 90, false, "CPU · Auto"},
        {"Turbo", std::nullopt, 60, false, "CPU · Turbo"},
    };
    for (const auto& l : lines) {
        auto s = written(0);
        s.mode = l.mode;
        s.heldTarget = l.held;
        s.temperature = l.temperature;
        s.fahrenheit = l.fahrenheit;
        EXPECT_EQ(statusLine(s), l.status) << l.mode << " " << l.temperature.value_or(-1);
    }
    EXPECT_EQ(temperatureText(std::nullopt, false), "—");
    // 72.4 × 1.8 + 32 = 162.32, shown as 162.
    EXPECT_EQ(temperatureText(72.4, true), "162°");
    EXPECT_EQ(temperatureText(std::nan(""), false), "—");
}

// The updated line shows hours and minutes in the user's style, never seconds (the "C" locale's short form has
// them), so snapshots within a minute read the same.
TEST(ThermalWidget, UpdatedTimeInHoursAndMinutes) {
    const QDateTime local(QDate(2026, 12, 13), QTime(19, 5, 42));
    auto s = written(0);
    // Built from local time and shown in local time, so the expected hour holds in whichever time
    // zone the test runs.
    s.date = Date::fromUnix(double(local.toSecsSinceEpoch()));
    const struct {
        QLocale locale;
        QString expected;
    } cases[] = {{QLocale::c(), "19:05"}, {QLocale(QLocale::English, QLocale::UnitedStates), "7:05 PM"},
                 {QLocale(QLocale::German), "19:05"}, {QLocale(QLocale::Japanese), "19:05"}};
    for (const auto& c : cases) {
        // The content takes its time format from the default locale, so this must be set before
        // the content is made.
        QLocale::setDefault(c.locale);
        const auto text = thermalWidgetContent({s.date, s}, WidgetSize::medium)["updatedTime"].toString();
        EXPECT_EQ(text.toStdString(), c.expected.toStdString()) << c.locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

TEST(ThermalWidget, WarningTakesThePlaceOfTheButtons) {
    auto failed = written(0);
    failed.error = "SMC rejected F0Tg";
    EXPECT_TRUE(showsWarning(shown(failed), false));
    // The error's own text is not shown; a general line stands in for it.
    EXPECT_EQ(warningText(failed), "Action failed · Open Aerlo");
    EXPECT_FALSE(showsWarning(shown(written(0), 120), false));
    EXPECT_TRUE(showsWarning(shown(written(0), 121), false));
    // The text does not look at the age: with no error it asks for an update even for fresh data.
    // Whether to show it is showsWarning's decision.
    EXPECT_EQ(warningText(written(0)), "Open Aerlo to update");
    EXPECT_TRUE(showsWarning({now, WidgetSnapshot{}}, true));
}

TEST(ThermalWidget, ButtonsPerFamily) {
    // The title here appears in none of the expected texts below, which proves that titles are
    // made from the action and value and not taken from the item.
    const auto item = [](WidgetAction action, std::optional<double> value = {}) {
        return WidgetActionItem{action, value, "app's own title", "wind", false};
    };
    auto s = written(0);
    s.target = 70;
    // Defaults (2 for small, 3 for medium and large) apply when there is no map or the map lacks
    // the family; an empty list for the family is kept as no buttons. Longer lists are cut: 3
    // become 2 in small, 7 become 6 in large.
    const struct {
        std::optional<std::map<std::string, std::vector<WidgetActionItem>>> actions;
        WidgetSize family;
        std::size_t count;
    } cases[] = {
        {std::nullopt, WidgetSize::small, 2},
        {std::nullopt, WidgetSize::large, 3},
        {std::map<std::string, std::vector<WidgetActionItem>>{{"small", {}}}, WidgetSize::medium, 3},
        {std::map<std::string, std::vector<WidgetActionItem>>{{"medium", {}}}, WidgetSize::medium, 0},
        {std::map<std::string, std::vector<WidgetActionItem>>{{"small", std::vector(3, item(WidgetAction::maximum))}},
         WidgetSize::small, 2},
        {std::map<std::string, std::vector<WidgetActionItem>>{{"large", std::vector(5, item(WidgetAction::maximum))}},
         WidgetSize::large, 5},
        {std::map<std::string, std::vector<WidgetActionItem>>{{"large", std::vector(7, item(WidgetAction::maximum))}},
         WidgetSize::large, 6},
    };
    for (const auto& c : cases) {
        s.actions = c.actions;
        EXPECT_EQ(actionItems(s, c.family).size(), c.count);
    }
    s.actions.reset();
    const auto defaults = actionItems(s, WidgetSize::medium);
    EXPECT_EQ(buttonTitle(defaults[2], s), "Hold 70°");
    s.mode = "Hold";
    // The Hold button is selected when its value and the held target nearly match: 0.005 off still
    // counts, 0.02 off does not.
    s.heldTarget = 70.005;
    EXPECT_TRUE(actionItems(s, WidgetSize::medium)[2].isSelected);
    s.heldTarget = 70.02;
    EXPECT_FALSE(actionItems(s, WidgetSize::medium)[2].isSelected);

    // An item without a value falls back to 60%, +3 dB or 70°; 4.5 dB rounds up to 5.
    const struct {
        WidgetActionItem item;
        bool fahrenheit;
        QString title, label;
    } titles[] = {
        {item(WidgetAction::automatic), false, "Auto", "Auto"},
        {item(WidgetAction::maximum), false, "Max", "Max"},
        {item(WidgetAction::speed), false, "60%", "Set fans to 60%"},
        {item(WidgetAction::speed, 0.75), false, "75%", "Set fans to 75%"},
        {item(WidgetAction::noise, 4.5), false, "+5 dB", "Keep fan noise under +5 dB"},
        {item(WidgetAction::noise), false, "+3 dB", "Keep fan noise under +3 dB"},
        {item(WidgetAction::hold, 72.4), true, "Hold 162°", "Hold temperature at 162°"},
        {item(WidgetAction::hold), false, "Hold 70°", "Hold temperature at 70°"},
    };
    for (const auto& t : titles) {
        s.fahrenheit = t.fahrenheit;
        EXPECT_EQ(buttonTitle(t.item, s), t.title);
        EXPECT_EQ(buttonAccessibilityLabel(t.item, s), t.label);
    }
}

TEST(ThermalWidget, TrendRange) {
    // The steps build on this one snapshot, so their order matters. The range keeps 3° beyond the
    // lowest and highest values: readings of 50 alone give 47 to 53, and adding 55 gives 47 to 58.
    WidgetSnapshot s;
    EXPECT_EQ(chartDomain(s), (ChartDomain{37, 63}));
    s.samples = {{now, 50}, {now.addingSeconds(30), 50}};
    EXPECT_EQ(chartDomain(s), (ChartDomain{47, 53}));
    s.samples.push_back({now.addingSeconds(60), 55});
    s.heldTarget = 70;
    EXPECT_EQ(chartDomain(s), (ChartDomain{47, 58})) << "a held target without Hold is no line";
    EXPECT_FALSE(showsTargetLine(s));
    // Now the target of 70 counts as well, lifting the top to 70 + 3 = 73.
    s.mode = "Hold";
    EXPECT_EQ(chartDomain(s), (ChartDomain{47, 73}));
    EXPECT_TRUE(showsTargetLine(s));
}

} // namespace
} // namespace aerlo
