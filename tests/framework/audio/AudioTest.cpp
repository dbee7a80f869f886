/*
 * Checks how the audio component takes its sound and music switches from the game settings, plays
 * one-shot sounds, and works with the settings screen; the last test loads the shipped configs.
 * The order of settings->Init and CreateAudio matters: the component reads known settings when it
 * is created and otherwise waits for the first Init. After that its own setters own the values and
 * write them back to the settings.
 */
#include "framework/audio/Audio.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioFixture.h"
#include "framework/audio/AudioSettingsDisplay.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SoundListConfig.h"
#include "framework/settings/GameSettingsData.h"

using Pelm::Settings::GameSettingsData;
using Pelm::Sound::DataAudioClipTypeSound;
using Pelm::Sound::SoundType;
using Pelm::Switches::ClickerSwitch;

namespace {

class AudioTest : public IsleTest::AudioTest {};

TEST_F(AudioTest, TheSettingsAreAppliedOnceTheyAreKnown) {
    CreateAudio();
    EXPECT_FALSE(audio->IsPlaySound());
    EXPECT_FALSE(audio->IsPlayMusic());
    // Switching before the settings are known is an error in the caller: it throws and leaves the
    // flag as it was.
    EXPECT_THROW(audio->SetActiveSound(true), std::logic_error);
    EXPECT_FALSE(audio->IsPlaySound());

    // The third value is music and the fourth is sound, so this turns sound on and leaves music
    // off.
    settings->Init(GameSettingsData{true, 60, false, true, true, 10});
    EXPECT_TRUE(audio->IsPlaySound());
    EXPECT_FALSE(audio->IsPlayMusic());

    // Later loads are not followed; the switches own the values from now on.
    settings->Init(GameSettingsData{true, 60, true, false, true, 10});
    // The second Init had both values the other way round; sound still being on shows that it was
    // ignored.
    EXPECT_TRUE(audio->IsPlaySound());
}

TEST_F(AudioTest, SettingsKnownBeforeCreationApplyAtCreation) {
    settings->Init(GameSettingsData{true, 60, true, false, true, 10});
    CreateAudio();
    EXPECT_FALSE(audio->IsPlaySound());
    EXPECT_TRUE(audio->IsPlayMusic());
}

TEST_F(AudioTest, SoundsPlayOnceAndOnlyWhileSoundIsOn) {
    settings->Init(GameSettingsData{});
    CreateAudio();
    const auto tap = Engine::AudioClip::Create("tap", 0.2f);
    audio->PlaySound(tap);
    // An assertion that ends the test, because the next line indexes the list.
    ASSERT_EQ(sound->PlayingOneShots().size(), 1u);
    EXPECT_EQ(sound->PlayingOneShots()[0], tap);

    audio->SetActiveSound(false);
    EXPECT_FALSE(settings->IsSoundOn());
    EXPECT_TRUE(sound->mute());  // what still sounds falls silent at once
    // No frame has run, so the first tap is still in the list; a count of 1 means this second one
    // was refused.
    audio->PlaySound(tap);
    EXPECT_EQ(sound->PlayingOneShots().size(), 1u);
    audio->SetActiveSound(true);
    EXPECT_FALSE(sound->mute());
}

TEST_F(AudioTest, SoundsByTypeTakeTheFirstEntryWithThatType) {
    settings->Init(GameSettingsData{});
    CreateAudio();
    audio->PlaySound(SoundType{});  // an empty list plays nothing
    EXPECT_TRUE(sound->PlayingOneShots().empty());

    const auto a = Engine::AudioClip::Create("a", 1);
    const auto b = Engine::AudioClip::Create("b", 1);
    // Both entries have the same type, so the order in the list decides and b must stay silent.
    audio->SetListDataAudioClipTypeSounds({{a, SoundType{}}, {b, SoundType{}}});
    audio->PlaySound(SoundType{});
    ASSERT_EQ(sound->PlayingOneShots().size(), 1u);
    EXPECT_EQ(sound->PlayingOneShots()[0], a);

    // The search ends at the first matching type even when that entry has no clip; it does not go
    // on to b. The one sound counted below is a from before.
    audio->SetListDataAudioClipTypeSounds({DataAudioClipTypeSound{nullptr, SoundType{}}, {b, SoundType{}}});
    audio->PlaySound(SoundType{});  // the first entry has no clip: nothing
    EXPECT_EQ(sound->PlayingOneShots().size(), 1u);
    EXPECT_EQ(audio->Music(), music);
}

TEST_F(AudioTest, TheSettingsScreenSwitchesShowAndChangeTheAudio) {
    settings->Init(GameSettingsData{true, 60, false, true, true, 10});
    CreateAudio();
    Engine::GameObject* go = Engine::GameObject::Create("AudioSettings", true);
    // Kept inactive while the parts are wired, so the switches and the display first become active
    // with their references in place.
    go->SetActive(false);
    auto* musicButton = go->AddComponent<Engine::UI::Button>();
    auto* soundButton = go->AddComponent<Engine::UI::Button>();
    auto* musicSwitch = go->AddComponent<ClickerSwitch>();
    auto* soundSwitch = go->AddComponent<ClickerSwitch>();
    musicSwitch->SetButton(musicButton);
    soundSwitch->SetButton(soundButton);
    auto* display = go->AddComponent<Pelm::Sound::AudioSettingsDisplay>();
    display->SetMusicSwitch(musicSwitch);
    display->SetSoundSwitch(soundSwitch);
    go->SetActive(true);

    EXPECT_FALSE(musicSwitch->IsOn());
    EXPECT_TRUE(soundSwitch->IsOn());
    EXPECT_FALSE(settings->IsMusicOn());  // showing the state changed nothing

    // The click runs from the button through its switch and the display to the audio, which stores
    // the new value in the settings.
    musicButton->Click();
    EXPECT_TRUE(audio->IsPlayMusic());
    EXPECT_TRUE(settings->IsMusicOn());
    soundButton->Click();
    EXPECT_FALSE(audio->IsPlaySound());
    EXPECT_FALSE(settings->IsSoundOn());

    // Sound is off at this point. A display that still listened would turn it on with the next
    // click, so the flag staying false shows that disabling cuts the link.
    display->SetEnabled(false);
    soundButton->Click();
    EXPECT_FALSE(audio->IsPlaySound());
}

TEST_F(AudioTest, TheShippedMusicAndSoundListLoad) {
    const auto musicConfig = Engine::Resources::Load<Pelm::Sound::MusicConfig>(Pelm::Sound::MusicConfig::Path);
    ASSERT_NE(musicConfig, nullptr);
    EXPECT_GT(musicConfig->EndingTime, 0);
    const auto musicClip = Engine::AudioClip::Load(musicConfig->Clip, Pelm::Sound::MusicConfig::Path);
    EXPECT_TRUE(musicClip->stream());
    EXPECT_GT(musicClip->length(), musicConfig->EndingTime);  // a tail to overlap the restart

    const auto sounds = Engine::Resources::Load<Pelm::Sound::SoundListConfig>(Pelm::Sound::SoundListConfig::Path);
    ASSERT_NE(sounds, nullptr);
    const auto list = sounds->ToList();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(list.empty());
    for (const auto& entry : list) {
        ASSERT_NE(entry.AudioClip(), nullptr);
        EXPECT_GT(entry.AudioClip()->length(), 0);
        EXPECT_FALSE(entry.AudioClip()->file().empty()) << entry.AudioClip()->name();
    }
}

}  // namespace
