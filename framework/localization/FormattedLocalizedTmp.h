// A label whose key's text is a format ({0}, {1}, {2}) filled with the last values given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/localization/Localized.h"

namespace Pelm::Localizations {

class FormattedLocalizedTmp : public Localized {
public:
    Engine::Color Color() const override;
    void SetColor(Engine::Color color) override;
    // Keep the values as the format's arguments; they are drawn at once when the
    // label is known, else at the next redraw.
    void SetValue(const std::string& value) override;
    void SetValue(const std::string& first, const std::string& second);
    void SetValue(const std::string& first, const std::string& second, const std::string& third);
    // The number's text as the one argument.
    void SetValue(int value) override;
    void SetValue(std::int64_t value) override;
    void SetValue(float value) override;
    void SetValue(double value) override;

    // Sets the key and redraws.
    void SetKey(const std::string& key);
    // reset false: sets the key and reloads its text without drawing (the next SetValue draws).
    void SetKey(const std::string& key, bool reset);
    const std::string& Key() const { return _keyLocalization; }

    // Scene setup.
    void SetKeyLocalization(std::string key) { _keyLocalization = std::move(key); }
    void SetTmp(Engine::UI::Text* text) { _tmp = text; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Keep(std::vector<std::string> values);
    void Draw();
    void Redraw();
    std::string TextOf(const std::string& key) const;

    std::string _keyLocalization;
    mutable Engine::Ref<Engine::UI::Text> _tmp;
    std::string _text;
    std::optional<std::vector<std::string>> _values;
    Pelm::ScopedConnection languageChanged_;
};

}  // namespace Pelm::Localizations
