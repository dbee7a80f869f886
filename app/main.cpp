// isleworks: the game's executable.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "app/GameRunner.h"
#include "app/WindowDriver.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/core/Time.h"

namespace {

// A number of seconds: finite, and not below the given floor.
CLI::Validator Seconds(bool allowZero) {
    return CLI::Validator(
        [allowZero](std::string& text) -> std::string {
            try {
                // std::stod stops at the first character it cannot read, so the count it used is
                // held against the whole length: "10s" reads 10 but uses 2 of 3 characters and is
                // refused.
                std::size_t used = 0;
                const double v = std::stod(text, &used);
                // std::stod also reads "inf" and "nan", which isfinite turns away. An empty string
                // tells CLI11 that the value passed.
                if (used == text.size() && std::isfinite(v) && (v > 0 || (allowZero && v == 0))) return {};
            } catch (const std::exception&) {
            }
            return "'" + text + "' is not " + (allowZero ? "a number of seconds of 0 or more" : "a positive number of seconds");
        },
        allowZero ? "SECONDS>=0" : "SECONDS>0");
}

// At most the largest game time one frame may take: a longer step would move
// the clock by the step but the game by that maximum.
CLI::Validator FrameStep() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const double largest = Engine::Time::maximumDeltaTime();
            try {
                // Trailing text and the sign are not looked at here: --step runs Seconds(false)
                // first, and a value refused there never gets this far.
                if (std::stod(text) <= largest) return {};
            } catch (const std::exception&) {
            }
            char limit[32];
            std::snprintf(limit, sizeof limit, "%.4g", largest);
            return "'" + text + "' is longer than a frame may be (at most " + limit + " s of game time)";
        },
        "SECONDS<=1/3");
}

// RunGame takes an empty folder name as none given, so without this check an empty --data-dir
// would quietly run on the default folder.
CLI::Validator NotEmpty() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "the folder name is empty" : std::string(); },
        "DIR");
}

}  // namespace

int main(int argc, char** argv) {
    Isleworks::RunOptions options;
    CLI::App cli{"Isleworks, an idle production game"};
    cli.add_flag("--headless", options.headless, "Run without a window, on virtual time");
    cli.add_option("--data-dir", options.dataDir, "Folder for save files and preferences")->check(NotEmpty());
    cli.add_option("--seconds", options.seconds, "Seconds of game time to run (headless: 60 when 0 or not given; windowed: 0 runs until closed)")
        ->check(Seconds(true));
    cli.add_option("--step", options.step, "Seconds of game time per headless frame")
        ->check(Seconds(false))
        ->check(FrameStep());
    std::string screenshot;
    cli.add_option("--screenshot", screenshot,
                   "Write the last drawn frame to this PNG file at exit (windowed)");
    try {
        // CLI11 reports a help request as an exception derived from ParseError, so both help types
        // are caught first; otherwise --help would end as an error with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "isleworks: %s\nRun with --help for the options.\n", e.what());
        // 2 marks a bad command line, apart from the 1 that RunGame returns for a failed run.
        return 2;
    }
    // Lives until main returns, because the driver lambda below refers to it while RunGame runs.
    // When never opened, its destructor has no backend to stop.
    Isleworks::WindowDriver window;
    if (!options.headless) {
        std::string error;
        if (window.Open(error)) {
            options.windowDriver = [&window, &screenshot](double seconds) {
                return window.Run(seconds, screenshot);
            };
        } else {
            std::fprintf(stderr, "isleworks: no display (%s); running headless\n", error.c_str());
            // From here the run follows the headless rules: with no --seconds, the 0 that would
            // have meant "until closed" becomes 60 s of game time.
            options.headless = true;
        }
    }
    // Tested after the fallback above, so a missing display gives this warning just as --headless
    // does.
    if (options.headless && !screenshot.empty())
        std::fprintf(stderr, "isleworks: no frame is drawn headless; no screenshot is written\n");
    // The windowed game is heard through the sound device; a headless run stays silent.
    const Engine::ScopedAudioOutput sound(options.headless ? nullptr : Engine::AudioBackend::SdlAudioOutput::Open());
    return Isleworks::RunGame(options);
}
