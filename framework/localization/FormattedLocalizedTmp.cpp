/*
 * Draws a label from two cached parts, the format text of the key and the last arguments, so
 * either can change without the other being given again. Redraw reloads the text from the
 * localization service and then draws; Keep replaces only the arguments and draws with the cached
 * text. The language subscription lives from OnEnable to OnDisable, and OnEnable redraws to catch
 * up on changes missed in between.
 */
#include "framework/localization/FormattedLocalizedTmp.h"

#include <utility>

#include "framework/localization/Localization.h"
#include "framework/localization/TextFormat.h"

namespace Pelm::Localizations {

// The label is looked up on first use, so the colour reads right before the first draw.
Engine::Color FormattedLocalizedTmp::Color() const {
    if (!_tmp) _tmp = GetComponent<Engine::UI::Text>();
    return _tmp ? _tmp->color() : Engine::Color{};
}

void FormattedLocalizedTmp::SetColor(Engine::Color color) {
    if (!_tmp) _tmp = GetComponent<Engine::UI::Text>();
    if (_tmp) _tmp->SetColor(color);
}

void FormattedLocalizedTmp::OnEnable() {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    languageChanged_ = localization->LanguageChanged().Subscribe([this](ILocalization*) { Redraw(); });
    Redraw();
}

void FormattedLocalizedTmp::OnDisable() { languageChanged_.Disconnect(); }

std::string FormattedLocalizedTmp::TextOf(const std::string& key) const {
    const Localization* localization = Localization::Instance();
    if (localization == nullptr) return {};
    return localization->GetValue(key).value_or(std::string());
}

void FormattedLocalizedTmp::Keep(std::vector<std::string> values) {
    _values = std::move(values);
    if (_tmp) Draw();
}

void FormattedLocalizedTmp::SetValue(const std::string& value) { Keep({value}); }

void FormattedLocalizedTmp::SetValue(const std::string& first, const std::string& second) { Keep({first, second}); }

void FormattedLocalizedTmp::SetValue(const std::string& first, const std::string& second, const std::string& third) {
    Keep({first, second, third});
}

void FormattedLocalizedTmp::SetValue(int value) { SetValue(NumberText(static_cast<std::int64_t>(value))); }
void FormattedLocalizedTmp::SetValue(std::int64_t value) { SetValue(NumberText(value)); }
void FormattedLocalizedTmp::SetValue(float value) { SetValue(NumberText(value)); }
void FormattedLocalizedTmp::SetValue(double value) { SetValue(NumberText(value)); }

void FormattedLocalizedTmp::SetKey(const std::string& key) {
    _keyLocalization = key;
    Redraw();
}

// With reset false the label keeps its old drawing, so a format that needs more arguments than
// those now kept is not filled here with too few, which would throw.
void FormattedLocalizedTmp::SetKey(const std::string& key, bool reset) {
    if (reset) {
        SetKey(key);
        return;
    }
    _keyLocalization = key;
    _text = TextOf(_keyLocalization);
}

void FormattedLocalizedTmp::Draw() {
    // Callers must have found the label. Until a SetValue has come the text goes out raw, so "{0}"
    // stays visible; formatting it with an empty argument list would throw.
    _tmp->SetText(_values ? FormatText(_text, *_values) : _text);
}

void FormattedLocalizedTmp::Redraw() {
    if (!_tmp) _tmp = GetComponent<Engine::UI::Text>();
    if (!_tmp) return;
    _text = TextOf(_keyLocalization);
    Draw();
}

}  // namespace Pelm::Localizations
