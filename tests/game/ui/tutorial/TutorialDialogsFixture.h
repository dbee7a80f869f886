// The tutorial's dialogs, banner and arrow on a bare canvas, with a language table of the test's own.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalization.h"
#include "framework/localization/LocalizedTmp.h"
#include "game/ui/tutorial/Arrow.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/SmallDialog.h"
#include "support/EngineFixture.h"

namespace IsleTest {

// Texts by key; a key without a text is shown as itself.
class TableLocalization : public Pelm::Localizations::ILocalization {
public:
    std::map<std::string, std::string> texts;

    Pelm::Event<ILocalization*>& LanguageChanged() override { return changed_; }
    std::optional<std::string> GetValue(const std::string& key) const override {
        if (key.empty()) return std::nullopt;
        auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    }

private:
    Pelm::EventSource<ILocalization*> changed_;
};

// A localized label reading the test's table (the game's labels read the language service).
class TableLabel : public Pelm::Localizations::LocalizedTmp {
public:
    using LocalizedTmp::SetValue;
    void SetValue(const std::string& key) override {
        if (table && text) text->SetText(table->GetValue(key).value_or(std::string()));
    }
    const TableLocalization* table = nullptr;
    Engine::UI::Text* text = nullptr;
};

class TutorialDialogsTest : public EngineTest {
protected:
    void SetUp() override;

    // The big dialog: the holder with the dialog, its animated part and the next button.
    struct Big {
        Game::Tutorial::BigDialog* dialog = nullptr;
        Game::Tutorial::AnimationBigDialog* animation = nullptr;
        Engine::RectTransform* character = nullptr;
        Engine::RectTransform* box = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::GameObject* block = nullptr;
        Engine::UI::Image* picture = nullptr;
        Engine::UI::Text* name = nullptr;
        Engine::UI::Text* text = nullptr;
        Engine::UI::Button* next = nullptr;
    };
    Big MakeBigDialog();

    struct Small {
        Game::Tutorial::SmallDialog* dialog = nullptr;
        Game::Tutorial::AnimationSmallDialog* animation = nullptr;
        Engine::RectTransform* strip = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
        Engine::UI::Text* text = nullptr;
        Engine::UI::Text* task = nullptr;
        Engine::UI::Image* character = nullptr;
    };
    Small MakeBanner();

    struct ArrowParts {
        Game::Tutorial::Arrow* arrow = nullptr;
        Engine::GameObject* home = nullptr;
        Engine::Animator* animator = nullptr;
    };
    ArrowParts MakeArrow();

    // Frames enough for any of the dialogs' animations to end.
    static void Settle() { Frames(30); }

    TableLocalization language;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace IsleTest
