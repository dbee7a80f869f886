// The sound device backend: the mixer rendered by hand in step with the frames,
// and the SDL device on SDL's dummy driver (no test opens a real device).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/sdl/AudioMixer.h"
#include "engine/audio/sdl/ClipReader.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "framework/audio/AudioFixture.h"
#include "framework/audio/MusicConfig.h"
#include "framework/audio/SoundListConfig.h"
#include "framework/settings/GameSettingsData.h"

using Engine::AudioBackend::AudioMixer;
using Engine::AudioBackend::SdlAudioOutput;

namespace {

constexpr int kRate = 44100;
// 44100 / 60 = 735 divides evenly, so a step of 1/60 s renders exactly as much sound as the time
// that passed, and sources and mixer do not drift apart.
constexpr int kFramesPerStep = kRate / 60;

std::shared_ptr<const Engine::AudioClip> SoundNamed(const std::string& name) {
    const auto list = Engine::Resources::Load<Pelm::Sound::SoundListConfig>(Pelm::Sound::SoundListConfig::Path);
    for (const auto& entry : list->ToList())
        if (entry.AudioClip()->name() == name) return entry.AudioClip();
    return nullptr;
}

class AudioBackendTest : public IsleTest::AudioTest {
protected:
    // The loudest sample each source added over a stretch of play.
    struct Heard {
        float first = 0;
        float second = 0;
        float sound = 0;
    };

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL reads the driver name when its audio starts, so the variable is set before anything
        // could open a device.
        AudioTest::SetUp();
    }
    void TearDown() override {
        // The output goes before the base tear-down, so that it is not told of anything that
        // happens there.
        installed.reset();
        AudioTest::TearDown();
    }

    void InstallMixer() {
        auto owned = std::make_unique<AudioMixer>(kRate);
        // Taken before the move: ownership passes to installed, and the raw pointer is valid until
        // that is reset.
        mixer = owned.get();
        installed.emplace(std::move(owned));
    }

    // The audio service as the game scene builds it, on the shipped music and sounds.
    void CreateGameAudio() {
        const auto config = Engine::Resources::Load<Pelm::Sound::MusicConfig>(Pelm::Sound::MusicConfig::Path);
        endingTime = config->EndingTime;
        const auto clip = Engine::AudioClip::Load(config->Clip, Pelm::Sound::MusicConfig::Path);
        Engine::GameObject* go = Engine::GameObject::Create("Audio");
        // Kept inactive while the parts are wired together; it is switched on once sources, ending
        // time and music are all set.
        go->SetActive(false);
        first = go->AddComponent<Engine::AudioSource>();
        second = go->AddComponent<Engine::AudioSource>();
        first->SetClip(clip);
        // Both sources hold the same clip, so one can play its tail while the other has started
        // over.
        second->SetClip(clip);
        sound = go->AddComponent<Engine::AudioSource>();
        music = go->AddComponent<Music>();
        music->SetFirstSource(first);
        music->SetSecondSource(second);
        music->SetEndingTime(endingTime);
        audio = go->AddComponent<Audio>();
        audio->SetMusic(music);
        audio->SetAudioSourceSound(sound);
        go->SetActive(true);
    }

    // Frames of 1/60 s for the given time, each followed by as much sound.
    Heard Play(double seconds) {
        // Two floats for each sample frame, one per channel: 2 * 735 = 1470.
        std::vector<float> out(2 * kFramesPerStep);
        Heard heard;
        // Adding 0.5 rounds to the nearest step, so 1.0 / 60 gives one step even if the product
        // falls just under 1.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1, 1.0 / 60);
            // Rendering after each frame keeps the mixer in step: a change made in the frame is
            // heard in the sound that follows it.
            mixer->Render(out.data(), kFramesPerStep);
            heard.first = std::max(heard.first, mixer->TakePeak(first));
            heard.second = std::max(heard.second, mixer->TakePeak(second));
            heard.sound = std::max(heard.sound, mixer->TakePeak(sound));
        }
        return heard;
    }

    std::optional<Engine::ScopedAudioOutput> installed;
    AudioMixer* mixer = nullptr;
    float endingTime = 0;
};

TEST_F(AudioBackendTest, AClipPlaysThroughTheMixerAtItsVolume) {
    InstallMixer();
    first = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
    const auto levelUp = SoundNamed("level_up");
    ASSERT_NE(levelUp, nullptr);
    first->SetClip(levelUp);
    EXPECT_EQ(Play(0.1).first, 0);  // not playing yet

    first->Play();
    // Played past its end so that the peak covers the whole clip; this is the reference for the
    // half-volume run below.
    const float full = Play(levelUp->length() + 0.05).first;
    EXPECT_GT(full, 0.1f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(Play(0.1).first, 0);  // played out

    first->SetVolume(0.5f);
    first->Play();
    EXPECT_NEAR(Play(levelUp->length() + 0.05).first, full * 0.5f, full * 0.05f);

    // A one-shot sounds over the source's own clip, at its volume too.
    first->PlayOneShot(SoundNamed("tap"));
    EXPECT_GT(Play(0.1).first, 0);
    EXPECT_EQ(Play(0.1).first, 0);
}

TEST_F(AudioBackendTest, AStreamedClipReadsTheSameAsTheWholeClip) {
    const auto music = Engine::AudioClip::Load(
        Engine::Resources::Load<Pelm::Sound::MusicConfig>(Pelm::Sound::MusicConfig::Path)->Clip, "music");
    std::string problem;
    const auto whole = Engine::AudioBackend::DecodeClip(*music, problem);
    ASSERT_NE(whole, nullptr) << problem;
    EXPECT_NEAR(static_cast<double>(whole->frames()) / whole->frequency, music->length(), 1e-3);

    // From 63.5 s the 40000 frames asked for, about 0.9 s, run past the end of the clip, so both
    // readers must stop short at the same count.
    for (const double start : {0.0, 30.0, 63.5}) {
        auto streamed = Engine::AudioBackend::ReadStreamed(*music, kRate, start, problem);
        auto decoded = Engine::AudioBackend::ReadDecoded(whole, kRate, start);
        ASSERT_NE(streamed, nullptr) << problem;
        // Past the decoding window, then to the end of the clip.
        std::vector<float> a(2 * 40000), b(2 * 40000);
        const int gotA = streamed->Read(a.data(), 40000);
        const int gotB = decoded->Read(b.data(), 40000);
        ASSERT_EQ(gotA, gotB) << "from " << start;
        EXPECT_EQ(a, b) << "from " << start;
        // A loop goes back to the start.
        streamed->Rewind();
        decoded->Rewind();
        streamed->Read(a.data(), 100);
        decoded->Read(b.data(), 100);
        EXPECT_TRUE(std::equal(a.begin(), a.begin() + 200, b.begin())) << "rewound from " << start;
    }
    // A reader at another output rate steps through the clip at that rate.
    auto half = Engine::AudioBackend::ReadDecoded(whole, kRate / 2, 63.0);
    std::vector<float> out(2 * kRate);
    // The buffer has room for 44100 frames, yet the last second of the clip at half the rate
    // yields about 22050; the margin of 2 leaves room for rounding.
    EXPECT_NEAR(half->Read(out.data(), kRate), kRate / 2, 2);
}

TEST_F(AudioBackendTest, TheMusicRestartsAtTheLoopPointOverTheFirstSourcesFadingTail) {
    InstallMixer();
    settings->Init(Pelm::Settings::GameSettingsData{});
    CreateGameAudio();
    music->SetIsInitialized(true);
    Play(1.0 / 60);
    // Half a second before the loop point: 0.4 s of play stays short of it, and the 0.2 s after
    // that ends 0.1 s past it.
    first->SetTime(endingTime - 0.5f);
    Heard heard = Play(0.4);
    EXPECT_GT(heard.first, 0);
    EXPECT_EQ(heard.second, 0);

    Play(0.2);  // past the loop point
    ASSERT_EQ(music->ActiveSource(), second);
    heard = Play(0.5);
    EXPECT_GT(heard.first, 0);  // the tail sounds on
    EXPECT_GT(heard.second, 0);  // over the restart
    // Peak over the stretch from 0.1 to 0.6 s after the loop point, compared below with the one
    // from 2.0 to 2.5 s.
    const float tailStart = heard.first;
    Play(1.4);
    const float tailLater = Play(0.5).first;
    EXPECT_LT(tailLater, tailStart * 0.5f);  // the tail fades out

    // By now 2.5 s have passed since the loop point; the rest of the clip plus 0.2 s of margin
    // takes the first source past its end.
    Play(second->clip()->length() - endingTime - 2.5 + 0.2);  // the first source's clip has ended
    EXPECT_FALSE(first->isPlaying());
    heard = Play(0.2);
    EXPECT_EQ(heard.first, 0);
    EXPECT_GT(heard.second, 0);
}

TEST_F(AudioBackendTest, TheSwitchesMuteAndUnmuteAtOnce) {
    InstallMixer();
    settings->Init(Pelm::Settings::GameSettingsData{});
    CreateGameAudio();
    music->SetIsInitialized(true);
    first->SetTime(10);
    EXPECT_GT(Play(0.3).first, 0);

    audio->SetActiveMusic(false);
    // One step is played and its peak dropped, so the short fade does not count as sound in the
    // stretch that must be silent.
    Play(1.0 / 60);  // the fade of a stop
    EXPECT_EQ(Play(0.3).first, 0);
    audio->SetActiveMusic(true);
    EXPECT_GT(Play(0.1).first, 0);

    const auto prestige = SoundNamed("prestige");
    audio->PlaySound(prestige);
    // The sound must last longer than this half second, or the silence after the switch would
    // prove nothing.
    EXPECT_GT(Play(0.5).sound, 0);
    audio->SetActiveSound(false);  // while it still sounds
    Play(1.0 / 60);
    EXPECT_EQ(Play(0.3).sound, 0);
    // Asked for while sound is off, this one must stay silent too, not just the one already
    // playing.
    audio->PlaySound(prestige);
    EXPECT_EQ(Play(0.3).sound, 0);
    audio->SetActiveSound(true);
    audio->PlaySound(prestige);
    EXPECT_GT(Play(0.3).sound, 0);
}

TEST_F(AudioBackendTest, APauseOfTheApplicationHoldsTheMusicWhereItWas) {
    InstallMixer();
    settings->Init(Pelm::Settings::GameSettingsData{});
    CreateGameAudio();
    music->SetIsInitialized(true);
    first->SetTime(20);
    Play(0.5);
    const float at = first->time();

    Engine::Application::Pause(true);
    EXPECT_EQ(Play(1.0).first, 0);
    // Compared exactly: a paused source does not move at all, though a second of frames passes.
    EXPECT_EQ(first->time(), at);
    Engine::Application::Pause(false);
    EXPECT_GT(Play(0.5).first, 0);
    EXPECT_NEAR(first->time(), at + 0.5f, 0.02f);
}

// Waits (at most a few seconds) for the device's thread to meet the condition.
template <class Condition>
bool WaitFor(Condition condition) {
    // A steady clock does not jump with the system time. The condition is polled about every 10 ms
    // and given up after ten seconds, so a device thread that does nothing fails the test and does
    // not hang it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST_F(AudioBackendTest, TheDeviceRendersTheSourcesAndStopsWhilePaused) {
    std::unique_ptr<SdlAudioOutput> opened = SdlAudioOutput::Open();
    ASSERT_NE(opened, nullptr);
    SdlAudioOutput* device = opened.get();
    installed.emplace(std::move(opened));

    first = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
    first->SetClip(SoundNamed("tap"));
    // The device renders on its own thread and the test runs no frames here; looping keeps the
    // short tap sounding until a poll catches it.
    first->SetLoop(true);
    first->Play();
    EXPECT_TRUE(WaitFor([&] { return device->TakePeak(first) > 0; }));

    Engine::Application::Pause(true);
    // Gives a buffer already being rendered time to finish, so that the count read next should no
    // longer move.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::int64_t paused = device->RenderedFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(device->RenderedFrames(), paused);
    Engine::Application::Pause(false);
    EXPECT_TRUE(WaitFor([&] { return device->RenderedFrames() > paused; }));
}

TEST_F(AudioBackendTest, NoDeviceIsAWarningAndTheGameGoesOnSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const Engine::LogCapture capture;
    // Open reports failure by null, and the null output installed below stands for that case.
    EXPECT_EQ(SdlAudioOutput::Open(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "no sound device"));
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 0u);

    // Silent, the sources go on as they do headless.
    installed.emplace(nullptr);
    first = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
    first->SetClip(SoundNamed("tap"));
    first->Play();
    EXPECT_TRUE(first->isPlaying());
}

}  // namespace
