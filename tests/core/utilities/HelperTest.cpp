/*
 * Fixes the results of the shared helpers: number, time and price texts, calendar-day checks,
 * name, comment and colour tables, a resize that keeps the pivot, and the frame-rate label.
 * HelperTest sets the engine clock to a known moment and At moves it, while the day helpers keep
 * their stamps in preferences between calls, so the order of calls inside a test matters. The
 * plain TEST cases are pure calculations and use no engine fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/utilities/CommentGenerator.h"
#include "core/utilities/FpsCounter.h"
#include "core/utilities/Helper.h"
#include "core/utilities/NameGenerator.h"
#include "core/utilities/PelicanColors.h"
#include "core/utilities/UIUlti.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/utilities/UtilityTestSupport.h"
#include "tests/support/EngineFixture.h"

using engine::DateTime;
using Pelican::Utilities::Helper;
using namespace Pelican::Utilities;

namespace {

class HelperTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        utiltest::AddUtilityResources(E());
        E().clock().SetNow(DateTime(2024, 3, 15, 10, 0, 0));
    }
    engine::PreferenceStore& prefs() { return E().prefs(); }
    // Moves the clock within March 2024; the fixture starts on the 15th at 10:00.
    void At(int day, int hour, int minute = 0) {
        E().clock().SetNow(DateTime(2024, 3, day, hour, minute, 0));
    }
};

TEST(HelperText, FormatNumber) {
    // Numbers below 10000 stay as they are, and larger ones are divided and shown with at most one
    // decimal: 12345 gives 12.345 and so 12.3K. The unit is chosen before rounding, which is why
    // 999999 becomes 1000.0K and not 1M.
    struct Case {
        double in;
        const char* out;
    } cases[] = {{0, "0"},           {9999, "9999"},   {12.5, "12.5"},      {10000, "10K"},
                 {12000, "12K"},     {12345, "12.3K"}, {999999, "1000.0K"}, {2500000, "2.5M"},
                 {3000000000, "3B"}, {4.2e12, "4.2T"}, {-50, "-50"}};
    for (const auto& c : cases) EXPECT_EQ(Helper::FormatNumber(c.in), c.out) << c.in;
    EXPECT_EQ(Helper::FormatNumber(std::nan("")), "");
}

TEST(HelperText, FormatTime) {
    // Both parts are padded to two digits, and the third argument switches from the colon to the M
    // and S letters.
    EXPECT_EQ(Helper::FormatTime(5, 9), "05:09");
    EXPECT_EQ(Helper::FormatTime(5, 9, true), "05M 09S");
    EXPECT_EQ(Helper::FormatTime(12, 30), "12:30");
}

TEST_F(HelperTest, GoldRewardStaysInItsRange) {
    std::set<int> seen;
    // There are 150 possible values. With even draws, the chance of missing a given end in 3000
    // tries is about two in a billion, so the check for both ends is practically stable.
    for (int i = 0; i < 3000; ++i) {
        int v = Helper::GetRandomGoldReward();
        ASSERT_GE(v, 100);
        ASSERT_LE(v, 249);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.count(100) && seen.count(249));
}

TEST_F(HelperTest, NewDayCountsCalendarDaysNotHours) {
    // Two minutes apart but on different dates, which counts as a new day. The next check goes
    // back 0.01 h, or 36 s, from 00:01:00 and stays on the same date, and an empty stamp counts as
    // a new day.
    At(14, 23, 59);
    std::string lateYesterday = E().clock().Now().ToString();
    At(15, 0, 1);
    EXPECT_TRUE(Helper::CheckNewDay(lateYesterday));
    EXPECT_FALSE(Helper::CheckNewDay(E().clock().Now().AddHours(-0.01).ToString()));
    EXPECT_TRUE(Helper::CheckNewDay(""));
}

TEST_F(HelperTest, TextsInAnotherCultureAreAbsentNotFreshEveryCall) {
    // A time written in a device culture is not read as a date: it counts as absent (logged) ...
    for (const char* text : {"3/15/2024 10:00:00 PM", "15.03.2024 10:00:00", "garbage"}) {
        // Cleared for each text, so the message found belongs to this one and not to an earlier
        // text.
        log_.Clear();
        EXPECT_TRUE(Helper::CheckNewDay(text)) << text;
        EXPECT_TRUE(log_.Contains("cannot be read")) << text;
    }
    // ... and the stored stamp of the day-3 login is rewritten in the invariant form, so the event does not
    // fire on every start.
    prefs().SetString("TimeLoginFireEvent", "15.03.2024 10:00:00");
    // The unreadable stamp is replaced by the current time and today becomes day zero. The second
    // call then reads a valid stamp, and the event stays unfired.
    EXPECT_FALSE(Helper::CheckLoginD3());
    EXPECT_TRUE(DateTime::TryParse(prefs().GetString("TimeLoginFireEvent")).has_value());
    EXPECT_FALSE(Helper::CheckLoginD3());
    EXPECT_EQ(prefs().GetInt("FiredEventLoginD3", 0), 0);
}

TEST_F(HelperTest, LoginD3FiresOnceOnTheThirdCalendarDay) {
    At(15, 22);
    EXPECT_FALSE(Helper::CheckLoginD3());  // fixes day zero
    At(16, 9);
    EXPECT_FALSE(Helper::CheckLoginD3());
    At(17, 23, 59);
    EXPECT_FALSE(Helper::CheckLoginD3());
    // The 15th is day zero, so the 18th is day three even at 00:05, only about 50 hours after the
    // first login. The later calls stay false because the event fires once.
    At(18, 0, 5);
    EXPECT_TRUE(Helper::CheckLoginD3());
    At(18, 12);
    EXPECT_FALSE(Helper::CheckLoginD3());
    At(25, 12);
    EXPECT_FALSE(Helper::CheckLoginD3());
}

TEST_F(HelperTest, LoginD3SkippedDayThreeNeverFires) {
    At(15, 10);
    EXPECT_FALSE(Helper::CheckLoginD3());
    // The 19th is day four. The rule asks for exactly three days, so a player who misses that date
    // never triggers the event.
    At(19, 10);
    EXPECT_FALSE(Helper::CheckLoginD3());
    EXPECT_EQ(prefs().GetInt("FiredEventLoginD3", 0), 0);
}

// The counter grows when the stored date is not today's. A second call on the 15th leaves it at 1,
// and the 16th makes it 2.
TEST_F(HelperTest, DaysPlayingCountsEachCalendarDayOnce) {
    EXPECT_EQ(Helper::GetDaysPlaying(), 1);
    At(15, 20);
    EXPECT_EQ(Helper::GetDaysPlaying(), 1);
    At(16, 8);
    EXPECT_EQ(Helper::GetDaysPlaying(), 2);
    prefs().SetString("TimeLoginMinigame", "not a time");
    EXPECT_EQ(Helper::GetDaysPlaying(), 3);  // unreadable counts as absent and is rewritten
    EXPECT_TRUE(DateTime::TryParse(prefs().GetString("TimeLoginMinigame")).has_value());
}

TEST_F(HelperTest, StoryDays) {
    EXPECT_EQ(Helper::GetStoryDayToFireEvent(), "0");
    // From the 13th at 15:00 to the 15th at 10:00 is only 43 hours, but two calendar days.
    prefs().SetString("Time_Story_Updated", DateTime(2024, 3, 13, 15, 0, 0).ToString());
    EXPECT_EQ(Helper::GetStoryDayToFireEvent(), "2");
    prefs().SetString("Time_Story_Updated", "13/03/2024");
    EXPECT_EQ(Helper::GetStoryDayToFireEvent(), "0");
    // An unreadable stamp is removed, so the next call starts as if no story had been updated.
    EXPECT_FALSE(prefs().HasKey("Time_Story_Updated"));
}

TEST(HelperPrice, FakePriceKeepsTheStoreFormat) {
    // The price before the sale is price / (1 - sale / 100): 1.99 at 50 percent gives 3.98. The
    // currency sign stays on its side of the number. 12340 at 20 percent gives 15425, which comes
    // out as the whole thousand 15,000. A price of 0 or a sale of 100 has no meaningful result and
    // gives "?".
    struct Case {
        const char* text;
        double price;
        float sale;
        const char* out;
    } cases[] = {
        {"$1.99", 1.99, 50, "$3.98"},   {"$3,000", 3000, 50, "$6,000"},
        {"$100", 100, 50, "$200"},      {"23.000 đ", 23000, 50, "46,000 đ"},
        {"1,49 €", 1.49, 50, "2.98 €"}, {"US$ 12,340", 12340, 20, "US$ 15,000"},
        {"Free", 0, 50, "?"},           {"$1.99", 1.99, 100, "?"},
    };
    for (const auto& c : cases) {
        engine::sdk::StoreService::ProductMetadata m;
        m.localizedPriceString = c.text;
        m.localizedPrice = c.price;
        EXPECT_EQ(Helper::GetFakePrice(&m, c.sale), c.out) << c.text;
    }
    EXPECT_EQ(Helper::GetFakePrice(nullptr, 50), "?");
}

TEST_F(HelperTest, AuthoredNameAndCommentTables) {
    const auto& enemies = Helper::listEnemyName();
    EXPECT_EQ(enemies.size(), 58u);
    EXPECT_EQ(std::set<std::string>(enemies.begin(), enemies.end()).size(), 58u);
    auto distinct = [](const std::vector<std::string>& v) {
        return std::set<std::string>(v.begin(), v.end()).size();
    };
    // Size and distinct count are checked separately because the tables hold repeats: 154 names
    // contain 153 different ones, so one name is a little likelier to be drawn.
    EXPECT_EQ(NameGenerator::Names().size(), 154u);
    EXPECT_EQ(distinct(NameGenerator::Names()), 153u);
    EXPECT_EQ(NameGenerator::FemaleNames().size(), 50u);
    EXPECT_EQ(distinct(NameGenerator::FemaleNames()), 46u);
    EXPECT_EQ(NameGenerator::MaleNames().size(), 50u);
    EXPECT_EQ(distinct(NameGenerator::MaleNames()), 44u);
    const auto& comments = CommentGenerator::FashionComments();
    ASSERT_EQ(comments.size(), 100u);
    EXPECT_EQ(comments.back(), "Runway brilliance, nothing less.");
    for (const auto& c : comments) EXPECT_TRUE(c.back() == '!' || c.back() == '.') << c;

    const auto& female = NameGenerator::FemaleNames();
    std::string f = NameGenerator::GetName(Gender::Female);
    EXPECT_NE(std::find(female.begin(), female.end(), f), female.end());
    // A value outside the enum gives an empty name rather than an arbitrary table.
    EXPECT_EQ(NameGenerator::GetName(static_cast<Gender>(7)), "");
    EXPECT_FALSE(CommentGenerator::GetComment().empty());
}

TEST_F(HelperTest, ColourTableFileMatchesTheNamedColours) {
    const auto& table = PelicanColors::ColorDictionary();
    // The indices run from 0 to 141, with the two custom colours at the end. Reordering the table
    // changes what a stored index means, so positions along it are checked too.
    ASSERT_EQ(table.size(), 142u);
    EXPECT_FALSE(log_.Contains("falls back"));  // read from the authored file
    EXPECT_EQ(PelicanColors::GetColorAt(0), PelicanColors::AliceBlue);
    EXPECT_EQ(PelicanColors::GetColorAt(7), PelicanColors::Black);
    EXPECT_EQ(PelicanColors::GetColorAt(9), PelicanColors::Blue);
    EXPECT_EQ(PelicanColors::GetColorAt(113), PelicanColors::Red);
    EXPECT_EQ(PelicanColors::GetColorAt(136), PelicanColors::White);
    EXPECT_EQ(PelicanColors::GetColorAt(139), PelicanColors::YellowGreen);
    EXPECT_EQ(PelicanColors::GetColorAt(140), PelicanColors::ReunoYellow);
    EXPECT_EQ(PelicanColors::GetColorAt(141), PelicanColors::BestRed);
    // One step outside either end gives white instead of failing.
    EXPECT_EQ(PelicanColors::GetColorAt(-1), engine::Color::white());
    EXPECT_EQ(PelicanColors::GetColorAt(142), engine::Color::white());
    EXPECT_EQ(PelicanColors::ReunoYellow, engine::Color::FromBytes(255, 196, 0));
    // The two custom colours must not be drawn. If they were among the 142 candidates, 2000 even
    // draws would almost certainly hit one.
    for (int i = 0; i < 2000; ++i) {
        engine::Color c = PelicanColors::RandomColor();
        ASSERT_NE(c, PelicanColors::ReunoYellow);
        ASSERT_NE(c, PelicanColors::BestRed);
    }
    // Each channel is drawn between its own limits. Green has the same limit twice and must come
    // out as exactly 0.4.
    engine::Color lo{0.2f, 0.4f, 0.0f, 1.0f}, hi{0.3f, 0.4f, 1.0f, 1.0f};
    for (int i = 0; i < 200; ++i) {
        engine::Color c = PelicanColors::RandomColor(lo, hi);
        ASSERT_TRUE(c.r >= 0.2f && c.r <= 0.3f && c.g == 0.4f && c.b >= 0.0f && c.b <= 1.0f && c.a == 1.0f);
    }
}

TEST(PelicanColorsMix, Colorize) {
    engine::Color base{0.5f, 0.2f, 0.8f, 0.5f}, target{0.5f, 1.0f, 0.5f, 0.5f};
    using M = ColoringMode;
    // Multiplies channel by channel, alpha included: 0.8 * 0.5 = 0.4 for blue.
    EXPECT_EQ(PelicanColors::Colorize(M::Multiply, base, target, 1), engine::Color(0.25f, 0.2f, 0.4f, 0.25f));
    EXPECT_EQ(PelicanColors::Colorize(M::Replace, base, target, 1), target);
    EXPECT_EQ(PelicanColors::Colorize(M::ReplaceKeepAlpha, base, target, 1),
              engine::Color(0.5f, 1, 0.5f, 0.5f));
    // Sums are not cut off at 1: green is 0.2 + 1.0 = 1.2.
    EXPECT_EQ(PelicanColors::Colorize(M::Add, base, target, 1), engine::Color(1.0f, 1.2f, 1.3f, 1.0f));
    // The last argument blends from base to result. Half way, green goes from 0.2 to 0.6 and blue
    // from 0.8 to 0.65.
    EXPECT_EQ(PelicanColors::Colorize(M::Replace, base, target, 0.5f),
              engine::Color(0.5f, 0.6f, 0.65f, 0.5f));
    EXPECT_EQ(PelicanColors::Colorize(M::Replace, base, target, 7), target);  // clamped
    EXPECT_EQ(PelicanColors::Colorize(static_cast<M>(9), base, target, 1), engine::Color::white());
    // Tint: the target's hue and saturation at the base's value times the target's value.
    engine::Color tinted =
        PelicanColors::Colorize(M::Tint, engine::Color(0.5f, 0.5f, 0.5f, 1), engine::Color::red(), 1);
    // The grey has value 0.5 and red has value 1, so the result is a fully saturated red at value
    // 0.5.
    EXPECT_EQ(tinted, engine::Color(0.5f, 0.0f, 0.0f, 1.0f));
}

TEST_F(HelperTest, SetSizeKeepsThePivotPoint) {
    auto* obj = E().CreateObject("Panel");
    auto* rt = engine::RectTransform::Require(obj);
    // The pivot lies a quarter from the left and at the top. Doubling the width therefore adds 25
    // on the left and 75 on the right, and halving the height lifts only the bottom edge, while
    // the anchored position stays the same.
    rt->setPivot({0.25f, 1.0f});
    rt->setSizeDelta({100, 100});
    rt->setAnchoredPosition({10, 20});
    UIUlti::SetSize(rt, {200, 50});
    EXPECT_EQ(rt->rect().size(), engine::Vector2(200, 50));
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(10, 20));
}

TEST_F(HelperTest, FpsLabelShowsTheMeasuredRate) {
    auto* obj = E().CreateObject("Fps");
    auto* label = obj->AddComponent<engine::Text>();
    auto* fps = obj->AddComponent<FpsCounter>();
    fps->fpsCounter = label;
    // At 60 frames a second this is two thirds of a second, which must include a finished
    // measuring period, since stof throws on a label without a number.
    RunFrames(40);
    EXPECT_NEAR(std::stof(label->text()), 60.0f, 0.5f);
    RunFrames(31);  // the measuring frame is not counted in the next period either
    EXPECT_NEAR(std::stof(label->text()), 60.0f, 0.5f);
}

}  // namespace
