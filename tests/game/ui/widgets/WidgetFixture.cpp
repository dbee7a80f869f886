/*
 * Gives widget tests a small scene: a language table of their own, settings, localization, an
 * update loop, an event system and a canvas. SetUp points the assets root to a private folder and
 * writes the table before localization starts; TearDown puts the root back and deletes the folder.
 * The Make helpers hang buttons and labels on the canvas, and Press checks by raycast what lies
 * under the tap, so position and overlap matter. The resource cache is cleared after each change
 * of root or table.
 */
#include "game/ui/widgets/WidgetFixture.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/data/Paths.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "support/Tap.h"
#include "framework/update/GlobalUpdate.h"

namespace IsleTest {

void WidgetTest::SetUp() {
    EconomyTest::SetUp();
    // Read before the root changes below; TearDown and UseShippedAssets restore it from here.
    savedAssets_ = Engine::Paths::AssetsRoot();
    Engine::Device::SetSystemLanguageOverride(Engine::SystemLanguage::English);
    ownAssets_ = (std::filesystem::path(Engine::Paths::PersistentDataPath()) / "widget-assets").string();
    std::filesystem::remove_all(ownAssets_);
    std::filesystem::create_directories(std::filesystem::path(ownAssets_) / "Localization");
    Engine::Paths::SetAssetsRoot(ownAssets_);
    WriteLanguage();

    Engine::GameObject::Create("GameSettings")->AddComponent<Pelm::Settings::GameSettings>()->Init({});
    Engine::GameObject* go = Engine::GameObject::Create("Localization");
    // Kept inactive until the determinant is set, so that Localization has it when it starts.
    go->SetActive(false);
    auto* determinant = go->AddComponent<Pelm::Localizations::MobileLanguageDeterminant>();
    go->AddComponent<Pelm::Localizations::Localization>()->SetLanguageDeterminant(determinant);
    go->SetActive(true);

    Engine::GameObject::Create("GlobalUpdate")->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    Engine::Screen::SetResolution(1000, 1000);
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    canvas_ = Engine::GameObject::Create("Canvas", true);
    canvas_->AddComponent<Engine::UI::Canvas>();
}

void WidgetTest::TearDown() {
    EconomyTest::TearDown();
    // The records cached from the test's own tables must not reach the next test.
    Engine::Paths::SetAssetsRoot(savedAssets_);
    Engine::Resources::ClearCache();
    std::filesystem::remove_all(ownAssets_);
}

// Both arguments go into the JSON unescaped, so a quote or backslash in maxText has to be escaped
// by the caller. extraValues follows the last entry directly and must begin with a comma.
void WidgetTest::WriteLanguage(const std::string& maxText, const std::string& extraValues) {
    std::ofstream(std::filesystem::path(ownAssets_) / "Localization" / "English.json")
        << R"({"Values":[{"Key":"max","Value":")" << maxText << R"("},{"Key":"count","Value":"{0}"},)"
        << R"({"Key":"short.day","Value":"d"},{"Key":"short.hour","Value":"h"},)"
        << R"({"Key":"short.minute","Value":"m"},{"Key":"short.second","Value":"s"})" << extraValues << "]}";
    // The stream above is a temporary, closed at the end of its statement, so the next load reads
    // a complete file.
    Engine::Resources::ClearCache();
}

// Needs the Localization that SetUp created. The reload comes last, once root, cache and unit
// texts are reset.
void WidgetTest::UseShippedAssets() {
    Engine::Paths::SetAssetsRoot(savedAssets_);
    Engine::Resources::ClearCache();
    Pelm::Time::TimeConvertor::ResetForTests();  // the unit texts were taken from the test's own table
    Pelm::Localizations::Localization::Instance()->LoadLanguage(10);
}

Engine::GameObject* WidgetTest::Object(const std::string& name, Engine::GameObject* parent, bool active) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent ? parent->transform() : Canvas(), true);
    go->SetActive(active);
    return go;
}

Engine::UI::Button* WidgetTest::MakeButton(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* go = Object(name, parent);
    // Side by side, so no button covers another.
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({40, 40});
    // Sixteen to a row, 50 apart and 40 wide, which leaves gaps of 10. With nextButton_ at 17, the
    // button goes to column 1 of row 1: (-350, -150).
    rect->SetAnchoredPosition({static_cast<float>(-400 + 50 * (nextButton_ % 16)),
                               static_cast<float>(-200 + 50 * (nextButton_ / 16))});
    ++nextButton_;
    go->AddComponent<Engine::UI::Image>();
    return go->AddComponent<Engine::UI::Button>();
}

Engine::UI::Text* WidgetTest::MakeText(const std::string& name, Engine::GameObject* parent) {
    auto* text = Object(name, parent)->AddComponent<Engine::UI::Text>();
    text->SetRaycastTarget(false);  // labels do not catch presses
    return text;
}

Pelm::Localizations::FormattedLocalizedTmp* WidgetTest::MakeCountLabel(const std::string& name,
                                                                      Engine::GameObject* parent) {
    Engine::GameObject* go = Object(name, parent);
    // On the same object as the label, because TextOf looks the Text up there.
    go->AddComponent<Engine::UI::Text>()->SetRaycastTarget(false);
    auto* label = go->AddComponent<Pelm::Localizations::FormattedLocalizedTmp>();
    label->SetKeyLocalization(CountKey);
    return label;
}

const std::string& WidgetTest::TextOf(const Pelm::Localizations::FormattedLocalizedTmp* label) {
    return label->gameObject()->GetComponent<Engine::UI::Text>()->text();
}

void WidgetTest::Press(Engine::UI::Button* button) {
    // The press must land on this button (or something on it), not on whatever lies over it.
    const std::vector<Engine::GameObject*> hits = Engine::UI::EventSystem::RaycastAll(ScreenCentre(button->gameObject()));
    // Tests for an empty list before front() is read, then climbs from the topmost hit through its
    // parents, so landing on a child of the button counts.
    const bool onButton = !hits.empty() && [&] {
        for (Engine::Transform* t = hits.front()->transform(); t != nullptr; t = t->parent())
            if (t->gameObject() == button->gameObject()) return true;
        return false;
    }();
    // An inactive button is exempt, as the raycast is not expected to find it. EXPECT does not
    // stop the test, so the tap is sent even after a failure.
    EXPECT_TRUE(onButton || !button->gameObject()->activeInHierarchy()) << "a press beside " << button->name();
    Tap(button->gameObject());
}

}  // namespace IsleTest
