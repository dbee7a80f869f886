// A label that shows the text of its key.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/localization/Localized.h"

namespace Pelm::Localizations {

class LocalizedTmp : public Localized {
public:
    Engine::Color Color() const override;
    void SetColor(Engine::Color color) override;
    // Takes the text as the new key and draws the key's text.
    void SetValue(const std::string& key) override;
    // Numbers are shown as they are, not looked up as keys.
    void SetValue(int value) override;
    void SetValue(std::int64_t value) override;
    void SetValue(float value) override;
    void SetValue(double value) override;

    // Scene setup.
    void SetKeyLocalization(std::string key) { _keyLocalization = std::move(key); }
    void SetTmp(Engine::UI::Text* text) { _tmp = text; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLiteral(std::string text);
    void Redraw();
    Engine::UI::Text* Label();

    std::string _keyLocalization;
    bool isLiteral_ = false;  // _keyLocalization holds a number to show as it is
    mutable Engine::Ref<Engine::UI::Text> _tmp;
    Pelm::ScopedConnection languageChanged_;
};

}  // namespace Pelm::Localizations
