// The player's settings (frame rate, music, sound, automatic language, chosen
// language) and two flags the scenes set. Services that need the settings wait
// for Loaded when IsLoaded is still false.
#pragma once

#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/settings/GameSettingsData.h"

namespace Pelm::Settings {

class GameSettings : public Pelm::Common::SingletonBehaviour<GameSettings> {
public:
    static constexpr int DefaultFPS = 60;
    static constexpr int DefaultLanguage = 10;  // English

    // Raised by every Init, also the second and later ones.
    static Pelm::Event<GameSettings*>& Loaded() { return loaded_; }
    // False until the first Init; never reset while the game runs.
    static bool IsLoaded() { return isLoaded_; }
    static void ResetForTests();

    // An initialised record is copied; any other gives the defaults.
    void Init(const GameSettingsData& data);
    GameSettingsData GetData() const;
    void SetDefaultData();
    // Copies the five values whether or not the record is initialised.
    void SetData(const GameSettingsData& data);

    // Stored and restored only: the boot fixes the frame rate itself.
    int FPS() const { return fps_; }
    void SetFPS(int fps) { fps_ = fps; }
    // A scene setting, not saved: whether real-money purchases are offered.
    bool IsPurchaseAvailable() const { return isPurchaseAvailable_; }
    void SetIsPurchaseAvailable(bool value) { isPurchaseAvailable_ = value; }
    // Not saved; the boot sets it before the game scene loads.
    bool IsMobile() const { return isMobile_; }
    void SetIsMobile(bool value) { isMobile_ = value; }
    bool IsMusicOn() const { return isMusicOn_; }
    void SetIsMusicOn(bool value) { isMusicOn_ = value; }
    bool IsSoundOn() const { return isSoundOn_; }
    void SetIsSoundOn(bool value) { isSoundOn_ = value; }
    bool IsAutoLanguage() const { return isAutoLanguage_; }
    void SetIsAutoLanguage(bool value) { isAutoLanguage_ = value; }
    // A system-language code.
    int Language() const { return language_; }
    void SetLanguage(int code) { language_ = code; }

private:
    static inline Pelm::EventSource<GameSettings*> loaded_;
    static inline bool isLoaded_ = false;

    int fps_ = 0;
    bool isPurchaseAvailable_ = false;
    bool isMobile_ = false;
    bool isMusicOn_ = false;
    bool isSoundOn_ = false;
    bool isAutoLanguage_ = false;
    int language_ = 0;
};

}  // namespace Pelm::Settings
