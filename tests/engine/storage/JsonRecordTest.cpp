/*
 * Checks how records that list their members in a Fields template are turned into JSON text and
 * back, and how strictly JSON text is parsed. Rec and Sub hold one member for each supported
 * shape, with defaults that show whether a member was read or left alone. The tests write a record
 * and read it back, then feed in text with missing, unknown, wrongly typed or malformed content
 * and look at both the record and the captured log. The last test calls the parser directly,
 * without a record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;

// The values have gaps, so a written number shows whether the value or the position was used:
// Banner is third in the list but has to be written as 6.
enum class Kind { None = 0, Rewarded = 2, Banner = 6 };

// Nested record whose defaults, 7 and "t", differ from zero and empty, so a kept default can be
// told from a cleared member.
struct Sub {
    int x = 7;
    std::string tag = "t";
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("tag", tag);
    }
    bool operator==(const Sub&) const = default;
};

struct Rec {
    int level = 1;
    std::string name = "Player123";
    int64_t big = 0;
    bool flag = false;
    float ratio = 0.5f;
    double precise = 0.0;
    Kind kind = Kind::None;
    std::vector<int> list{1, 2};
    std::map<std::string, int> counts;
    Sub sub;
    std::vector<Sub> subs;
    std::optional<int> maybe;
    engine::Json extra;  // free-form payload
    template <class V>
    void Fields(V& v) {
        // One list serves both writing and reading. Its order is the order of the keys in the
        // text, and a member left out here would take part in neither direction.
        v("level", level);
        v("name", name);
        v("big", big);
        v("flag", flag);
        v("ratio", ratio);
        v("precise", precise);
        v("kind", kind);
        v("list", list);
        v("counts", counts);
        v("sub", sub);
        v("subs", subs);
        v("maybe", maybe);
        v("extra", extra);
    }
    bool operator==(const Rec&) const = default;
};

TEST(JsonRecord, RoundTripsEveryFieldTypeInDeclarationOrder) {
    Rec r;
    r.level = -42;
    r.name = "quote \" and \\ and é";
    // This is 2^53 + 1; a path through double would round it to 9007199254740992 and fail the
    // comparison.
    r.big = 9007199254740993LL;  // not representable as a double
    r.flag = true;
    r.ratio = 0.1f;
    r.precise = 1.0 / 3.0;
    r.kind = Kind::Banner;
    // Empty on purpose: the default is {1, 2}, so reading an empty array has to replace the
    // default rather than add to it.
    r.list = {};
    r.counts = {{"a", 1}, {"b", -2}};
    r.sub = {3, "s"};
    r.subs = {{1, "one"}, {2, "two"}};
    // A present zero, which must stay distinct from an absent value after the round trip.
    r.maybe = 0;
    r.extra = engine::Json{{"k", {1, 2}}, {"a", nullptr}};

    std::string text = engine::ToJsonText(r);
    EXPECT_LT(text.find("\"level\""), text.find("\"name\""));
    EXPECT_LT(text.find("\"name\""), text.find("\"big\""));
    EXPECT_LT(text.find("\"subs\""), text.find("\"maybe\""));

    Rec back;
    ASSERT_TRUE(engine::FromJsonText(text, back, "round trip"));
    EXPECT_EQ(back, r);
    EXPECT_EQ(engine::ToJson(r)["kind"], 6);

    r.maybe.reset();
    EXPECT_EQ(engine::ToJson(r)["maybe"], nullptr);
    // back still holds maybe = 0 from the first read, so the null in the text has to clear it.
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(r), back, "round trip"));
    EXPECT_FALSE(back.maybe.has_value());
}

TEST(JsonRecord, MissingAndUnknownFieldsKeepDefaults) {
    testsupport::LogCapture log;
    Rec r;
    ASSERT_TRUE(
        engine::FromJsonText(R"({"name":"Ann","unknown":[1,2,3],"sub":{"tag":"q","extra":1}})", r, "t"));
    Rec expected;
    expected.name = "Ann";
    expected.sub.tag = "q";
    EXPECT_EQ(r, expected);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST(JsonRecord, WrongTypedFieldKeepsItsDefaultWithAWarning) {
    struct Case {
        const char* text;
        const char* path;  // named in the warning
    };
    // Each text spoils a single field. 2.5 has a fraction, 3000000000 is above the int maximum of
    // 2147483647, and 1e300 is beyond the range of float. For containers the path names the bad
    // element: in [3,"a"] that is list[1].
    const Case cases[] = {
        {R"({"level":"5"})", "level"},
        {R"({"level":2.5})", "level"},
        {R"({"level":3000000000})", "level"},
        {R"({"level":null})", "level"},
        {R"({"flag":1})", "flag"},
        {R"({"name":5})", "name"},
        {R"({"ratio":"x"})", "ratio"},
        {R"({"ratio":1e300})", "ratio"},
        {R"({"list":[3,"a"]})", "list[1]"},
        {R"({"list":{"0":1}})", "list"},
        {R"({"counts":{"a":true}})", "counts.a"},
        {R"({"sub":[]})", "sub"},
        {R"({"subs":[{"x":1},5]})", "subs[1]"},
        {R"({"maybe":"no"})", "maybe"},
        {R"({"kind":"Banner"})", "kind"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        Rec r;
        ASSERT_TRUE(engine::FromJsonText(c.text, r, "ctx")) << c.text;
        // Containers are taken whole or not at all: after [3,"a"] the list is still {1, 2},
        // without the valid 3.
        EXPECT_EQ(r, Rec{}) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("'") + c.path + "'")) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "ctx")) << c.text;
    }

    // One bad field spoils only itself; a bad field inside a nested record keeps only that field.
    testsupport::LogCapture log;
    Rec r;
    ASSERT_TRUE(
        engine::FromJsonText(R"({"level":"x","name":"B","sub":{"x":"y","tag":"z"},"big":4.0e3})", r, "c"));
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.name, "B");
    EXPECT_EQ(r.sub, (Sub{7, "z"}));
    EXPECT_EQ(r.big, 4000);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(JsonRecord, MalformedOrNonObjectTextGivesDefaultsAndAnError) {
    // "[1]" and "42" are well-formed JSON but not objects, and a record can be read from an object
    // only.
    const char* texts[] = {"", "{", R"({"level":2,})", "[1]", "42", "{\"level\":2} x", "{'level':2}"};
    for (const char* text : texts) {
        testsupport::LogCapture log;
        Rec r;
        r.level = 99;  // stale contents are reset, not kept
        EXPECT_FALSE(engine::FromJsonText(text, r, "DataLevel")) << text;
        EXPECT_EQ(r, Rec{}) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "DataLevel")) << text;
    }
}

TEST(JsonRecord, InvalidUtf8InAStringDoesNotThrowOnWrite) {
    Rec r;
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte. The test compares
    // only level afterwards, so the name may come back changed.
    r.name = "bad \xC3\x28 byte";
    std::string text;
    EXPECT_NO_THROW(text = engine::ToJsonText(r));
    Rec back;
    EXPECT_TRUE(engine::FromJsonText(text, back, "utf8"));
    EXPECT_EQ(back.level, r.level);
    EXPECT_NO_THROW(engine::DumpJson(engine::ToJson(r)));
}

}  // namespace

namespace {

// Every outside or saved JSON text is read through this parser; these are the texts a lax one takes.
TEST(JsonStrictParse, RefusesATailAfterANulAndNestingBeyondTheLimit) {
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    const std::string limit =
        std::string(engine::kMaxJsonDepth, '[') + std::string(engine::kMaxJsonDepth, ']');
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"a number, then a NUL and more", std::string("123\0garbage", 11), false},
        {"an object, then a NUL and another", std::string("{\"a\":1}\0{\"a\":2}", 15), false},
        {"a million levels", deep, false},
        {"one level past the limit", "[" + limit + "]", false},
        {"at the limit", limit, true},
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::TryParseJson(c.text, error).has_value(), c.accepted) << c.name;
        // The error text must be empty exactly when the text was accepted, so a refusal has to
        // come with a reason.
        EXPECT_EQ(error.empty(), c.accepted) << c.name;
    }
}

}  // namespace
