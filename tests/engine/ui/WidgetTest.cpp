#include <memory>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, ToggleGroupNotifiesOnlyRealChanges) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage(canvas->gameObject(), std::string("T").append(std::to_string(i)),
                               {-200.0f + 200.0f * i, 0}, {100, 100});
        t[i] = img->gameObject()->AddComponent<Toggle>();
        t[i]->setGroup(group);
        t[i]->onValueChanged.AddListener([&log, i](bool on) {
            log.push_back(std::string("T").append(std::to_string(i)).append(on ? "+" : "-"));
        });
    }
    t[0]->setIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"T0+"}));
    log.clear();
    t[0]->setIsOn(true);  // no change
    EXPECT_TRUE(log.empty());
    // Clicking another toggle switches the first off.
    EXPECT_TRUE(Ui().Click("T1"));
    EXPECT_EQ(log, (std::vector<std::string>{"T0-", "T1+"}));
    log.clear();
    // The last toggle on cannot be switched off: no event at all.
    Ui().Click("T1");
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_TRUE(log.empty());
    // Unless the group allows it.
    group->allowSwitchOff = true;
    Ui().Click("T1");
    EXPECT_FALSE(t[1]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"T1-"}));
    log.clear();
    // Without notify: state changes, listeners stay silent, the group still holds one on.
    t[2]->SetIsOnWithoutNotify(true);
    t[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{t[0]});
}

TEST_F(WidgetTest, SliderClampsRoundsAndFollowsThePointer) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* bg = MakeImage(canvas->gameObject(), "Slider", {0, 0}, {400, 40});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect(bg->gameObject(), "Fill", {0, 0}, {0, 0});
    fill->setAnchors({0, 0}, {1, 1});
    fill->setSizeDelta({0, 0});
    slider->fillRect = fill;
    std::vector<float> got;
    slider->onValueChanged.AddListener([&](float v) { got.push_back(v); });
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    slider->setValue(3.4f);
    slider->setValue(3.2f);   // rounds to the same 3: no event
    slider->setValue(25.0f);  // clamps to 10
    EXPECT_EQ(got, (std::vector<float>{3, 10}));
    EXPECT_NEAR(fill->anchorMax().x, 1.0f, 1e-5f);
    // Pressing at three quarters of the width sets 7.5 -> 8 at once (no drag threshold).
    got.clear();
    Press(Screen({100, 0}));
    EXPECT_EQ(got, (std::vector<float>{8}));
    MoveTo(Screen({-200, 0}));
    Release(Screen({-200, 0}));
    EXPECT_EQ(got, (std::vector<float>{8, 0}));
    EXPECT_NEAR(fill->anchorMax().x, 0.0f, 1e-5f);
}

TEST_F(WidgetTest, InputFieldTypingRespectsLimitAndContentType) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage(canvas->gameObject(), "Name", {0, 0}, {400, 80});
    auto* field = box->gameObject()->AddComponent<InputField>();
    auto* label = MakeRect(box->gameObject(), "Label", {0, 0}, {380, 60})->gameObject()->AddComponent<Text>();
    label->raycastTarget = false;
    field->textComponent = label;
    field->characterLimit = 5;
    field->contentType = InputField::ContentType::IntegerNumber;
    // The listeners outlive this test body when an assertion ends it early (the field is still focused
    // when the scene goes), so they hold what they write to.
    auto changes = std::make_shared<std::vector<std::string>>();
    auto ends = std::make_shared<std::vector<std::string>>();
    field->onValueChanged.AddListener([changes](const std::string& s) { changes->push_back(s); });
    field->onEndEdit.AddListener([ends](const std::string& s) { ends->push_back(s); });

    ASSERT_TRUE(Ui().Type("Name", "-12a3-4567"));
    EXPECT_EQ(field->text(), "-1234");
    EXPECT_EQ(label->text(), "-1234");
    EXPECT_EQ(*changes, (std::vector<std::string>{"-1234"}));
    EXPECT_EQ(*ends, (std::vector<std::string>{"-1234"}));
    EXPECT_FALSE(field->isFocused());

    // Backspace edits; the setter applies the same rules.
    Ui().Click("Name");
    In().InjectKey(KeyCode::Backspace);
    RunFrames(1);
    EXPECT_EQ(field->text(), "-123");
    field->contentType = InputField::ContentType::Password;
    field->setText("secret!");
    EXPECT_EQ(field->text(), "secre");
    EXPECT_EQ(label->text(), "*****");
}

TEST_F(WidgetTest, AnEndEditListenerThatWritesTheTextBackKeepsIt) {
    // A name box whose screen stores the edited name and shows it again through the setter.
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage(canvas->gameObject(), "Name", {0, 0}, {400, 80});
    auto* field = box->gameObject()->AddComponent<InputField>();
    std::string stored;
    field->onEndEdit.AddListener([&](const std::string& name) {
        field->SetTextWithoutNotify(name);
        stored = name;
    });
    ASSERT_TRUE(Ui().Type("Name", "Ana"));
    EXPECT_EQ(field->text(), "Ana");
    EXPECT_EQ(stored, "Ana");
}

}  // namespace
}  // namespace uitest
