// dasher: the game, headless. It boots the first scene of the content folder, whose entry
// component runs start-up and hands the game systems to the frame runner, then runs frames in
// virtual time, 60 per second unless told; with a script, it plays the script's input. With
// --window it draws the frames in a window and plays them in real time; --realtime plays them in
// real time headless, paced at --fps.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/model/http/http_proxy_support.hpp"
#include "bootstrap/entrypoint.hpp"
#include "consent_answerer.hpp"
#include "core/log/logs.hpp"
#include "file_write_watch.hpp"
#include "headless_game.hpp"
#include "options.hpp"
#include "output_file.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/frontend/sdl2/frame_pacer.hpp"
#include "run_log.hpp"
#include "script.hpp"
#include "script_runner.hpp"
#include "window_front_end.hpp"

namespace {

// The exit code of a window that could not open (make run plays headless then).
constexpr int kNoWindow = 3;

void WriteLog(zarn::app::OutputFile& file, const zarn::app::RunLog& log) {
    for (const std::string& line : log.Full()) {
        file.Write(line);
        file.Write("\n");
    }
    file.Write("-- canonical\n");
    file.Write(log.Canonical());
    file.Close();
}

void PrintSummary(const zarn::app::ScriptRunner& script, const zarn::app::RunLog* log,
                  const zarn::app::FileWriteWatch& profile) {
    std::string states;
    for (const zarn::tubeway2::GameState s : script.States())
        states += (states.empty() ? "" : " > ") + std::string(plat::enum_name(s));
    std::puts(plat::format("dasher: the script held\n  states: {0}", states).c_str());
    if (log) {
        std::istringstream lines(log->Canonical());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("run ended") || line.starts_with("profile")) std::printf("  %s\n", line.c_str());
    }
    // A profile kept in memory only (one that could not be set aside) or in a folder that takes
    // no writes never reaches the file: the log has the game's reason.
    const std::string where = profile.Written() ? "profile written to " + profile.Path().string()
                                                : "profile not written to " + profile.Path().string() +
                                                      ": it was kept in memory only (the log says why)";
    std::puts(plat::format("  {0}\n  log hash {1}", where, log ? log->CanonicalHash() : "-").c_str());
}

// Every quit handler runs (the analytics log takes what it holds back), as when a player leaves
// the game.
void QuitNormally(plat::Engine& engine, zarn::app::HeadlessGame& game, float dt) {
    if (engine.application().quit_requested()) return;
    engine.application().quit();
    game.step(dt);
}

// The script has been read by now and the event log opens first: neither sets up a game or
// makes a data folder when it fails.
int run(const zarn::app::Options& options, std::vector<zarn::app::ScriptStep> steps) {
    using namespace zarn::tubeway2;
    std::unique_ptr<zarn::app::OutputFile> eventLog;
    if (options.script && options.event_log) {
        try {
            eventLog = std::make_unique<zarn::app::OutputFile>("the event log", *options.event_log);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "dasher: %s\n", e.what());
            return 1;
        }
    }
    std::unique_ptr<zarn::app::WindowFrontEnd> window;
    if (options.window) {
        try {
            window = std::make_unique<zarn::app::WindowFrontEnd>(*options.window, options.font, options.fps);
        } catch (const plat::sdl2::WindowError& e) {
            std::fprintf(stderr, "dasher: no window: %s\n", e.what());
            return kNoWindow;
        }
    }
    const zarn::app::FileWriteWatch profile(options.data / "profile");
    if (options.ca_file) zarn::http::HttpProxySupport::SetTrustAnchors(*options.ca_file);
    std::unique_ptr<zarn::app::HeadlessGame> game;
    try {
        game = std::make_unique<zarn::app::HeadlessGame>(
            zarn::app::HeadlessSetup{options.content, options.data, options.first_scene, options.seed,
                                     options.seed_given, window != nullptr || options.realtime, options.network,
                                     options.keystore.value_or(std::filesystem::path())});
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
    if (options.script) script = std::make_unique<zarn::app::ScriptRunner>(engine, std::move(steps), options.fps);
    std::unique_ptr<zarn::app::ConsentAnswerer> answerer;
    if (options.answer_consent) answerer = std::make_unique<zarn::app::ConsentAnswerer>(engine);
    std::optional<std::int64_t> frames = options.frames;
    // A window paces its own frames.
    std::optional<plat::sdl2::FramePacer> pacer;
    if (options.realtime && !window) pacer.emplace(options.fps);
    if (script && !frames) frames = zarn::app::kScriptSeconds * options.fps;
    // A run that fails stops its frames but still quits normally, so nothing held is lost.
    bool stoppedByFailure = false;
    for (std::int64_t frame = 0; !frames || frame < *frames; ++frame) {
        if (answerer) answerer->BeforeFrame();
        if (script) script->BeforeFrame(frame, systems);
        if (window)
            window->BeforeFrame(options.screenshot && frames && frame + 1 == *frames ? options.screenshot
                                                                                     : std::nullopt);
        game->step(dt);
        if (window) window->AfterFrame();
        if (pacer) pacer->wait();
        if (engine.application().quit_requested()) break;
        const Entrypoint* e = game->entry();
        if (e && e->State() == EntryPointState::Error) {
            stoppedByFailure = true;
            break;
        }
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
            stoppedByFailure = true;
            break;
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
    if (stoppedByFailure) {
        QuitNormally(engine, *game, dt);
        return 1;
    }
    if (log) log->Finish();
    bool logWritten = true;
    if (log && eventLog) {
        try {
            WriteLog(*eventLog, *log);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "dasher: %s\n", e.what());
            logWritten = false;
        }
    }
    // After the run's log is written.
    QuitNormally(engine, *game, dt);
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
    if (!logWritten) return 1;
    if (script) {
        PrintSummary(*script, log.get(), profile);
        return 0;
    }
    const Entrypoint* e = game->entry();
    const std::string summary =
        plat::format("dasher: {0} frames, start-up {1}, state {2}", engine.time().frame_count,
                     e ? e->State() : EntryPointState::None, systems ? systems->States().Current() : GameState::None);
    // A start-up still waiting (for the consent answers, say) ends with the engine and reports
    // that; the summary comes after it, as the run's last line.
    game.reset();
    std::puts(summary.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zarn::app::Options options;
    try {
        options = zarn::app::parse_options(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "dasher: %s\n%s", e.what(), zarn::app::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(zarn::app::usage().c_str(), stdout);
        return 0;
    }
    std::vector<zarn::app::ScriptStep> steps;
    try {
        if (options.script) steps = zarn::app::LoadScript(*options.script);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "dasher: %s\n", e.what());
        return 2;
    }
    try {
        return run(options, std::move(steps));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dasher: %s: %s\n", plat::type_name_of(e).c_str(), e.what());
        return 1;
    }
}
