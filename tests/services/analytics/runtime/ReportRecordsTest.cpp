/*
 * Pins down the plain report records without an engine: the text each one prints for debugging,
 * the event names chosen by flow type, and the value an extra parameter gives back. The records
 * are filled by hand and compared with literal texts, so a change to a label, separator or number
 * format shows up here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "services/analytics/runtime/AdsParam.h"
#include "services/analytics/runtime/CustomParam.h"
#include "services/analytics/runtime/EventName.h"
#include "services/analytics/runtime/ExtraParam.h"
#include "services/analytics/runtime/IAPParam.h"
#include "services/analytics/runtime/ItemParam.h"
#include "services/analytics/runtime/ProgressParam.h"
#include "services/analytics/runtime/ResourceParam.h"
#include "services/analytics/runtime/ShopParam.h"
#include "services/analytics/runtime/TutorialParam.h"

namespace {

namespace rt = Corvid::Analytics::Runtime;

// Each record's one-line debugging text, with every field filled so a swapped or missing field shows.
TEST(ReportRecordsTest, EachRecordHasItsOneLineTextForm) {
    // The numbers all differ, so two exchanged fields would change the text.
    rt::ProgressParam progress;
    progress.Level = 4;
    progress.GameMode = "LVL_A";
    progress.Status = rt::StatusType::Lose;
    progress.StatusNote = "quit";
    progress.Duration = 12.5;
    progress.MoveUsed = 7;
    progress.LivesUsed = 2;
    progress.HintUsed = 1;
    progress.CheckPoints = 3;

    // The amount and the total differ for the same reason: 5 moved now, 20 altogether.
    rt::ResourceParam resource;
    resource.FlowType = rt::FlowType::Earn;
    resource.Currency = "coin";
    resource.Position = "shop";
    resource.Amount = 5;
    resource.Total = 20;

    // Position is printed under the label "Location" here, while the resource record prints it as
    // "Position".
    rt::ItemParam item;
    item.FlowType = rt::FlowType::Spend;
    item.Name = "VIDEO";
    item.Position = "Skin";
    item.Amount = 1;
    item.Total = 2;

    // This form separates its fields by a space alone, without the dash most of the others use.
    rt::IAPParam iap;
    iap.ProductId = "pack";
    iap.ActionType = rt::IAPActionType::Fail;
    iap.FailedReason = "Timeout";

    // The tutorial form uses a comma between its two fields.
    rt::TutorialParam tutorial;
    tutorial.Id = "tut_1";
    tutorial.ActionType = rt::TutorialActionType::Complete;

    // ValueInUSD appears under the shorter label "Value".
    rt::AdsParam ads;
    ads.ActionType = rt::AdsActionType::Completed;
    ads.AdsType = rt::AdsType::Interstitial;
    ads.AdsSDK = "AdMob";
    ads.Platform = "AppLovin";
    ads.ValueInUSD = 0.25;
    ads.Placement = "it_home";
    ads.Duration = 5;

    // The body prints parameter names only: "a, b", without the values 1 and "c". With no
    // parameters, nothing follows "Body:".
    rt::CustomParam custom("corvid_x", rt::ExtraParams{rt::ExtraParam("a", 1), rt::ExtraParam("b", "c")});
    rt::CustomParam bodiless("corvid_y");

    // ShowTime is a time span but prints as bare seconds, so three seconds give "3".
    rt::ShopParam shop;
    shop.ShopId = "main";
    shop.ItemId = "hat";
    shop.ItemPrice = 1.5;
    shop.CurrencyCode = "USD";
    shop.EntryPoint = "home";
    shop.ShowTime = engine::TimeSpan::FromSeconds(3);
    shop.ActionType = rt::ShopActionType::Close;
    shop.CloseReason = "back";

    // Pairs of actual and expected text, compared character by character, including the places
    // without a trailing separator.
    const std::pair<std::string, std::string> cases[] = {
        {progress.ToString(),
         "Level:4 - GameMode:LVL_A - Status:Lose - StatusNote:quit - Duration:12.5 - MoveUsed:7 - "
         "LivesUsed:2 - "
         "HintUsed:1 - CheckPoints:3"},
        {resource.ToString(), "FlowType:Earn - Currency:coin - Position:shop - Amount:5 - Total:20"},
        {item.ToString(), "FlowType:Spend - Name:VIDEO - Location:Skin - Amount:1 - Total:2"},
        {iap.ToString(), "ProductId:pack ActionType:Fail FailedReason:Timeout"},
        {tutorial.ToString(), "Id:tut_1, ActionType:Complete"},
        {ads.ToString(),
         "ActionType:Completed - AdsType:Interstitial - AdsSDK:AdMob - Platform:AppLovin - Value:0.25 - "
         "Placement:it_home - Duration:5"},
        {custom.ToString(), "EventName:corvid_x - Body:a, b"},
        {bodiless.ToString(), "EventName:corvid_y - Body:"},
        {shop.ToString(),
         "ShopId:main - ItemId:hat - ItemPrice:1.5 - CurrencyCode:USD - EntryPoint:home - ShowTime:3 - "
         "ActionType:Close - CloseReason:back"},
    };
    // The loop goes on after a mismatch, so one run shows every record whose text differs.
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(ReportRecordsTest, EarnAndSpendFlowsNameTheirEventsAndNoOtherFlowDoes) {
    using rt::EventName;
    // The same two flows give different names for currencies and for items, so both lookups are
    // checked.
    EXPECT_EQ(EventName::GetCurrencyEventName(rt::FlowType::Earn), "corvid_earn_currency");
    EXPECT_EQ(EventName::GetCurrencyEventName(rt::FlowType::Spend), "corvid_spend_currency");
    EXPECT_EQ(EventName::GetItemEventName(rt::FlowType::Earn), "corvid_earn_item");
    EXPECT_EQ(EventName::GetItemEventName(rt::FlowType::Spend), "corvid_spend_item");
    // A flow that is neither earning nor spending throws, so a record whose flow was left unknown
    // cannot go out under a wrong name.
    EXPECT_THROW(EventName::GetCurrencyEventName(rt::FlowType::Unknown), std::out_of_range);
    EXPECT_THROW(EventName::GetItemEventName(rt::FlowType::Unknown), std::out_of_range);
}

// Each constructor sets one value; the accessors answer that value or their neutral one, and the general
// read prefers the text, then the integer, then the double.
TEST(ReportRecordsTest, AnExtraParameterAnswersTheValueItWasMadeWith) {
    using Value = std::optional<std::variant<std::string, double>>;
    // One parameter for each kind of value, and one made without any.
    rt::ExtraParam text("a", "x");
    rt::ExtraParam number("b", int64_t{7});
    rt::ExtraParam real("c", 2.5);
    rt::ExtraParam none;
    EXPECT_EQ(text.ParamType, rt::ExtraParamType::String);
    EXPECT_EQ(number.ParamType, rt::ExtraParamType::Number);
    EXPECT_EQ(real.ParamType, rt::ExtraParamType::Double);
    EXPECT_EQ(text.GetValue(), Value(std::string("x")));
    // The general read has only text and double to answer with, so the integer 7 comes back as
    // 7.0.
    EXPECT_EQ(number.GetValue(), Value(7.0));
    EXPECT_EQ(real.GetValue(), Value(2.5));
    // A parameter without a value answers nothing at all, which differs from an empty text or
    // zero.
    EXPECT_EQ(none.GetValue(), std::nullopt);
    // Asking for a kind the parameter does not hold gives an empty text or zero and does not
    // throw.
    EXPECT_EQ(number.StringValue(), "");
    EXPECT_EQ(text.LongValue(), 0);
    EXPECT_EQ(text.DoubleValue(), 0.0);
    EXPECT_EQ(number.LongValue(), 7);
    EXPECT_EQ(real.DoubleValue(), 2.5);
}

}  // namespace
