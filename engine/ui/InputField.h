#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A single-line text entry. A click focuses it; while focused it takes the characters typed into
// engine::Input each frame (backspace deletes, return or escape ends the edit). Characters that the
// content type refuses or that pass characterLimit are dropped.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether a character may be added to the text as it stands.
    bool Accepts(char c) const;

    void Start() override { UpdateLabel(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    void SetText(const std::string& value, bool notify);
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
