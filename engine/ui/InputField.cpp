/*
 * Keeps the typed text and its label in step: a new text is stored and shown before the change
 * event is raised.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/ui/Text.h"

namespace Engine::UI {

void InputField::SetText(std::string text) {
    // An equal text raises nothing, which ends the loop when a listener sets the text again.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged_.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::Type(const std::string& characters) {
    if (!IsInteractable() || characters.empty()) return;
    SetText(text_ + characters);
}

void InputField::EndEdit() { onEndEdit_.Raise(text_); }

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
}

}  // namespace Engine::UI
