// The research window: the research page (the products still to research,
// the research-speed level and the progress of the current research), the
// knowledge page (each open product's knowledge) and the research-speed
// upgrade. Rows are built once per scene for the island's state at its start;
// they hide and show as products unlock and open.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/LayoutItem.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/progress/ProgressBar.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/MultipleUpgradeButton.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ProgressBarDisplay.h"
#include "game/ui/windows/research/ResearchUpgradePage.h"

namespace Game {
class KnowledgeProduct;
class Product;
class ResearchCollection;
class ResearchProduct;
class ResearchQueue;
class ResearchSpeed;
}  // namespace Game

namespace Game::UI {

// A product still to research: its progress, the time left at the present speed, and the buy
// button that opens it once researched.
class ResearchProductItem : public Pelm::UI::LayoutItem {
public:
    // Takes the models by reference, so they must exist before the row is set up. The row has
    // fields for the product and the speed but none for gold.
    void Init(Game::ResearchProduct& researchProduct, Game::ResearchSpeed& researchSpeed,
              Game::ICurrency<double>& gold);
    void Destroy();
    // The row holds no pointer to the research queue, so it cannot tell by itself whether it is
    // the target; that has to be passed in.
    void SetResearching(bool researching);

    // Null until Init. The method hides the type of the same name inside this class, which is why
    // the type is written Game::ResearchProduct here.
    Game::ResearchProduct* ResearchProduct() const { return _researchProduct; }
    // Seconds left at the present speed.
    double TimeLeft() const;

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetProgressBarDisplay(ProgressBarDisplay* display) { _progressBarDisplay = display; }
    void SetTime(Engine::UI::Text* text) { _time = text; }
    void SetResearchedSwitch(Pelm::Switches::Common::Switch* s) { _researchedSwitch = s; }
    void SetResearchingSwitch(Pelm::Switches::Common::Switch* s) { _researchingSwitch = s; }
    void SetBuyButton(Pelm::Common::Purchased::DoubleBuyButton* button) { _buyButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderResearched();
    void RenderProgress();
    void OnPurchased();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<ProgressBarDisplay> _progressBarDisplay;
    Engine::Ref<Engine::UI::Text> _time;
    Engine::Ref<Pelm::Switches::Common::Switch> _researchedSwitch;
    // Separate from _researchedSwitch, so a row can also show the third case: a product neither
    // researched nor in research.
    Engine::Ref<Pelm::Switches::Common::Switch> _researchingSwitch;
    Engine::Ref<Pelm::Common::Purchased::DoubleBuyButton> _buyButton;
    // Both model pointers are null until Init and do not keep their objects alive, so the models
    // have to outlast the row's use of them.
    Game::ResearchProduct* _researchProduct = nullptr;
    Game::ResearchSpeed* _researchSpeed = nullptr;
    // The connections are declared after the widgets and model pointers. Members are destroyed in
    // reverse order, so the connections go first, while the fields their handlers may use still
    // exist.
    Pelm::ScopedConnection unlocked_;
    Pelm::ScopedConnection researched_;
    Pelm::ScopedConnection progressChanged_;
    // The time left depends on the speed as well as on the progress: doubling the speed halves it
    // though the progress stands still.
    Pelm::ScopedConnection speedChanged_;
    Pelm::ScopedConnection opened_;
    Pelm::ScopedConnection purchased_;
};

// The research level, its speed and the multi-level upgrade for gold.
class ResearchLevelDisplay : public Engine::Behaviour {
public:
    void Init(Game::ResearchSpeed& researchSpeed, Game::ICurrency<double>& gold);
    // Takes no amount, so the number of levels and the means to pay must come from the display's
    // own fields; Init and the scene setters have to run first.
    void Upgrade();

    // Scene setup.
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetSpeed(Pelm::Localizations::FormattedLocalizedTmp* label) { _speed = label; }
    void SetUpgradeButton(MultipleUpgradeButton* button) { _upgradeButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _speed;
    Engine::Ref<MultipleUpgradeButton> _upgradeButton;
    Game::ResearchSpeed* _researchSpeed = nullptr;
    Game::ICurrency<double>* _currency = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection speedChanged_;
};

// The progress of the queue's target.
class ResearchProgressDisplay : public Engine::Behaviour {
public:
    // Only stores the address: it subscribes to nothing and draws nothing. Call it before the
    // display is enabled, as a later call does not by itself move existing connections to the new
    // queue.
    void Init(Game::ResearchQueue& queue) { _researchQueue = &queue; }

    // Scene setup.
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetTextProgres(Engine::UI::Text* text) { _textProgres = text; }
    void SetSmallProductIcon(Engine::UI::Image* image) { _smallProductIcon = image; }
    void SetActivityProgressSwitch(Pelm::Switches::Common::Switch* s) { _activityProgressSwitch = s; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTargetChanged();
    // Here target is the amount to reach, not the queue's target product: 30 of 120 is a quarter
    // of the way.
    void Render(double current, double target);

    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Engine::UI::Text> _textProgres;
    Engine::Ref<Engine::UI::Image> _smallProductIcon;
    Engine::Ref<Pelm::Switches::Common::Switch> _activityProgressSwitch;
    Game::ResearchQueue* _researchQueue = nullptr;
    // The product now followed; null at first. It has to change together with progressChanged_, or
    // the bar would go on following the previous target.
    Game::ResearchProduct* _productResearch = nullptr;
    Pelm::ScopedConnection targetChanged_;
    Pelm::ScopedConnection progressChanged_;
};

// Holds a row for each product not yet open at scene start, keyed by product id, and follows the
// queue to know which row is the current target. The level and progress displays are separate
// behaviours it refers to.
class ResearchPage : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    using ItemTemplate = std::function<ResearchProductItem*(Engine::GameObject* parent)>;

    // The rows come from the item template and go under the parent, so both must be set before
    // this runs. Of the research model the page has a field only for the queue.
    void Init(Game::ResearchCollection& research, Game::ICurrency<double>& gold);
    void Destroy() override;

    // The row of a product id, or null (open at scene start).
    ResearchProductItem* ItemOf(int productId) const;
    ResearchProductItem* Current() const { return _current; }

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetLayoutGroupDisplay(Pelm::UI::VerticalLayoutGroupDisplay* group) { _layoutGroupDisplay = group; }
    void SetLevelDisplay(ResearchLevelDisplay* display) { _levelDisplay = display; }
    void SetProgressDisplay(ResearchProgressDisplay* display) { _progressDisplay = display; }

    void OnEnable() override;
    // Drops the subscription so that a hidden page no longer reacts to new targets. The target can
    // therefore change unseen, and enabling the page has to mark the current one again as well as
    // subscribe.
    void OnDisable() override { targetChanged_.Disconnect(); }

private:
    // The row in _current has to lose its mark when another gets it, or two rows would show as
    // being researched.
    void MarkTarget();

    // Calling an empty std::function throws std::bad_function_call, so the template must be set
    // before any row is built.
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::UI::VerticalLayoutGroupDisplay> _layoutGroupDisplay;
    Engine::Ref<ResearchLevelDisplay> _levelDisplay;
    Engine::Ref<ResearchProgressDisplay> _progressDisplay;
    Game::ResearchQueue* _researchQueue = nullptr;
    // Keyed by id so that a target's row can be looked up directly; iteration runs in ascending id
    // order, not in the order the rows were added.
    std::map<int, Engine::Ref<ResearchProductItem>> _items;
    // A plain pointer beside the Refs in _items: it does not own the row and would dangle if it
    // were still used after the rows are destroyed.
    ResearchProductItem* _current = nullptr;
    Pelm::ScopedConnection targetChanged_;
};

// An open product's knowledge: its level, the sell-price bonus and the experience toward the next level.
class KnowledgeProductItem : public Pelm::UI::LayoutItem {
public:
    void Init(Game::ResearchProduct& researchProduct);
    void Destroy();

    Game::Product* Product() const { return _product; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetMultiplier(Pelm::Localizations::FormattedLocalizedTmp* label) { _multiplier = label; }
    void SetProgressBarDisplay(ProgressBarDisplay* display) { _progressBarDisplay = display; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderLevel();
    void RenderExperience();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplier;
    Engine::Ref<ProgressBarDisplay> _progressBarDisplay;
    Game::KnowledgeProduct* _knowledgeProduct = nullptr;
    Game::Product* _product = nullptr;
    Pelm::ScopedConnection opened_;
    Pelm::ScopedConnection upgraded_;
    Pelm::ScopedConnection experienceChanged_;
};

// Has no connections and no enable or disable hooks of its own, so following level and experience
// changes is left to the rows, which hold their own subscriptions.
class KnowledgePage : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    using ItemTemplate = std::function<KnowledgeProductItem*(Engine::GameObject* parent)>;

    void Init(Game::ResearchCollection& research);
    void Destroy() override;

    // Returns a new vector on each call: changing it leaves the page untouched, and it does not
    // follow rows added or removed later.
    std::vector<KnowledgeProductItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetLayoutGroupDisplay(Pelm::UI::VerticalLayoutGroupDisplay* group) { _layoutGroupDisplay = group; }

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::UI::VerticalLayoutGroupDisplay> _layoutGroupDisplay;
    std::vector<Engine::Ref<KnowledgeProductItem>> _items;
};

// Ties the three pages together and owns the transmitters for two multipliers, one for products
// and one for improvements. Init takes no arguments, so the scene setters must have supplied the
// pages and multipliers first.
class ResearchTreeWindow : public Pelm::UI::Windows::Window,
                           public Pelm::Initialization::IThreadInitiation,
                           public Pelm::Initialization::IDestroyable {
public:
    // Frame-spread scene start: the two transmitters and the three pages.
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetResearchPage(ResearchPage* page) { _researchPage = page; }
    void SetKnowledgePage(KnowledgePage* page) { _knowledgePage = page; }
    void SetUpgradePage(ResearchUpgradePage* page) { _upgradePage = page; }
    void SetProductsMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _productsMultiplier = m; }
    void SetImprovementsMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _improvementsMultiplier = m; }

    void OnEnable() override;

private:
    Engine::Ref<ResearchPage> _researchPage;
    Engine::Ref<KnowledgePage> _knowledgePage;
    Engine::Ref<ResearchUpgradePage> _upgradePage;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _productsMultiplier;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _improvementsMultiplier;
    // Null until built. The window owns the transmitters, and being declared last they are
    // destroyed before the Refs to the multipliers above.
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _productsMultiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _improvementsMultiplierTransmitter;
};

}  // namespace Game::UI
