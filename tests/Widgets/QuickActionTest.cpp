/*
 * Checks the default slots for each widget size and the stored JSON form of a quick action,
 * including what decoding refuses. Slots are compared by action and value, since their identifiers
 * are only required to differ from one another.
 */
#include "Widgets/QuickAction.h"

#include <gtest/gtest.h>
#include <set>

namespace aerlo {
namespace {

TEST(QuickAction, DefaultSlotsPerSize) {
    using A = WidgetAction;
    // The outer optional tells an empty slot from a filled one, the inner one an action without a
    // value from one with it. Large expects four filled slots, the last with 0.6, and two empty
    // ones.
    const struct {
        WidgetSize size;
        std::vector<std::optional<std::pair<A, std::optional<double>>>> expected;
    } cases[] = {
        {WidgetSize::small, {{{A::automatic, {}}}, {{A::maximum, {}}}}},
        {WidgetSize::medium, {{{A::automatic, {}}}, {{A::maximum, {}}}, {{A::hold, {}}}}},
        {WidgetSize::large,
         {{{A::automatic, {}}}, {{A::maximum, {}}}, {{A::hold, {}}}, {{A::speed, 0.6}}, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        auto slots = QuickAction::defaultSlots(c.size);
        ASSERT_EQ(slots.size(), c.expected.size());
        EXPECT_EQ(int(slots.size()), slotCount(c.size));
        std::set<std::string> ids;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            ASSERT_EQ(slots[i].has_value(), c.expected[i].has_value()) << i;
            if (!slots[i]) continue;
            EXPECT_EQ(slots[i]->action, c.expected[i]->first);
            EXPECT_EQ(slots[i]->value, c.expected[i]->second);
            ids.insert(slots[i]->id.text());
        }
        // Only filled slots count: for large that makes 4 distinct ids out of 6 slots. A repeated
        // id would shrink the set.
        EXPECT_EQ(ids.size(), std::size_t(std::count_if(slots.begin(), slots.end(), [](auto& s) { return bool(s); })))
            << "each slot gets its own identifier";
    }
}

TEST(QuickAction, StoredForm) {
    const auto id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    auto encoded = json::toJson(QuickAction{id, WidgetAction::speed, 0.6});
    EXPECT_EQ(encoded, json::Json::parse(R"({"id": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "action": "speed",
                                             "value": 0.6})"));
    // A missing value leaves its key out instead of writing null.
    EXPECT_FALSE(json::toJson(QuickAction{id, WidgetAction::maximum, {}}).contains("value"));

    // The id is written in capitals but read in either case, and the absent value decodes as
    // empty.
    auto decoded = json::decode<QuickAction>(R"({"id": "6f9619ff-8b86-d011-b42d-00c04fc964ff", "action": "hold"})");
    EXPECT_EQ(decoded, (QuickAction{id, WidgetAction::hold, {}}));
}

TEST(QuickAction, RefusesWhatItCannotRead) {
    // An unknown action, a malformed id and a missing id: each refuses the whole record, with no
    // default put in its place.
    for (const char* text : {R"({"id": "6F9619FF-8B86-D011-B42D-00C04FC964FF", "action": "turbo"})",
                             R"({"id": "not-a-uuid", "action": "hold"})", R"({"action": "hold"})"})
        EXPECT_FALSE(json::tryDecode<QuickAction>(json::Json::parse(text))) << text;
}

TEST(WidgetSize, StoredNames) {
    EXPECT_EQ(json::rawValue(WidgetSize::large), "large");
    EXPECT_EQ(json::fromRawValue<WidgetSize>("tiny"), std::nullopt);
}

} // namespace
} // namespace aerlo
