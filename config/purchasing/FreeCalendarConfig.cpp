/*
 * Loads the days of the free calendar and refuses a set that the calendar could not run through.
 * LoadAll reads the folder, hands the whole list to Check and only then sorts it by Day, so a
 * caller gets either a checked list or an error. Check mixes rules on the set as a whole with
 * rules on single days, and it loads the inspirations itself to know which Ids exist.
 */
#include "config/purchasing/FreeCalendarConfig.h"

#include <set>
#include <string>

#include "config/common/FolderChecks.h"
#include "config/inspirations/FlagInspirationConfig.h"

namespace Game::Purchasing::Data {

void FreeCalendarConfig::Check(const std::vector<::Game::Config::NamedAsset<FreeCalendarConfig>>& assets) {
    if (assets.empty())
        ::Game::Config::ThrowBrokenAsset(Path, "FreeCalendarConfig", "the calendar needs at least one day");
    // Day plays the part of the Id in both set-wide checks: days 1, 2, 4 pass the uniqueness check
    // and fail the one for gaps.
    const auto getDay = [](const FreeCalendarConfig& c) { return c.Day; };
    ::Game::Config::CheckUniqueIds(assets, "FreeCalendarConfig.Day", getDay);
    // Gathered once before the loop, so that a day costs a set lookup and not another load of the
    // inspirations.
    std::set<int> inspirations;
    for (const auto& inspiration : Core::Inspirations::Data::FlagInspirationConfig::LoadAll())
        inspirations.insert(inspiration->Id);
    for (const auto& asset : assets) {
        const FreeCalendarConfig& config = *asset.Asset;
        if (config.Day < 1)
            ::Game::Config::ThrowBrokenAsset(asset.Path, "FreeCalendarConfig.Day",
                                             "a day must be 1 or more, got " + std::to_string(config.Day));
        if (config.Rewards.empty())
            ::Game::Config::ThrowBrokenAsset(asset.Path, "FreeCalendarConfig.Rewards", "the day has no reward");
        // Relies on the empty test above, since front() on an empty vector is undefined. Further
        // lines are not looked at because they are never granted.
        const SingleOfferData& reward = config.Rewards.front();
        if (reward.Type == RewardType::Null)
            ::Game::Config::ThrowBrokenAsset(asset.Path, "FreeCalendarConfig.Rewards[0].Type",
                                             "the reward has no kind");
        ::Game::Config::CheckPositive(asset.Path, "FreeCalendarConfig.Rewards[0].Count", reward.Count);
        if (reward.ParamValue != 0 && !inspirations.contains(reward.ParamValue))
            ::Game::Config::ThrowBrokenAsset(asset.Path, "FreeCalendarConfig.Rewards[0].ParamValue",
                                             "no inspiration has the Id " + std::to_string(reward.ParamValue));
    }
    ::Game::Config::CheckIdsWithoutGaps(Path, assets, "FreeCalendarConfig.Day", "day", 1, getDay);
}

std::vector<std::shared_ptr<const FreeCalendarConfig>> FreeCalendarConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<FreeCalendarConfig>(Path);
    Check(assets);
    return ::Game::Config::SortedById(assets, [](const FreeCalendarConfig& c) { return c.Day; });
}

}  // namespace Game::Purchasing::Data
