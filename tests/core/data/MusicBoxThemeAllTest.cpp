#include <gtest/gtest.h>

#include <string>

#include "core/data/MusicBoxThemeAll.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

class MusicBoxThemeAllTest : public testsupport::EngineTest {
protected:
    MusicBoxThemeAll Catalogue() {
        MusicBoxThemeAll all;
        all.MusicBoxGeneralAll = {{"Open", {3}, {"open_icon"}},
                                  // The 9 stands twice in the default list: its icon is the last one.
                                  {"Deep", {5, 9, 9}, {"five", "nine_a", "nine_b"}}};
        return all;
    }
    std::string Icon(engine::Image* image) { return image->sprite() ? image->sprite()->name : "none"; }
};

// A theme whose record is empty is never drawn; each gift takes one locked instrument of the other theme,
// stores its record and shows the instrument's icon; with nothing left the answer is false and nothing is
// written.
TEST_F(MusicBoxThemeAllTest, AGiftUnlocksOneStillLockedInstrumentAndAnswersFalseWhenNoneIsLeft) {
    LoadScene("Gift", [](engine::Scene&) {});
    engine::Image* icon = E().CreateObject("Icon")->AddComponent<engine::Image>();
    E().prefs().SetString("MBInstrument_Open", R"({"themeName":"Open","lockedInstruments":[]})");
    E().prefs().SetString("MBInstrument_Deep", R"({"themeName":"Deep","lockedInstruments":[5,9]})");
    MusicBoxThemeAll all = Catalogue();

    ASSERT_TRUE(all.GetRandomLockNew(icon));
    std::string first = E().prefs().GetString("MBInstrument_Deep", "");
    ASSERT_TRUE(first == R"({"themeName":"Deep","lockedInstruments":[9]})" ||
                first == R"({"themeName":"Deep","lockedInstruments":[5]})")
        << first;
    EXPECT_EQ(Icon(icon), first.find("[9]") != std::string::npos ? "five" : "nine_b");
    EXPECT_EQ(E().prefs().GetString("MBInstrument_Open", ""),
              R"({"themeName":"Open","lockedInstruments":[]})");

    ASSERT_TRUE(all.GetRandomLockNew(icon));
    EXPECT_EQ(E().prefs().GetString("MBInstrument_Deep", ""),
              R"({"themeName":"Deep","lockedInstruments":[]})");

    EXPECT_FALSE(all.GetRandomLockNew(icon));
    EXPECT_NE(Icon(icon), "none") << "an icon still shows";
    EXPECT_EQ(E().prefs().GetString("MBInstrument_Deep", ""),
              R"({"themeName":"Deep","lockedInstruments":[]})");
}

// Without any stored record a theme's default locks apply, and the first gift writes that theme's key.
TEST_F(MusicBoxThemeAllTest, AFirstGiftStartsFromTheDefaultLocksAndWritesTheThemesKey) {
    LoadScene("Gift", [](engine::Scene&) {});
    MusicBoxThemeAll all = Catalogue();
    all.MusicBoxGeneralAll.resize(1);
    ASSERT_TRUE(all.GetRandomLockNew(nullptr));
    EXPECT_EQ(E().prefs().GetString("MBInstrument_Open", ""),
              R"({"themeName":"Open","lockedInstruments":[]})");
    EXPECT_FALSE(all.GetRandomLockNew(nullptr));
}

}  // namespace
