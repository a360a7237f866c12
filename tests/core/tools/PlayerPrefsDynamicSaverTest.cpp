/*
 * Drives a small panel that writes an integer preference from a key field and a value field. The
 * fixture wires the fields and the save button to the saver, and Save() types into them and fires
 * the click, so the tests take the same path as a user. The checks then read the preference store
 * and the log. Writing depends on the developer mode switch, which is shared by the whole process
 * and is turned off after each test.
 */
#include <gtest/gtest.h>

#include "core/tools/DeveloperMode.h"
#include "core/tools/PlayerPrefsDynamicSaver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/support/EngineFixture.h"

namespace {

class DeveloperPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = E().CreateObject("DevPanel");
        // The root is inactive while the references are set, so the saver finds its button when it
        // wakes and can add its click listener.
        root->SetActive(false);
        key = root->CreateChild("Key")->AddComponent<engine::InputField>();
        value = root->CreateChild("Value")->AddComponent<engine::InputField>();
        button = root->CreateChild("Save")->AddComponent<engine::Button>();
        saver = root->AddComponent<PlayerPrefsDynamicSaver>();
        saver->keyInputField = key;
        saver->valueInputField = value;
        saver->saveButton = button;
        root->SetActive(true);
    }
    void TearDown() override {
        Tools::DeveloperMode::SetEnabled(false);
        EngineTest::TearDown();
    }
    void Save(const std::string& k, const std::string& v) {
        key->setText(k);
        value->setText(v);
        button->onClick.Invoke();
    }
    engine::InputField* key = nullptr;
    engine::InputField* value = nullptr;
    engine::Button* button = nullptr;
    PlayerPrefsDynamicSaver* saver = nullptr;
};

TEST_F(DeveloperPanelTest, WritesNothingOutsideDeveloperMode) {
    ASSERT_FALSE(Tools::DeveloperMode::IsEnabled());
    Save("GOLD", "99999");
    // The direct call is held to the same rule as the button, so the mode check cannot be passed
    // by going around the panel.
    saver->SaveToPrefs("KEY", 5);
    EXPECT_FALSE(E().prefs().HasKey("GOLD"));
    EXPECT_FALSE(E().prefs().HasKey("KEY"));
    EXPECT_TRUE(log_.Contains("developer mode"));
}

TEST_F(DeveloperPanelTest, InDeveloperModeWritesTrimmedKeysAndRefusesBadInput) {
    Tools::DeveloperMode::SetEnabled(true);
    Save("  GOLD ", "250");
    EXPECT_EQ(E().prefs().GetInt("GOLD"), 250);
    EXPECT_TRUE(log_.Contains("<b>GOLD</b> = 250"));

    // Blanks alone trim to an empty key. 12a is refused whole and not read as 12, and 3000000000
    // is above 2147483647, the largest 32-bit int.
    struct Case {
        const char* key;
        const char* value;
        const char* error;
    } refused[] = {{"   ", "5", "Tên Key không được để trống!"},
                   {"STAR", "12a", "phải là số nguyên!"},
                   {"STAR", "", "phải là số nguyên!"},
                   {"STAR", "3000000000", "phải là số nguyên!"}};
    for (const auto& c : refused) {
        log_.Clear();
        Save(c.key, c.value);
        EXPECT_TRUE(log_.Contains(c.error)) << c.key << "=" << c.value;
        // Exactly one error per refusal: a bad entry stops at its first failed check.
        EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_FALSE(E().prefs().HasKey("STAR"));
    Save("STAR", "-7");
    EXPECT_EQ(E().prefs().GetInt("STAR"), -7);
}

TEST_F(DeveloperPanelTest, StopsListeningWhenDestroyed) {
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    // Only the component is destroyed, and the button lives on, so a listener left behind would
    // call into a dead saver. The removal takes effect during the next frame.
    E().Destroy(saver);
    RunFrames(1);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

}  // namespace
