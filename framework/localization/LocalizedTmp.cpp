/*
 * Shows either the text of a key or a literal number on a label; one string field serves both, and
 * isLiteral_ tells Redraw which it holds. The value setters store the content and end in Redraw,
 * and enabling the component subscribes to language changes and redraws too.
 */
#include "framework/localization/LocalizedTmp.h"

#include <utility>

#include "framework/localization/Localization.h"
#include "framework/localization/TextFormat.h"

namespace Pelm::Localizations {

Engine::UI::Text* LocalizedTmp::Label() {
    if (!_tmp) _tmp = GetComponent<Engine::UI::Text>();
    return _tmp.get();
}

// The label is looked up on first use, so the colour reads right before the first draw.
Engine::Color LocalizedTmp::Color() const {
    if (!_tmp) _tmp = GetComponent<Engine::UI::Text>();
    return _tmp ? _tmp->color() : Engine::Color{};
}

void LocalizedTmp::SetColor(Engine::Color color) {
    if (Engine::UI::Text* label = Label()) label->SetColor(color);
}

void LocalizedTmp::OnEnable() {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    languageChanged_ = localization->LanguageChanged().Subscribe([this](ILocalization*) { Redraw(); });
    // Catches up on a language change missed while disabled.
    Redraw();
}

void LocalizedTmp::OnDisable() { languageChanged_.Disconnect(); }

void LocalizedTmp::SetValue(const std::string& key) {
    _keyLocalization = key;
    // Without this, a key set after a number would be drawn as the key itself.
    isLiteral_ = false;
    Redraw();
}

void LocalizedTmp::ShowLiteral(std::string text) {
    _keyLocalization = std::move(text);
    isLiteral_ = true;
    Redraw();
}

void LocalizedTmp::SetValue(int value) { ShowLiteral(NumberText(static_cast<std::int64_t>(value))); }
void LocalizedTmp::SetValue(std::int64_t value) { ShowLiteral(NumberText(value)); }
void LocalizedTmp::SetValue(float value) { ShowLiteral(NumberText(value)); }
void LocalizedTmp::SetValue(double value) { ShowLiteral(NumberText(value)); }

void LocalizedTmp::Redraw() {
    Engine::UI::Text* label = Label();
    if (label == nullptr) return;
    // Tested before the service is needed, so numbers show without one and a language change
    // repaints them unchanged. Looked up as a key, "42" would log a warning unless the table had
    // such an entry.
    if (isLiteral_) {
        label->SetText(_keyLocalization);
        return;
    }
    const Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    label->SetText(localization->GetValue(_keyLocalization).value_or(std::string()));
}

}  // namespace Pelm::Localizations
