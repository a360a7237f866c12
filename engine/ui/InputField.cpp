/*
 * Edits a line of text while focused and reports changes to listeners. Typed characters from
 * Update and values from SetText both pass through Accepts before they reach text_, and
 * UpdateLabel then shows the result ahead of onValueChanged. Clicking or selecting starts editing;
 * Escape, a line break, deselecting or disabling ends it through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

// Judges a character against the text accepted so far, so callers must append one at a time. As a
// DecimalNumber, "1.2.3" becomes "1.23" because the second point is refused. A limit of 0 or less
// means no limit.
bool InputField::Accepts(char c) const {
    if (characterLimit > 0 && static_cast<int>(text_.size()) >= characterLimit) return false;
    // The cctype functions are undefined for negative char values, hence the unsigned copy.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 && c != '\t') return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return std::isdigit(u) || (c == '-' && text_.empty());
        case ContentType::DecimalNumber:
            return std::isdigit(u) || (c == '-' && text_.empty()) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Pin:
            return std::isdigit(u);
        case ContentType::Alphanumeric:
            return std::isalnum(u);
        case ContentType::Name:
            // Refuses a leading space and a second space in a row.
            return std::isalpha(u) || (c == ' ' && !text_.empty() && text_.back() != ' ') || c == '\'';
        case ContentType::EmailAddress:
            if (c == '@') return text_.find('@') == std::string::npos;
            return std::isalnum(u) || std::string("!#$%&'*+-/=?^_`{|}~.").find(c) != std::string::npos;
        default:
            return true;
    }
}

void InputField::SetText(const std::string& value, bool notify) {
    // Same rules as typing: keep the characters that would have been accepted. The value may be the
    // field's own text (a listener that writes back what it was handed), so it is read before the clear.
    std::string incoming = value;
    std::string before = text_;
    text_.clear();
    for (char c : incoming)
        if (Accepts(c)) text_ += c;
    UpdateLabel();
    // Compares the filtered result, so a value that ends up as the same text raises no event.
    if (notify && text_ != before) onValueChanged.Invoke(text_);
}

// A password is masked in the label alone; text_ and the events carry the real characters.
void InputField::UpdateLabel() {
    if (Text* t = textComponent.get())
        t->setText(contentType == ContentType::Password ? std::string(text_.size(), '*') : text_);
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends editing again does not raise it twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    engine::Input* in = engine().FindSystem<engine::Input>();
    if (!in) return;
    std::string before = text_;
    bool end = in->GetKeyDown(KeyCode::Escape);
    for (char c : in->inputString()) {
        if (c == '\b') {
            if (!text_.empty()) text_.pop_back();
        } else if (c == '\n' || c == '\r') {
            end = true;
            // Characters after the line break in the same frame are dropped.
            break;
        } else if (Accepts(c)) {
            text_ += c;
        }
    }
    // Compares the whole frame, so a character typed and erased within it raises no event.
    if (text_ != before) {
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
    if (end) {
        DeactivateInputField();
        // Comes after deactivation, so the deselect that follows finds the field unfocused and
        // onEndEdit is not repeated. A selection that has moved elsewhere is left alone.
        if (auto* es = engine().FindSystem<EventSystem>();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnDisable() {
    // Ends an edit in progress, so onEndEdit still fires when the field is disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

}  // namespace engine
