// dasher: the game, headless. It boots the first scene of the content folder, whose entry
// component runs start-up and hands the game systems to the frame runner, then runs frames in
// virtual time, 60 per second unless told; with a script, it plays the script's input. With
// --window it draws the frames in a window and plays them in real time.
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "backend/model/http/http_proxy_support.hpp"
#include "bootstrap/entrypoint.hpp"
#include "core/log/logs.hpp"
#include "headless_game.hpp"
#include "options.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "run_log.hpp"
#include "script.hpp"
#include "script_runner.hpp"
#include "window_front_end.hpp"

namespace {

// A script's run ends at the latest after this much simulated time.
constexpr std::int64_t kScriptSeconds = 600;

// The exit code of a window that could not open (make run plays headless then).
constexpr int kNoWindow = 3;

void WriteLog(const std::filesystem::path& file, const zarn::app::RunLog& log) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : log.Full()) out << line << '\n';
    out << "-- canonical\n" << log.Canonical();
    if (!out) std::fprintf(stderr, "dasher: could not write the event log %s\n", file.string().c_str());
}

void PrintSummary(const zarn::app::ScriptRunner& script, const zarn::app::RunLog* log,
                  const std::filesystem::path& profile) {
    std::string states;
    for (const zarn::tubeway2::GameState s : script.States())
        states += (states.empty() ? "" : " > ") + std::string(plat::enum_name(s));
    std::puts(plat::format("dasher: the script held\n  states: {0}", states).c_str());
    if (log) {
        std::istringstream lines(log->Canonical());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("run ended") || line.starts_with("profile")) std::printf("  %s\n", line.c_str());
    }
    std::puts(
        plat::format("  profile written to {0}\n  log hash {1}", profile.string(), log ? log->CanonicalHash() : "-")
            .c_str());
}

int run(const zarn::app::Options& options) {
    using namespace zarn::tubeway2;
    std::unique_ptr<zarn::app::WindowFrontEnd> window;
    if (options.window) {
        try {
            window = std::make_unique<zarn::app::WindowFrontEnd>(*options.window, options.font, options.fps);
        } catch (const plat::sdl2::WindowError& e) {
            std::fprintf(stderr, "dasher: no window: %s\n", e.what());
            return kNoWindow;
        }
    }
    if (options.ca_file) zarn::http::HttpProxySupport::SetTrustAnchors(*options.ca_file);
    std::unique_ptr<zarn::app::HeadlessGame> game;
    try {
        game = std::make_unique<zarn::app::HeadlessGame>(
            zarn::app::HeadlessSetup{options.content, options.data, options.first_scene, options.seed,
                                     options.seed_given, window != nullptr, options.network});
    } catch (const std::runtime_error& e) {
        zarn::common::Logs::Default().Error(e.what());
        return 1;
    }
    plat::Engine& engine = game->engine();
    if (window) window->Attach(engine);
    const std::shared_ptr<GameSystems>& systems = game->systems();
    const float dt = 1.0f / static_cast<float>(options.fps);
    std::unique_ptr<zarn::app::ScriptRunner> script;
    std::unique_ptr<zarn::app::RunLog> log;
    if (options.script)
        script = std::make_unique<zarn::app::ScriptRunner>(engine, zarn::app::LoadScript(*options.script), options.fps);
    std::optional<std::int64_t> frames = options.frames;
    if (script && !frames) frames = kScriptSeconds * options.fps;
    for (std::int64_t frame = 0; !frames || frame < *frames; ++frame) {
        if (script) script->BeforeFrame(frame, systems);
        if (window)
            window->BeforeFrame(options.screenshot && frames && frame + 1 == *frames ? options.screenshot
                                                                                     : std::nullopt);
        game->step(dt);
        if (window) window->AfterFrame();
        if (engine.application().quit_requested()) break;
        const Entrypoint* e = game->entry();
        if (e && e->State() == EntryPointState::Error) return 1;
        // Nobody plays a headless run: a switch that failed would leave it idling to the end.
        if (systems && systems->LastFailedSwitch()) {
            const GameSystems::FailedSwitch& failed = *systems->LastFailedSwitch();
            std::fputs(
                plat::format("dasher: {0} frames, switching to state {1} failed: {2}: {3}\n", engine.time().frame_count,
                             failed.State, plat::type_name_of(failed.Failure), plat::message_of(failed.Failure))
                    .c_str(),
                stderr);
            if (script)
                std::fputs(plat::format("dasher: the script stopped at: {0}\n", script->Failure()).c_str(), stderr);
            return 1;
        }
        if (script) {
            if (systems && !log) {
                log = std::make_unique<zarn::app::RunLog>(engine);
                log->Attach(systems);
                script->SetLog(log.get());
            }
            script->AfterFrame(frame);
            if (script->Failed()) break;
            if (script->Finished()) break;
        }
    }
    if (log) log->Finish();
    if (log && options.event_log) WriteLog(*options.event_log, *log);
    if (window && options.screenshot && !window->ScreenshotWritten()) {
        std::fprintf(stderr, "dasher: no screenshot: the game ended after %lld frames\n",
                     static_cast<long long>(engine.time().frame_count));
        return 1;
    }
    if (script && !script->Finished()) {
        std::fputs(plat::format("dasher: {0} frames, the script failed: {1}\n  log hash {2}\n",
                                engine.time().frame_count, script->Failure(), log ? log->CanonicalHash() : "-")
                       .c_str(),
                   stderr);
        return 1;
    }
    if (script) {
        PrintSummary(*script, log.get(), options.data / "profile");
        return 0;
    }
    const Entrypoint* e = game->entry();
    std::puts(plat::format("dasher: {0} frames, start-up {1}, state {2}", engine.time().frame_count,
                           e ? e->State() : EntryPointState::None,
                           systems ? systems->States().Current() : GameState::None)
                  .c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const zarn::app::Options options = zarn::app::parse_options(argc, argv);
        if (options.help) {
            std::fputs(zarn::app::usage().c_str(), stdout);
            return 0;
        }
        return run(options);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "dasher: %s\n%s", e.what(), zarn::app::usage().c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dasher: %s: %s\n", plat::type_name_of(e).c_str(), e.what());
        return 1;
    }
}
