// A text the player types. The typed text is shown on its text component;
// onEndEdit comes when the player leaves the field (or the driver says so).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Text;

class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    // Raises onValueChanged on a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // Typing: appended text, as the player would enter it (ignored unless interactable).
    void Type(const std::string& characters);
    // The player leaves the field.
    void EndEdit();

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);

private:
    void Show();

    std::string text_;
    Ref<Text> textComponent_;
    EventSource<const std::string&> onValueChanged_;
    EventSource<const std::string&> onEndEdit_;
};

}  // namespace Engine::UI
