// Labels bound to an observable value. Init renders and subscribes at once,
// also while the label is disabled (the HUD binds before it shows); enabling
// renders and follows again, disabling stops following. Unbound, they show
// nothing.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

template <class T>
class IValueDisplay {
public:
    virtual ~IValueDisplay() = default;
    virtual void Init(Pelm::Common::Values::IValue<T>& value) = 0;
};

namespace Detail {

// The binding the three labels share; Text turns the value into the label's text.
template <class T>
class BoundValueLabel : public Engine::Behaviour {
public:
    void BindValue(Pelm::Common::Values::IValue<T>& value) {
        _valueObserver = &value;
        Follow();
    }
    void OnEnable() override {
        if (_valueObserver) Follow();
    }
    void OnDisable() override { valueChanged_.Disconnect(); }

protected:
    virtual std::string Text(T value) const = 0;
    virtual Engine::UI::Text* Label() const = 0;

private:
    void Follow() {
        Render(_valueObserver->Value());
        valueChanged_ = _valueObserver->ValueChanged().Subscribe([this](T value) { Render(value); });
    }
    void Render(T value) {
        if (Engine::UI::Text* label = Label()) label->SetText(Text(value));
    }

    Pelm::Common::Values::IValue<T>* _valueObserver = nullptr;
    Pelm::ScopedConnection valueChanged_;
};

}  // namespace Detail

// A double in the magnitude form with no decimals (999.5 shows as 1000).
class DoubleValueDisplay : public Detail::BoundValueLabel<double>, public IValueDisplay<double> {
public:
    void Init(Pelm::Common::Values::IValue<double>& value) override { BindValue(value); }
    void SetTmpValue(Engine::UI::Text* text) { _tmpValue = text; }

protected:
    std::string Text(double value) const override;
    Engine::UI::Text* Label() const override { return _tmpValue.get(); }

private:
    Engine::Ref<Engine::UI::Text> _tmpValue;
};

// An int as plain digits.
class IntValueDisplay : public Detail::BoundValueLabel<int>, public IValueDisplay<int> {
public:
    void Init(Pelm::Common::Values::IValue<int>& value) override { BindValue(value); }
    void SetTmpValue(Engine::UI::Text* text) { _tmpValue = text; }

protected:
    std::string Text(int value) const override { return std::to_string(value); }
    Engine::UI::Text* Label() const override { return _tmpValue.get(); }

private:
    Engine::Ref<Engine::UI::Text> _tmpValue;
};

}  // namespace Game

namespace Game::UI::Display::ValueDisplay {

// An int in the magnitude form (whole numbers below 1000).
class IntScnValueDisplay : public Game::Detail::BoundValueLabel<int>, public Game::IValueDisplay<int> {
public:
    void Init(Pelm::Common::Values::IValue<int>& value) override { BindValue(value); }
    void SetValueDisplay(Engine::UI::Text* text) { _valueDisplay = text; }

protected:
    std::string Text(int value) const override;
    Engine::UI::Text* Label() const override { return _valueDisplay.get(); }

private:
    Engine::Ref<Engine::UI::Text> _valueDisplay;
};

}  // namespace Game::UI::Display::ValueDisplay
