/*
 * Builds the game's scenes in code: each builder creates game objects, adds components and hands
 * them their partners through setters. RegisterScenes ties the three builders to the scene
 * manager, and the preload and game builders both first make sure of one run-long root that holds
 * the model, saving, audio, ads and other services. The game builder then creates the windows in
 * dependency order, so that a builder taking another screen's window or button runs after that
 * screen's builder. On the way the screens collect their components in one StartLists object,
 * which is handed to the scene's Initializer at the very end. Objects are joined by raw pointers,
 * so a builder call can only move up if everything it takes already exists.
 */
#include "game/scenes/GameScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/Audio.h"
#include "framework/audio/Music.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/MusicLauncher.h"
#include "framework/audio/SoundListConfig.h"
#include "framework/init/Initializer.h"
#include "framework/localization/LanguageDeterminant.h"
#include "framework/localization/Localization.h"
#include "framework/services/Notification.h"
#include "framework/services/NotificationData.h"
#include "framework/services/ads/AdsNetworks.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/services/ads/BannerAdsGroup.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/services/ads/InterstitialAdLauncher.h"
#include "framework/services/ads/RewardAdsGroup.h"
#include "framework/services/ads/mediation/BannerMediationAds.h"
#include "framework/services/ads/mediation/MediationNetwork.h"
#include "framework/services/ads/mediation/RewardMediationAds.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "framework/services/purchasing/PelmIAPListener.h"
#include "framework/settings/GameSettings.h"
#include "framework/time/TimerTicker.h"
#include "framework/ui/ads/InterstitialAdTime.h"
#include "framework/ui/ads/LoadingAds.h"
#include "framework/ui/ads/RewardAdsReceivedWindow.h"
#include "framework/ui/ads/SafeAreaOffsetBanner.h"
#include "framework/ui/consent/GdprSelectionPreloadHandler.h"
#include "framework/ui/consent/GdprWindow.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "framework/ui/windows/Window.h"
#include "framework/ui/windows/WindowActivity.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/boot/PauseGame.h"
#include "game/model/boot/Preload.h"
#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/researches/ProductResearchTimer.h"
#include "game/model/economy/rewards/DistributorEntryPoint.h"
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/saving/MobileSaveLoad.h"
#include "game/model/saving/SavingAfterChangeCurrency.h"
#include "game/model/saving/SavingAfterPurchase.h"
#include "game/model/saving/SavingAfterRewardAds.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/GameInfoInitializer.h"
#include "game/scenes/ArtifactsWindowScene.h"
#include "game/scenes/ExpeditionWindowScene.h"
#include "game/scenes/FactoryWindowScene.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/InspirationsWindowScene.h"
#include "game/scenes/IslandMapScene.h"
#include "game/scenes/LoadingProgressLog.h"
#include "game/scenes/MissionWindowsScene.h"
#include "game/scenes/OfflineEarningsScene.h"
#include "game/scenes/OrderWindowsScene.h"
#include "game/scenes/PrestigeWindowsScene.h"
#include "game/scenes/RareMineScene.h"
#include "game/scenes/ResearchWindowScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SmallWindowsScene.h"
#include "game/scenes/StaffWindowsScene.h"
#include "game/scenes/StartLists.h"
#include "game/scenes/StoreScene.h"
#include "game/scenes/TutorialScene.h"
#include "game/scenes/WarehouseWindowScene.h"
#include "game/ui/artifacts/ArtifactsWindow.h"
#include "game/ui/boot/PreloadGameDisplay.h"
#include "game/ui/boot/PreloadProgressBar.h"
#include "game/ui/boot/PreloadWindow.h"
#include "game/ui/hud/AppearanceTapProduct.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/missions/MissionsWindow.h"
#include "game/ui/missions/TrainingMissionsWindow.h"
#include "game/ui/rareores/RareMineWindow.h"
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"
#include "game/ui/windows/factory/FactoryManagerPage.h"
#include "game/ui/windows/factory/FactoryMerchantPage.h"
#include "game/ui/windows/help/HelpGameWindow.h"
#include "game/ui/windows/inspirations/InspirationWindow.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"
#include "game/ui/windows/orders/OrderManagersWindow.h"
#include "game/ui/windows/orders/OrdersEntry.h"
#include "game/ui/windows/orders/OrdersWindow.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/LoadingWindow.h"
#include "game/ui/windows/prestige/PrestigeWindow.h"
#include "game/ui/windows/rating/RateGameWindow.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/rewards/RewardWindows.h"
#include "game/scenes/TalentsWindowScene.h"
#include "game/scenes/AchievementsWindowScene.h"
#include "game/scenes/RoyalCourtWindowScene.h"
#include "game/ui/achievements/AchievementsWindow.h"
#include "game/ui/royalcourt/RoyalCourtWindow.h"
#include "game/ui/store/ShopWindow.h"
#include "game/ui/windows/settings/SettingsWindow.h"
#include "game/ui/windows/talents/TalentsWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/world/ClosedRegionSelector.h"
#include "game/ui/world/IslandRegionSelector.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;

using Kit::Child;
using Kit::FillBar;
using Kit::RectOf;
using Kit::ScreenCanvas;
using Kit::Stretch;

// Puts the music and sound players on one child of the root, so they live as long as the root
// does. Both configs go through LoadRequired, and their results are used without a null check.
void BuildAudio(GameObject* root) {
    GameObject* object = Child("Audio", root);
    const auto musicConfig =
        Game::Config::LoadRequired<Pelm::Sound::MusicConfig>(Pelm::Sound::MusicConfig::Path);
    const auto sounds =
        Game::Config::LoadRequired<Pelm::Sound::SoundListConfig>(Pelm::Sound::SoundListConfig::Path);
    const std::shared_ptr<const Engine::AudioClip> clip =
        Engine::AudioClip::Load(musicConfig->Clip, Pelm::Sound::MusicConfig::Path);
    // Three sources of the same type end up on this object, so a lookup by type could not tell
    // them apart. Their pointers are kept here and handed on by role: two to the music, one to the
    // sounds.
    auto* first = object->AddComponent<Engine::AudioSource>();
    auto* second = object->AddComponent<Engine::AudioSource>();
    // Both music sources carry the same clip. Music is given the pair together with the ending
    // time from the config, so a change of track has to reach both sources.
    first->SetClip(clip);
    second->SetClip(clip);
    auto* soundSource = object->AddComponent<Engine::AudioSource>();
    auto* music = object->AddComponent<Pelm::Sound::Music>();
    music->SetFirstSource(first);
    music->SetSecondSource(second);
    music->SetEndingTime(musicConfig->EndingTime);
    auto* audio = object->AddComponent<Pelm::Sound::Audio>();
    // Audio receives the finished Music and a source of its own for sounds, which leaves the two
    // music sources to Music alone.
    audio->SetMusic(music);
    audio->SetAudioSourceSound(soundSource);
    audio->SetListDataAudioClipTypeSounds(sounds->ToList());
    object->AddComponent<Pelm::Sound::MusicLauncher>();
}

// The ad entry point with the mediation network and the waiting overlay.
Pelm::Ads::Advertisements* BuildAdvertising(GameObject* root, const SceneSettings& settings) {
    // The behaviour is set on the mediation service itself, not on an object, and before the
    // network components below are created.
    Engine::AdMediation::SetBehaviour(settings.AdBehaviour);
    GameObject* object = Child("Advertisements", root);

    GameObject* mediation = Child("Mediation", object);
    // The reward and banner parts sit on the same object as the network that uses them. The
    // network gets both, and its app key, before it goes into the list of networks further down.
    auto* reward = mediation->AddComponent<Pelm::Ads::Networks::Mediation::RewardMediationAds>();
    auto* banner = mediation->AddComponent<Pelm::Ads::Networks::Mediation::BannerMediationAds>();
    auto* network = mediation->AddComponent<Pelm::Ads::Networks::Mediation::MediationNetwork>();
    network->SetRewardAds(reward);
    network->SetBanner(banner);
    network->SetAppKey(settings.AdsAppKey);

    GameObject* overlay = Child("LoadingAdsOverlay", object, true);
    // Only the overlay is switched off. LoadingAds sits on a sibling object that stays active and
    // gets the overlay as its parent setting; placed under the overlay, it would be inactive along
    // with it.
    overlay->SetActive(false);
    GameObject* loadingObject = Child("LoadingAds", object, true);
    auto* closeButton = loadingObject->AddComponent<Engine::UI::Button>();
    auto* loading = loadingObject->AddComponent<Pelm::Ads::UI::LoadingAds>();
    loading->SetParent(overlay);
    loading->SetCloseButton(closeButton);

    auto* networks = object->AddComponent<Pelm::Ads::AdsNetworks>();
    // The list holds a single network. The reward group, the banner group and the entry point
    // share this one AdsNetworks object, so a further network added to this list reaches all
    // three.
    networks->SetAdsNetworks({network});
    auto* rewardAds = object->AddComponent<Pelm::Ads::RewardAdsGroup>();
    rewardAds->SetAdsNetworks(networks);
    rewardAds->SetLoadingAds(loading);
    auto* bannerAds = object->AddComponent<Pelm::Ads::BannerAdsGroup>();
    bannerAds->SetAdsNetworks(networks);
    auto* advertisements = object->AddComponent<Pelm::Ads::Advertisements>();
    advertisements->SetAdsNetworks(networks);
    advertisements->SetRewardAdsGroup(rewardAds);
    advertisements->SetBannerAdsGroup(bannerAds);
    advertisements->SetIsTestMode(settings.AdsTestMode);
    // The caller needs the entry point for the saver that follows reward ads, which is why the ads
    // are built before the savers.
    return advertisements;
}

// The sound list's click, or none (with a warning) when the list has no entry of that name.
std::shared_ptr<const Engine::AudioClip> ClickClip() {
    // The name is compared exactly, including case: an entry called "Tap" would not match and the
    // search would go on.
    constexpr const char* kName = "tap";
    using Pelm::Sound::SoundListConfig;
    const auto sounds = Game::Config::LoadRequired<SoundListConfig>(SoundListConfig::Path);
    // The first match wins and ends the search, so only that entry's clip is loaded. With entries
    // "coin", "tap", "tap" the second one is returned and the third is not looked at. An empty
    // list falls straight through to the warning.
    for (const Pelm::Sound::SoundEntryConfig& entry : sounds->Sounds)
        if (entry.Clip.Name == kName) return Engine::AudioClip::Load(entry.Clip, SoundListConfig::Path);
    Engine::Debug::LogWarning(std::string(SoundListConfig::Path) + ": no \"" + kName +
                              "\" sound, the buttons click silently");
    // A null clip is an accepted result: it goes into TapOnButton as it is, and the scene build
    // carries on.
    return nullptr;
}

// The model root with its save driver and savers, and the services.
GameObject* BuildPersistentRoot(const SceneSettings& settings) {
    // Everything that must outlive a scene change is a component or a child of this one object.
    // Call it through EnsurePersistentRoot, since a direct second call would create a second set
    // of services and a second model.
    GameObject* root = GameObject::Create("Game");
    // Children go with their parent, so marking the root alone also keeps the audio, ads,
    // distributor and reward objects across scene loads.
    Engine::Object::DontDestroyOnLoad(root);
    root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    root->AddComponent<PelmLibrary::Tools::TimerTicker>()->SetInterval(settings.TickInterval);
    root->AddComponent<Pelm::Settings::GameSettings>();
    // The localization is kept in a variable because the notifications below need it; it has to be
    // created before them.
    auto* localization = root->AddComponent<Pelm::Localizations::Localization>();
    localization->SetLanguageDeterminant(
        root->AddComponent<Pelm::Localizations::MobileLanguageDeterminant>());
    root->AddComponent<Pelm::UI::Windows::WindowActivity>();
    BuildAudio(root);
    auto* notifications = root->AddComponent<Pelm::Notifications::Notification>();
    notifications->SetLocalization(localization);
    notifications->SetNotificationCollection(
        Game::Config::LoadRequired<Pelm::Notifications::NotificationCollectionConfig>(
            Pelm::Notifications::NotificationCollectionConfig::Path)
            ->Notifications);
    root->AddComponent<Pelm::Purchasing::PelmIAPListener>();
    auto* playServices = root->AddComponent<Pelm::PlayServices::GooglePlayServices>();
    Pelm::Ads::Advertisements* advertisements = BuildAdvertising(root, settings);

    // The model's presence doubles as the mark that the root exists: EnsurePersistentRoot asks for
    // the GameInfo instance and returns the object it sits on. Moving this component to a child
    // would make that function return the child instead of the root.
    auto* gameInfo = root->AddComponent<Game::GameInfo>();
    // The end of the model build hands out the bonuses through the entry point;
    // the granter serves orders, promo codes and offers for the whole run.
    GameObject* distributors = Child("Distributors", root);
    // The entry point and its two helpers share one object. Both helpers are set before the entry
    // point is given to the model, so the model receives it complete.
    auto* entryPoint = distributors->AddComponent<Game::Core::Distributors::DistributorEntryPoint>();
    entryPoint->SetBonusDistributor(distributors->AddComponent<Game::BonusDistributor>());
    entryPoint->SetGlobalBonusesDispatcher(
        distributors->AddComponent<Game::Core::Distributors::GlobalBonusesDispatcher>());
    gameInfo->SetDistributorEntryPoint(entryPoint);
    Child("RewardAccrual", root)->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(gameInfo);
    // Saving is a chain: the savers hold SavingGame, SavingGame holds this component, and this one
    // holds the play services and the model. The links are created from the far end, so each one
    // exists when the next needs it.
    auto* saveLoad = root->AddComponent<MobilePlatform::Saving::MobileSaveLoad>();
    saveLoad->SetPlayServices(playServices);
    saveLoad->SetGameInfo(gameInfo);
    auto* savingGame = root->AddComponent<Game::Core::Saving::SavingGame>();
    savingGame->SetGameInfo(gameInfo);
    savingGame->SetSaveLoad(saveLoad);
    // The timed save takes its interval from the settings; the savers below add saves tied to
    // events and use the same SavingGame.
    savingGame->SetInterval(settings.SaveInterval);
    auto* currencySaver = root->AddComponent<Game::Saving::SavingAfterChangeCurrency>();
    currencySaver->SetGameInfo(gameInfo);
    currencySaver->SetSavingGame(savingGame);
    auto* purchaseSaver = root->AddComponent<Game::Saving::SavingAfterPurchase>();
    purchaseSaver->SetGameInfo(gameInfo);
    purchaseSaver->SetSavingGame(savingGame);
    // This saver is wired to the ads entry point, while the two above are given the model and
    // SavingGame.
    root->AddComponent<Game::Saving::SavingAfterRewardAds>()->SetAdvertisements(advertisements);
    root->AddComponent<Game::PauseGame>();
    return root;
}

}  // namespace

// Returns the run-long root and builds it on the first call only. The settings count just for that
// first call: once the model exists, later calls return its object and ignore what is passed. That
// lets the preload and game builders both call it without doubling the services.
Engine::GameObject* EnsurePersistentRoot(const SceneSettings& settings) {
    if (Game::GameInfo* gameInfo = Game::GameInfo::Instance()) return gameInfo->gameObject();
    return BuildPersistentRoot(settings);
}

// Builds the boot scene from three groups with different lifetimes: the run-long root, the preload
// window on a carrier that survives the scene change, and the consent window and boot object,
// which belong to this scene. The boot object comes last because it is handed the window and the
// consent hook.
void BuildPreloadScene(const SceneSettings& settings) {
    EnsurePersistentRoot(settings);

    // The window's carrier outlives the boot scene: the window closes only once the game scene is ready.
    GameObject* carrier = GameObject::Create("PreloadCanvas", true);
    Engine::Object::DontDestroyOnLoad(carrier);
    // The carrier gets 100 here and the game scene's canvas gets 0. Both canvases exist at once
    // while the preload window waits to close, so the two numbers have to be kept in step.
    ScreenCanvas(carrier, 100);
    GameObject* windowObject = Child("PreloadWindow", carrier, true);
    Stretch(windowObject);
    auto* backdrop = windowObject->AddComponent<Engine::UI::Image>();
    backdrop->SetSprite("UI/panel_dark");
    backdrop->SetType(Engine::UI::Image::Type::Sliced);
    windowObject->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    GameObject* barObject = Child("PreloadProgressBar", windowObject, true);
    RectOf(barObject)->SetSizeDelta({760, 64});
    RectOf(barObject)->SetAnchoredPosition({0, -420});
    auto* barBack = barObject->AddComponent<Engine::UI::Image>();
    barBack->SetSprite("UI/bar_back");
    barBack->SetType(Engine::UI::Image::Type::Sliced);
    GameObject* percentObject = Child("Percent", barObject, true);
    RectOf(percentObject)->SetSizeDelta({400, 80});
    // The label is a child of the bar, so its offset counts from the bar and moves with it. With
    // centred pivots the 64 high bar reaches 32 up, and the 80 high label at 90 starts at 50,
    // which leaves a gap of 18.
    RectOf(percentObject)->SetAnchoredPosition({0, 90});
    auto* percent = percentObject->AddComponent<Engine::UI::Text>();
    percent->SetFontSize(48);
    auto* progressBar = barObject->AddComponent<Common::Preload::PreloadProgressBar>();
    progressBar->SetPercentDisplay(percent);
    // The bar component needs two things before the window takes it: the percent label made above
    // and the fill that FillBar creates from the bar object.
    progressBar->SetProgressBar(FillBar(barObject));
    auto* window = windowObject->AddComponent<Common::Preload::PreloadWindow>();
    window->SetCkeckActivity(false);
    window->SetPreloadProgressBar(progressBar);
    // The window is told that the carrier, not its own object, is its parent. The carrier holds
    // everything that has to go on existing after the boot scene is left, including the progress
    // log when there is one.
    window->SetParent(carrier);
    window->SetStartDelay(settings.PreloadStartDelay);
    window->SetActivationDelay(settings.PreloadActivationDelay);
    // The log is optional and reads the same label the player sees. It sits on the carrier because
    // the label does, so the two last equally long and the log can follow loading past the scene
    // change.
    if (settings.LogLoadingProgress) carrier->AddComponent<LoadingProgressLog>()->SetLabel(percent);

    // Nothing drives this display (the window's bar shows the progress): it takes no room on the screen.
    GameObject* display = Child("PreloadGameDisplay", carrier, true);
    RectOf(display)->SetSizeDelta({0, 0});
    auto* displayText = Child("Text", display, true)->AddComponent<Engine::UI::Text>();
    auto* gameDisplay = display->AddComponent<::Preload::PreloadGameDisplay>();
    // The display still gets a bar and a text, so its references are set even though it is given
    // no size.
    gameDisplay->SetProgressBar(FillBar(display));
    gameDisplay->SetTextProgress(displayText);

    // The consent window and its boot hook; the hook never opens it.
    GameObject* gdprObject = GameObject::Create("GdprWindow", true);
    gdprObject->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    auto* gdprWindow = gdprObject->AddComponent<Pelm::Gdpr::GdprWindow>();
    gdprWindow->SetPrivacyPolicyURL(settings.PrivacyPolicyUrl);
    gdprWindow->SetAgreeButton(Child("Agree", gdprObject, true)->AddComponent<Engine::UI::Button>());
    gdprWindow->SetDeclineButton(Child("Decline", gdprObject, true)->AddComponent<Engine::UI::Button>());
    gdprWindow->SetPrivacyPolicyButton(
        Child("PrivacyPolicy", gdprObject, true)->AddComponent<Engine::UI::Button>());
    // Switched off only after its animation, address and three buttons are in place. The object is
    // not marked to survive loading, so it goes with the boot scene.
    gdprObject->SetActive(false);

    GameObject* boot = GameObject::Create("Preload");
    auto* handler = boot->AddComponent<Pelm::Gdpr::GdprSelectionPreloadHandler>();
    handler->SetGdprWindow(gdprWindow);
    auto* preload = boot->AddComponent<Preloading::Preload>();
    // Preload is the component that drives the boot, and it works through these two references.
    // The window lives on the carrier and the hook on this same object.
    preload->SetPreloadWindow(window);
    preload->SetGdprSelectionPreloadHandler(handler);
}

// Builds the playing scene in one pass. The order of calls carries two meanings: a builder must
// follow those whose windows or buttons it takes, and each one adds its components to the start
// lists in turn. Links that point back to an earlier screen are set afterwards through setters, as
// with the factory's staff slots.
void BuildGameScene(const SceneSettings& settings) {
    // Started on its own (without the boot), the game scene brings the run-long objects itself.
    EnsurePersistentRoot(settings);

    // The island seen from above; the map's objects stand on it.
    GameObject* view = GameObject::Create("IslandCamera");
    // The camera stands back from the island, which stays at depth zero. The map builder receives
    // this camera below, so it must exist before the map.
    view->transform()->SetPosition({0, 0, -10});
    auto* camera = view->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(10);
    GameObject* island = GameObject::Create("Island");
    island->transform()->SetLocalScale({2.4f, 2.4f, 1});
    island->AddComponent<Engine::SpriteRenderer>()->SetSprite("World/island");

    GameObject* canvas = GameObject::Create("GameCanvas", true);
    ScreenCanvas(canvas, 0);
    // The clip may be null when the sound list has no click.
    canvas->AddComponent<Game::TapOnButton>()->SetClip(ClickClip());
    // Under the reward pop-ups, which may come up over it.
    const FactoryWindowScene factoryWindow = BuildFactoryWindow(canvas);
    // This is a copy, since the factory scene is const. From here on this object is the one that
    // counts: later builders take it by reference and append to it, and additions to
    // factoryWindow.start would never reach the initializer.
    StartLists start = factoryWindow.start;
    // Over the factory window, whose staff slots open them.
    auto* managersWindow = BuildFactoryManagersWindow(canvas, start);
    auto* merchantsWindow = BuildFactoryMerchantsWindow(canvas, start);
    // The slots were created with the factory window, before the windows they open existed. The
    // link is therefore closed here; without it the slots would have no window to open.
    factoryWindow.managerSlot->SetManagersWindow(managersWindow);
    factoryWindow.merchantSlot->SetMerchantsWindow(merchantsWindow);
    const ExpeditionWindows expedition = BuildExpeditionWindow(canvas, start);
    // Their rows and the product-not-open window lead to the factory window.
    WarehouseWindowParts warehouse;
    // Two results come back: the window as the return value, and the open button and upgrade
    // object through the out parameter. The HUD and the tutorial use those, so the call has to
    // stay ahead of both.
    Game::UI::WarehouseWindow* warehouseWindow =
        BuildWarehouseWindow(canvas, factoryWindow.window, start, &warehouse);
    const ResearchWindowScene research = BuildResearchWindows(canvas, factoryWindow.window, start);
    // The map's taps open the windows above.
    const IslandMapScene map = BuildIslandMap(camera, canvas, factoryWindow.window, start);
    // The map is built with the factory window only. The expedition window is handed to its marker
    // selector separately, after the map exists.
    map.markerSelector->SetExpeditionWindow(expedition.expedition);
    // The orders over the windows above; the map's order factories open theirs.
    const OrderWindows orders = BuildOrderWindows(canvas, start);
    const TalentsWindowScene talents = BuildTalentsWindow(canvas, start);
    const AchievementsWindowScene achievements = BuildAchievementsWindow(canvas, start);
    // The court takes a value from the talents scene, so the talents must be built first.
    const RoyalCourtWindowScene court = BuildRoyalCourtWindow(canvas, start, talents.afterFirstPrestige);
    // This joins two finished screens: the map with its taps on one side and the order factory
    // window on the other. It can only run once both exist.
    BuildOrderFactorySelector(map.map, map.taps, orders.factory, start);
    // The map's open rare mines open theirs.
    Game::UI::RareOres::RareMineWindow* rareMineWindow = BuildRareMineWindow(canvas, start);
    BuildRareMineSelector(map.map, map.rareMines, rareMineWindow, start);
    const ArtifactsScene artifacts = BuildArtifactsWindows(canvas, start);
    // The callback copies the window pointer, not the research struct, and so stays usable after
    // this function has returned. Capturing the local struct by reference would leave it dangling.
    // A call opens the window for the given region and returns that same window to the selector.
    map.regionSelector->SetProductNotOpenWindow(
        [window = research.productNotOpen](Game::IslandRegion& region) -> Pelm::UI::Windows::Window* {
            window->Open(region);
            return window;
        });
    // Must come before the missions, which take the prestige open button as one of their targets.
    // Its loading window is also needed at the end, where it receives the initializer.
    const PrestigeWindows prestige = BuildPrestigeWindows(canvas, start);
    const MissionWindowsScene missions = BuildMissionWindows(
        canvas, {factoryWindow.window, expedition.expedition, research.productNotOpen, prestige.open}, start);
    const InspirationsWindowScene inspirations = BuildInspirationsWindow(canvas, start);
    const SmallWindowsScene small = BuildSmallWindows(canvas, start);
    const StoreScene store = BuildStore(canvas, start);
    // Over the other windows: it greets the player at start and after a pause.
    auto* offlineEarningsWindow = BuildOfflineEarningsWindow(canvas, start);
    // Takes the offline earnings window, so it has to follow that window's builder.
    BuildStartingOffers(offlineEarningsWindow, start);

    // The HUD under every window, with the open buttons in its row; the windows listed hide its bars.
    HudTargets hudTargets;
    // These targets are gathered from screens built above and must be complete before BuildHud
    // takes them. Setting a field after that call would depend on the HUD still reading this local
    // struct.
    hudTargets.warehouseButton = warehouse.openButton;
    hudTargets.warehouseUpgrade = warehouse.upgrade;
    hudTargets.researchButton = research.openButton;
    hudTargets.researchUpgradeTab = research.upgradeTab;
    // The HUD's way into the expedition is the map marker's object, not a button made by the
    // expedition screen.
    hudTargets.expeditionEntry = map.marker->gameObject();
    // A new window that should hide the bars has to be added to this list as well as built;
    // building it on the canvas does not enter it here.
    hudTargets.coveringWindows = {factoryWindow.window,  managersWindow,          merchantsWindow,
                                  expedition.expedition, expedition.managers,     warehouseWindow,
                                  research.research,     research.productNotOpen, orders.orders,
                                  orders.lock,           orders.factory,          orders.managers,
                                  orders.rewardPreview,  orders.reward,           prestige.prestige,
                                  prestige.choice,       offlineEarningsWindow, rareMineWindow,
                                  talents.window,          missions.training,       missions.daily,
                                  artifacts.window,        artifacts.lock,          achievements.window,
                                  court.window,            inspirations.window,     small.settings,
                                  small.language,          small.bonusCode,         small.rate,
                                  small.help,
                                  store.window};
    const HudScene hud = BuildHud(canvas, hudTargets, start);
    // The open buttons were created by their own screens before the HUD existed. They get their
    // place only now, so a new screen's button needs a line here too.
    hud.PlaceButton(orders.openButton);
    hud.PlaceButton(prestige.open);
    hud.PlaceButton(talents.openButton);
    // The side is chosen per button: the missions, inspirations and settings go left; the
    // artifacts, achievements, court, store and offer chest go right.
    hud.PlaceSideButton(missions.dailyButton, HudSide::Left);
    hud.PlaceSideButton(missions.trainingButton, HudSide::Left);
    hud.PlaceSideButton(inspirations.openButton, HudSide::Left);
    hud.PlaceSideButton(small.settingsButton, HudSide::Left);
    hud.PlaceSideButton(artifacts.openButton, HudSide::Right);
    hud.PlaceSideButton(achievements.openButton, HudSide::Right);
    hud.PlaceSideButton(court.openButton, HudSide::Right);
    hud.PlaceSideButton(store.storeButton, HudSide::Right);
    hud.PlaceSideButton(store.tempOfferChest, HudSide::Right);
    // Needs both the finished HUD, to sit in, and the artifacts window.
    BuildRareOreBar(hud, artifacts.window, start);
    // The tutorial over every window, pointing into them.
    BuildTutorial({map, factoryWindow.window, research.productNotOpen, warehouseWindow, warehouse.openButton,
                   research.research, research.openButton, expedition.expedition, hud.tapHint->gameObject()},
                  start);

    GameObject* interstitialObject = Child("InterstitialAdTime", canvas, true);
    auto* interstitialTimer = Child("Timer", interstitialObject, true)->AddComponent<Engine::UI::Text>();
    auto* interstitial = interstitialObject->AddComponent<Pelm::Ads::UI::InterstitialAdTime>();
    interstitial->SetTimerDisplay(interstitialTimer);
    // The countdown starts hidden. Its launcher is put on a separate object outside the canvas, so
    // switching this display off does not switch the launcher off with it.
    interstitialObject->SetActive(false);

    GameObject* rewardWindowObject = Child("RewardAdsReceivedWindow", canvas, true);
    rewardWindowObject->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    auto* rewardWindow =
        rewardWindowObject->AddComponent<Common::RewardAdsReceived::RewardAdsReceivedWindow>();
    // The window starts inactive and is reached through the start lists below, which hold its
    // pointer whether or not the object is active.
    rewardWindowObject->SetActive(false);

    canvas->AddComponent<Pelm::Ads::UI::SafeAreaOffsetBanner>();

    GameObject* ads = GameObject::Create("InterstitialAdLauncher");
    ads->AddComponent<Pelm::Ads::InterstitialAdLauncher>()->SetInterstitialAdTime(interstitial);

    // Research advances only while this scene runs.
    auto* researchTimer =
        GameObject::Create("ProductResearchTimer")->AddComponent<Game::ProductResearchTimer>();

    // The scene's start: the screens' components join these lists as they are built.
    start.Immediate.push_back(researchTimer);
    // The window goes into two lists because it takes part both in the spread start and in the
    // clean-up. A component put only in the first would not be among those the initializer is
    // given as destroyable.
    start.Spread.push_back(rewardWindow);
    start.Destroyable.push_back(rewardWindow);
    GameObject* startObject = GameObject::Create("Initializer");
    auto* initializer = startObject->AddComponent<Pelm::Initialization::Initializer>();
    // The lists are moved out, so start is spent after these three calls. Any builder that appends
    // to it must run earlier; an entry added below would be lost without an error.
    initializer->SetInitializationComponents(std::move(start.Immediate));
    initializer->SetThreadInitializationComponents(std::move(start.Spread));
    initializer->SetDestroyableComponents(std::move(start.Destroyable));
    // The prestige loading window and the component on the next line share this one initializer.
    // Both get it after its lists are filled, so neither is handed an empty one.
    prestige.loading->SetInitializer(initializer);
    startObject->AddComponent<Game::Core::GameInfoInitializer>()->SetInitializer(initializer);
}

// Takes the settings only to have the same form as the other two builders; nothing in this scene
// depends on them.
void BuildTransitionScene(const SceneSettings&) {
    // Only stands while the model applies the reset; the prestige screens bring their own loading window.
    GameObject::Create("Transition");
}

// Ties each scene's identifier and name to its builder. Nothing is built here; the builders run
// when the scene manager calls them, so this has to happen before one of these scenes is loaded.
// Each callback holds its own copy of the settings: the caller's object may go away, and changes
// made to it later have no effect on the scenes.
void RegisterScenes(const SceneSettings& settings) {
    Engine::SceneManager::RegisterScene(PreloadScene, "Preload", [settings] { BuildPreloadScene(settings); });
    Engine::SceneManager::RegisterScene(GameScene, "Game", [settings] { BuildGameScene(settings); });
    Engine::SceneManager::RegisterScene(TransitionScene, "Transition",
                                        [settings] { BuildTransitionScene(settings); });
}

// Clears the listed services' shared instances so that one test does not meet those of the test
// before it. DisabledAds goes through the plain Singleton template and the others through
// SingletonBehaviour; the template named must be the one the service is built on, or a different
// instance is reset.
void ResetServicesForTests() {
    Pelm::Common::SingletonBehaviour<Pelm::Ads::Advertisements>::ResetForTests();
    Pelm::Common::Singleton<Pelm::Ads::Disabling::DisabledAds>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Pelm::PlayServices::GooglePlayServices>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Pelm::Purchasing::PelmIAPListener>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Pelm::Localizations::Localization>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Pelm::Sound::Audio>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Pelm::Notifications::Notification>::ResetForTests();
    Pelm::Common::SingletonBehaviour<PelmLibrary::Tools::TimerTicker>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Pelm::UI::Windows::WindowActivity>::ResetForTests();
    Pelm::Common::SingletonBehaviour<Game::PauseGame>::ResetForTests();
}

}  // namespace Game::Scenes
