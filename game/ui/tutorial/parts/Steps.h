// The single steps of the tutorial: dialogs and the banner, arrows, switches, windows, and waits for
// what the player does on the map and in the windows. Product and region ids 1 and 2 and the bound
// of expedition 2 are fixed here; everything else is set in the scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/tutorial/Arrow.h"
#include "game/ui/tutorial/BigDialog.h"
#include "game/ui/tutorial/SmallDialog.h"
#include "game/ui/tutorial/Substitution.h"
#include "game/ui/tutorial/TutorialData.h"
#include "game/ui/tutorial/parts/PartTutorial.h"

namespace Game {
class Expedition;
class Factory;
class Product;
class WarehouseProduct;
namespace Investable {
class InvestmentProduct;
}
}  // namespace Game

namespace Game::Tutorial::Parts {

// Fixed ids of the first steps.
inline constexpr int FirstProductId = 1;
inline constexpr int SecondProductId = 2;
inline constexpr int FirstRegionId = 1;
inline constexpr int FirstExpeditionBound = 2;

// Shows a big dialog and hides it once all its pages are read.
class BigDialogDisplay : public PartTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetBigDialog(BigDialog* dialog) { _bigDialog = dialog; }
    void SetData(BigDialogData data) { _data = std::move(data); }
    void OnDestroy() override { ended_.Disconnect(); }

private:
    Engine::Ref<BigDialog> _bigDialog;
    BigDialogData _data;
    Pelm::ScopedConnection ended_;
};

// Slides the banner in or out, once a slide under way has ended; it does not wait for its own.
class SmallDialogDisplay : public PartTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetDialog(SmallDialog* dialog) { _dialog = dialog; }
    void SetIsShow(bool isShow) { _isShow = isShow; }
    void SetData(SmallDialogData data) { _data = std::move(data); }
    void OnDestroy() override { changed_.Disconnect(); }

private:
    void Act();

    Engine::Ref<SmallDialog> _dialog;
    bool _isShow = true;
    SmallDialogData _data;
    Pelm::ScopedConnection changed_;
};

class LockWindow : public PartTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetWindow(Pelm::UI::Windows::Window* window) { _window = window; }
    void SetIsLocked(bool locked) { _isLocked = locked; }
    void SetClosedWindow(bool close) { _closedWindow = close; }

private:
    Engine::Ref<Pelm::UI::Windows::Window> _window;
    bool _isLocked = false;
    bool _closedWindow = false;
};

// Waits for the player to open the window.
class WindowOpening : public PartTutorial {
public:
    bool IsCompleted() override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetWindow(Pelm::UI::Windows::Window* window) { _window = window; }
    void OnDestroy() override { opened_.Disconnect(); }

private:
    Engine::Ref<Pelm::UI::Windows::Window> _window;
    Pelm::ScopedConnection opened_;
};

// Closes the window (unless it is closing already) and waits until it is closed; a locked window
// refuses, and the step waits.
class WindowClose : public PartTutorial {
public:
    bool IsCompleted() override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetWindow(Pelm::UI::Windows::Window* window) { _window = window; }
    void OnDestroy() override { closed_.Disconnect(); }

private:
    Engine::Ref<Pelm::UI::Windows::Window> _window;
    Pelm::ScopedConnection closed_;
};

// Waits until the product opens.
class ProductOpening : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    void SetProductId(int id) { _productId = id; }
    void OnDestroy() override { opened_.Disconnect(); }

private:
    int _productId = FirstProductId;
    Product* _product = nullptr;
    Pelm::ScopedConnection opened_;
};

// Puts the arrow over a map object (plus an offset in world units), bobbing upwards.
class RegionArrowShowing : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    void StartTutorial() override { FinishTutorial(); }
    void Check(std::vector<std::string>& problems) const override;
    void SetRegion(Engine::GameObject* region) { _region = region; }
    void SetArrow(Arrow* arrow) { _arrow = arrow; }
    void SetArrowOffset(Engine::Vector2 offset) { _arrowOffset = offset; }

private:
    Engine::Ref<Engine::GameObject> _region;
    Engine::Ref<Arrow> _arrow;
    Engine::Vector2 _arrowOffset;
};

class RegionArrowHiding : public PartTutorial {
public:
    void StartTutorial() override;
    void SetArrow(Arrow* arrow) { _arrow = arrow; }

private:
    Engine::Ref<Arrow> _arrow;
};

// Waits for a tap on the target region; taps elsewhere do their usual work and are passed over.
class RegionSelecting : public PartTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetRegionSelector(FactoryTapSelector* selector) { _regionSelector = selector; }
    void SetTargetRegionId(int id) { _targetRegionId = id; }
    void OnDestroy() override { selected_.Disconnect(); }

private:
    Engine::Ref<FactoryTapSelector> _regionSelector;
    int _targetRegionId = FirstRegionId;
    Pelm::ScopedConnection selected_;
};

class SwitchActivityChange : public PartTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetSwitch(Pelm::Switches::Common::Switch* item) { _switch = item; }
    void SetIsActive(bool active) { _isActive = active; }

private:
    Engine::Ref<Pelm::Switches::Common::Switch> _switch;
    bool _isActive = false;
};

class SwitchChange : public PartTutorial {
public:
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetSwitch(SubstitutionObject* item) { _switch = item; }
    void SetIsActive(bool active) { _isActive = active; }

private:
    bool _isActive = false;
    Engine::Ref<SubstitutionObject> _switch;
};

// Shows the arrow on a control, or sends it home.
class UIArrow : public PartTutorial {
public:
    enum class State { Showing = 0, Hidden = 1 };

    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetArrow(Arrow* arrow) { _arrow = arrow; }
    void SetState(State state) { _state = state; }
    void SetArrowData(ArrowData data) { _arrowData = std::move(data); }

private:
    Engine::Ref<Arrow> _arrow;
    State _state = State::Showing;
    ArrowData _arrowData;
};

// Waits until the current expedition is replaced by the next one (or becomes unavailable).
class ExpeditionClickSend : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    void OnDestroy() override { changed_.Disconnect(); }

private:
    Expedition* _expedition = nullptr;
    Pelm::ScopedConnection changed_;
};

// Points at the expedition window's first requirement row and counts what is invested until the
// requirements are full.
class ExpeditionInvestment : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetParentItems(Engine::GameObject* items) { _parentItems = items; }
    void SetDialog(SmallDialog* dialog) { _dialog = dialog; }
    void SetArrow(Arrow* arrow) { _arrow = arrow; }
    void SetArrowData(ArrowData data) { _arrowData = std::move(data); }
    void OnDestroy() override;

private:
    void OnFulled();

    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<SmallDialog> _dialog;
    Engine::Ref<Arrow> _arrow;
    ArrowData _arrowData;
    Expedition* _expedition = nullptr;
    Investable::InvestmentProduct* _investmentProduct = nullptr;
    Pelm::ScopedConnection fulled_;
    Pelm::ScopedConnection changed_;
};

// Counts the first factory's levels up to the target.
class FirstFactoryLevelUpgrade : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetDialog(SmallDialog* dialog) { _dialog = dialog; }
    void SetTargetLevel(int level) { _targetLevel = level; }
    void OnDestroy() override { upgraded_.Disconnect(); }

private:
    int Level() const;
    void ShowTask();

    Engine::Ref<SmallDialog> _dialog;
    int _targetLevel = 1;
    Factory* _factory = nullptr;
    Pelm::ScopedConnection upgraded_;
};

// Empties the first factory's stock, then counts what it produces up to the target.
class FirstProductProdiction : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetDialog(SmallDialog* dialog) { _dialog = dialog; }
    void SetTargetProduction(std::int64_t target) { _targetProduction = target; }
    void OnDestroy() override { changed_.Disconnect(); }

private:
    void OnStock(std::int64_t stock);

    Engine::Ref<SmallDialog> _dialog;
    std::int64_t _targetProduction = 1;
    WarehouseProduct* _warehouseProduct = nullptr;
    Pelm::ScopedConnection changed_;
};

// Counts the units of the first product that leave the warehouse up to the target.
class FirstProductSelling : public PartTutorial {
public:
    void Init(GameInfo* gameInfo) override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetDialog(SmallDialog* dialog) { _dialog = dialog; }
    void SetTargetSpend(std::int64_t target) { _targetSpend = target; }
    void OnDestroy() override { spent_.Disconnect(); }

private:
    Engine::Ref<SmallDialog> _dialog;
    std::int64_t _targetSpend = 1;
    std::int64_t _currentSpend = 0;
    WarehouseProduct* _warehouseProduct = nullptr;
    Pelm::ScopedConnection spent_;
};

// Points at the research window's first row and waits until the second product opens; its gold is
// topped up to one and a half times the price. The arrow goes with the step.
class SecondProductOpen : public PartTutorial {
public:
    static constexpr double GoldTopUp = 1.5;

    void Init(GameInfo* gameInfo) override;
    bool IsCompleted() override;
    void StartTutorial() override;
    void Check(std::vector<std::string>& problems) const override;
    void SetParentItems(Engine::GameObject* items) { _parentItems = items; }
    void SetArrow(Arrow* arrow) { _arrow = arrow; }
    void SetArrowData(ArrowData data) { _arrowData = std::move(data); }
    void OnDestroy() override { opened_.Disconnect(); }

private:
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Arrow> _arrow;
    ArrowData _arrowData;
    GameInfo* _gameInfo = nullptr;
    Product* _product = nullptr;
    Pelm::ScopedConnection opened_;
};

// Gold set to `factor` times the product's price when below it (`orEqual`: also when equal).
void TopUpGold(GameInfo* gameInfo, const Product& product, double factor, bool orEqual);

}  // namespace Game::Tutorial::Parts
