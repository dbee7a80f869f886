/*
 * Turns events of the economy into mission progress and texts. A goal's constructor fixes the
 * target and the starting progress and subscribes to its source; the handlers end in SetProgress,
 * which raises ProgressChanged for the owning mission. The constructors raise nothing themselves,
 * so the owner reads the first values once it has subscribed. Profit, prestige, craft and play
 * time goals add to the saved progress, while factory level, expedition and unlock goals read the
 * present state of the world. Progress is passed on raw, and clamping is left to the owner.
 */
#include "game/model/progression/missions/goals/MissionGoals.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Numbers.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TextFormat.h"
#include "framework/time/TimeConvertor.h"
#include "framework/time/TimerTicker.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/rewards/ProfitCalculators.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game::Core::World::Missions::Goals {

namespace {

// A translation whose placeholders do not fit shows as written rather than breaking the window.
std::string Format(const std::string& format, const std::vector<std::string>& args) {
    try {
        return Pelm::Localizations::FormatText(format, args);
    } catch (const std::invalid_argument&) {
        return format;
    }
}

// The key itself is shown both when no Localization instance exists and when the instance has no
// value for the key.
std::string Text(const std::string& key) {
    const auto* localization = Pelm::Localizations::Localization::Instance();
    if (!localization) return key;
    return localization->GetValue(key).value_or(key);
}

// A plain cast of a double beyond the int64 range is undefined behaviour, hence the saturating
// one.
std::string Whole(double value) { return std::to_string(Engine::SaturatingCast<std::int64_t>(value)); }

// Lets goals bind references without further null checks. The message names the kind and the id,
// for example "mission goal: no region 7".
template <class T>
T& Require(T* item, const char* what, int id) {
    if (!item) throw std::invalid_argument(std::string("mission goal: no ") + what + " " + std::to_string(id));
    return *item;
}

// GeneralContentId is a region's id for the goals that call this; CraftProductMissionGoal uses the
// same field as a warehouse item's id.
Game::IslandRegion& RegionOf(const Data::MissionConfig& config, const MissionWorld& world) {
    if (!world.Regions) throw std::invalid_argument("mission goal: no regions to watch");
    return Require(world.Regions->GetItem(config.GeneralContentId), "region", config.GeneralContentId);
}

std::string ProductName(Game::Product& product) { return product.Config().Name; }

}  // namespace

void MissionGoalBase::SetProgress(double value) {
    // Stored before the raise, so a listener that asks for Progress() gets the value it was just
    // told.
    progress_ = value;
    progressChanged_.Raise(value, targetProgress_);
}

// --- PlayTime ---

PlayTimeGoal::PlayTimeGoal(const Data::MissionConfig& config, double currentProgress, const MissionWorld& world)
    : _config(config) {
    // The target comes from the config on every build, not from the save, so a changed config also
    // applies to a mission in progress.
    targetProgress_ = config.TargetProgress;
    progress_ = currentProgress;
    if (world.Ticker)
        tickConnection_ = world.Ticker->TimeTick().Subscribe([this](float seconds) { OnTimeTick(seconds); });
}

void PlayTimeGoal::OnTimeTick(float seconds) {
    // Gathers fractions until they make whole seconds: with 0.7 left over, a tick of 1.6 gives
    // 2.3, so progress grows by 2 and about 0.3 stays for the next tick. Short ticks that do not
    // fill a second report no progress.
    _tick += seconds;
    const int whole = Engine::SaturatingCast<int>(_tick);
    if (whole > 0) SetProgress(progress_ + whole);
    _tick -= whole;
    // Also without a whole second: a goal restored at its target ends on its first tick.
    if (progress_ >= targetProgress_) {
        // An overshoot is set back to the target: at 58 of 60, a gain of 5 is reported as 63 and
        // then as 60. The ticker is dropped first, as nothing is left to count.
        tickConnection_.Disconnect();
        SetProgress(targetProgress_);
    }
}

std::string PlayTimeGoal::GetDescription() {
    return Format(Text(_config.Description),
                  {Pelm::Time::TimeConvertor::ToString(targetProgress_, Pelm::Time::TimeFormat::TwoValuesWithText)});
}

std::string PlayTimeGoal::ProgressToString() const {
    return Pelm::Time::TimeConvertor::ToString(progress_, Pelm::Time::TimeFormat::TwoValuesWithText);
}

// --- PrestigePoints ---

PrestigePointsMissionGoal::PrestigePointsMissionGoal(const Data::MissionConfig& config, double currentProgress,
                                                     double targetProgress, bool isNew, const MissionWorld& world)
    : _config(config) {
    progress_ = currentProgress;
    if (world.Prestige)
        addedConnection_ = world.Prestige->Progress().Added().Subscribe(
            [this](std::int64_t amount) { SetProgress(progress_ + static_cast<double>(amount)); });
    // Example with a config value of 5: an arrival of 40 is raised to 100 and gives 500, while an
    // arrival of 250 gives 1250. Without a warehouse the arrival counts as 0, so the target is 500
    // as well.
    if (isNew) {
        // Here the floor comes before the multiplier.
        const double arrival = world.Warehouse ? world.Warehouse->Arrival().Value() : 0;
        targetProgress_ = std::max(100.0, arrival) * config.TargetProgress;
    } else {
        // A restored mission keeps the target it was given, even if the arrival has changed since.
        targetProgress_ = targetProgress;
    }
    _localizedValue.SetKey(config.Description);
    _localizedValue.SetValue(ScientificNotationExtension::ToScnString(targetProgress_, 0));
}

std::string PrestigePointsMissionGoal::GetDescription() {
    // Formatted again on each call, so the text follows targetProgress_; this write is why the
    // method is not const.
    _localizedValue.SetValue(ScientificNotationExtension::ToScnString(targetProgress_, 0));
    return _localizedValue.Value();
}

std::string PrestigePointsMissionGoal::ProgressToString() const {
    return ScientificNotationExtension::ToScnString(progress_, 0);
}

// --- Profit ---

ProfitMissionGoal::ProfitMissionGoal(const Data::MissionConfig& config, double currentProgress,
                                     double targetProgress, bool isNew, const MissionWorld& world)
    : _config(config) {
    progress_ = currentProgress;
    // Only amounts announced by Added count. The balance is not read, so gold held before the goal
    // was built adds nothing.
    if (world.Gold)
        addedConnection_ =
            world.Gold->Added().Subscribe([this](double amount) { SetProgress(progress_ + amount); });
    // Computed once, for a new mission; afterwards the saved figure is used, so the target does
    // not shift while the player works towards it.
    targetProgress_ = isNew ? Calculate(config.TargetProgress, world.Warehouse) : targetProgress;
    _localizedValue.SetKey(config.Description);
    _localizedValue.SetValue(ScientificNotationExtension::ToScnString(targetProgress_, 0));
}

// The assertion ties the two minimums together: changing one alone stops the build. The warehouse
// may be null here and is handed to the calculator as it is.
double ProfitMissionGoal::Calculate(double multiplier, Game::Warehouse* warehouse) {
    // The reward lines' gold rule: the floor applies after the multiplier.
    static_assert(Purchasing::GoldProfitCalculator::_minimum == MinimumTarget);
    return Purchasing::GoldProfitCalculator([warehouse] { return warehouse; }).Calculate(multiplier);
}

std::string ProfitMissionGoal::GetDescription() {
    _localizedValue.SetValue(ScientificNotationExtension::ToScnString(targetProgress_, 0));
    return _localizedValue.Value();
}

std::string ProfitMissionGoal::ProgressToString() const {
    return ScientificNotationExtension::ToScnString(progress_, 0);
}

// --- CraftProduct ---

CraftProductMissionGoal::CraftProductMissionGoal(const Data::MissionConfig& config, double currentProgress,
                                                 const MissionWorld& world)
    : _config(config),
      _warehouseProduct(Require(world.Warehouse ? world.Warehouse->GetItem(config.GeneralContentId) : nullptr,
                                "product", config.GeneralContentId)),
      _descriptionValue(config.Description),
      _productNameValue(ProductName(_warehouseProduct.Product())) {
    // The product exists by now: a missing warehouse or an unknown id has already thrown in the
    // initializer list.
    targetProgress_ = config.TargetProgress;
    progress_ = currentProgress;
    // Production adds to the saved count: 30 restored plus 5 produced reports 35.
    producedConnection_ = _warehouseProduct.Arrival().Produced().Subscribe(
        [this](std::int64_t count) { SetProgress(progress_ + static_cast<double>(count)); });
}

std::string CraftProductMissionGoal::GetDescription() {
    return Format(_descriptionValue.Value(), {_productNameValue.Value(), std::to_string(_config.TargetProgress)});
}

// Shows the goal's own count, not the owner's clamped one, so a large batch can read as 12/10.
std::string CraftProductMissionGoal::ProgressToString() const {
    return Whole(progress_) + "/" + Whole(targetProgress_);
}

// --- FactoryLevel ---

FactoryLevelMissionGoal::FactoryLevelMissionGoal(const Data::MissionConfig& config, const MissionWorld& world)
    : _config(config),
      _factory(RegionOf(config, world).Factory()),
      _descriptionValue(config.Description),
      _productNameValue(ProductName(_factory.WarehouseProduct().Product())) {
    targetProgress_ = config.TargetProgress;
    // The current level is the progress, so levels gained before the mission count and no saved
    // value is needed.
    progress_ = _factory.Production().Level().Value();
    // The new level replaces the progress instead of adding to it: going from 7 to 8 reports 8.
    levelConnection_ = _factory.Production().Level().ValueChanged().Subscribe(
        [this](int level) { SetProgress(level); });
}

std::string FactoryLevelMissionGoal::GetDescription() {
    return Format(_descriptionValue.Value(), {_productNameValue.Value(), std::to_string(_config.TargetProgress)});
}

std::string FactoryLevelMissionGoal::ProgressToString() const {
    return std::to_string(Engine::SaturatingCast<int>(progress_)) + "/" +
           std::to_string(Engine::SaturatingCast<int>(targetProgress_));
}

// --- Expedition ---

ExpeditionMissionGoal::ExpeditionMissionGoal(const Data::MissionConfig& config, const MissionWorld& world)
    : _islandRegion(RegionOf(config, world)),
      _descriptionValue(config.Description),
      _productNameValue(ProductName(_islandRegion.Factory().Production().Product())) {
    // A yes-or-no goal on a scale of 0 to 1. A region that is already open starts at 1, and the
    // owner's first evaluation then completes the mission.
    targetProgress_ = 1;
    progress_ = _islandRegion.IsOpen() ? 1 : 0;
    isCompleted_ = _islandRegion.IsOpen();
    openedConnection_ = _islandRegion.Opened().Subscribe([this](Game::IslandRegion&) {
        // Set before SetProgress, because the owner may ask IsCompleted while it handles that
        // report.
        isCompleted_ = true;
        SetProgress(targetProgress_);
    });
}

std::string ExpeditionMissionGoal::GetDescription() {
    return Format(_descriptionValue.Value(), {_productNameValue.Value()});
}

std::string ExpeditionMissionGoal::ProgressToString() const {
    return Pelm::Localizations::NumberText(progress_) + "/" + Pelm::Localizations::NumberText(targetProgress_);
}

// --- UnlockProduct ---

UnlockProductMissionGoal::UnlockProductMissionGoal(const Data::MissionConfig& config, const MissionWorld& world)
    : _islandRegion(RegionOf(config, world)),
      _product(_islandRegion.Factory().Production().Product()),
      _descriptionValue(config.Description),
      _productNameValue(ProductName(_product)) {
    // The same 0 to 1 scale as the expedition goal, but it watches the region's product: an open
    // region whose product is still closed stays at 0.
    targetProgress_ = 1;
    progress_ = _product.IsOpen() ? 1 : 0;
    isCompleted_ = _product.IsOpen();
    openedConnection_ = _product.Opened().Subscribe([this](Game::Product&) {
        // The flag goes first here too, so it already holds when the report reaches the owner.
        isCompleted_ = true;
        SetProgress(targetProgress_);
    });
}

// The text receives the product's name alone; the fixed target of 1 is not among its arguments.
std::string UnlockProductMissionGoal::GetDescription() {
    return Format(_descriptionValue.Value(), {_productNameValue.Value()});
}

std::string UnlockProductMissionGoal::ProgressToString() const {
    return Pelm::Localizations::NumberText(progress_) + "/" + Pelm::Localizations::NumberText(targetProgress_);
}

}  // namespace Game::Core::World::Missions::Goals
