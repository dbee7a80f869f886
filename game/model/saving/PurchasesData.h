// The store's save slice: the purchase counter, the free rewards, the ad
// removal and the offers. Dates are file times.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Record.h"
#include "framework/services/ads/DisabledAdsStateData.h"
#include "framework/time/TimerData.h"
#include "game/model/saving/ArtifactSetStateCollectionData.h"

namespace Game::Data {

struct FreeCalendarSavedData {
    int TotalDaysReceived = 0;
    int DaysReceived = 0;
    Pelm::Time::Timer::Data::TimerData Timer;
};
// This list decides what is saved: a member added to the struct but left out here does not reach
// the save.
ISLE_RECORD(FreeCalendarSavedData, TotalDaysReceived, DaysReceived, Timer);

// The key is spelt so in the save format.
struct FreeDailyChestData {
    // A file time counts 100-nanosecond ticks from 1601, so one day is 864000000000 and needs the
    // 64-bit type.
    std::int64_t DateRecived = 0;
    int Day = 0;
};
ISLE_RECORD(FreeDailyChestData, DateRecived, Day);

struct FreeBonusesData {
    // The type is written with its full namespace because the member bears the same name.
    Pelm::Time::Timer::Data::TimerData TimerData;
};
ISLE_RECORD(FreeBonusesData, TimerData);

struct SpecialOfferData {
    int Id = 0;
    int Level = 0;
    // A file time like the other dates; 0 is the value before one is set.
    std::int64_t MinimumPurchaseDate = 0;
};
ISLE_RECORD(SpecialOfferData, Id, Level, MinimumPurchaseDate);

struct SelectedSpecialOffer {
    int Id = 0;
};
ISLE_RECORD(SelectedSpecialOffer, Id);

struct SpecialOfferGroupData {
    std::vector<SpecialOfferData> Offers;
    // A selected entry carries an Id alone; level and date are held only by the entries of Offers.
    std::vector<SelectedSpecialOffer> SelectedOffers;
};
ISLE_RECORD(SpecialOfferGroupData, Offers, SelectedOffers);

struct DailyOfferStateData {
    int Id = 0;
    bool IsPurchased = false;
    std::int64_t FormationDate = 0;
};
ISLE_RECORD(DailyOfferStateData, Id, IsPurchased, FormationDate);

// PurchasedData (a date) is spelt so in the save format.
struct TempOfferData {
    int Id = 0;
    std::int64_t ActivationDate = 0;
    bool IsPurchased = false;
    std::int64_t PurchasedData = 0;
};
ISLE_RECORD(TempOfferData, Id, ActivationDate, IsPurchased, PurchasedData);

struct TempOfferGroupData {
    int GroupTypeId = 0;
    // One offer, not a list: a group has room for the state of a single offer at a time.
    TempOfferData Offer;
};
ISLE_RECORD(TempOfferGroupData, GroupTypeId, Offer);

struct RoyalCourtOfferData {
    int Id = 0;
    bool IsPurchased = false;
};
ISLE_RECORD(RoyalCourtOfferData, Id, IsPurchased);

struct RoyalCourtOfferCollectionData {
    // The list sits inside a record, so its key in the save holds an object with Content and not a
    // bare array.
    std::vector<RoyalCourtOfferData> Content;
};
ISLE_RECORD(RoyalCourtOfferCollectionData, Content);

struct PurchasesData {
    // The parts below are held by value, so their types must be complete before this struct is
    // declared.
    int PurchaseCounterValue = 0;
    FreeCalendarSavedData FreeCalendar;
    FreeDailyChestData FreeDailyChest;
    FreeBonusesData FreeBonuses;
    Pelm::Ads::Disabling::DisabledAdsStateData DisabledAds;
    SpecialOfferGroupData SpecialOfferGroup;
    DailyOfferStateData DailyOffer;
    TempOfferGroupData TempOfferGroup;
    ArtifactSetStateCollectionData ArtifactSets;
    RoyalCourtOfferCollectionData RoyalCourtOffers;
};
// The names are the keys of the save format, so renaming a member cuts it off from existing saves.
// A key that an older save lacks leaves its member at the initial value.
ISLE_RECORD(PurchasesData, PurchaseCounterValue, FreeCalendar, FreeDailyChest, FreeBonuses, DisabledAds,
            SpecialOfferGroup, DailyOffer, TempOfferGroup, ArtifactSets, RoyalCourtOffers);

}  // namespace Game::Data
