// The main road played in this process with a back-end that draws, as the window does: every
// frame's snapshot is built, the ends of both runs and the clean-up between them included. Run
// under the sanitizers it shows that no frame draws what was let go of in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_road_script.hpp"
#include "headless_game.hpp"
#include "options.hpp"
#include "run_log.hpp"
#include "script.hpp"
#include "script_runner.hpp"
#include "support/recording_backend.hpp"
#include "support/temp_folder.hpp"

namespace zarn::testing {
namespace {

constexpr int kFps = 60;
// The road's bound in frames, as dasher gives a script.
constexpr std::int64_t kMaxFrames = std::int64_t{600} * kFps;

// The frame of the full log's first line "<frame> <fact>" after frame `after`; -1 when none.
std::int64_t FrameOf(const std::vector<std::string>& full, const std::string& fact, std::int64_t after = -1) {
    for (const std::string& line : full) {
        std::istringstream in(line);
        std::int64_t frame = -1;
        std::string rest;
        in >> frame;
        std::getline(in >> std::ws, rest);
        if (frame > after && rest == fact) return frame;
    }
    return -1;
}

bool DrawsAPerkIcon(const RecordingBackend::Frame& frame) {
    return std::any_of(frame.Sprites.begin(), frame.Sprites.end(),
                       [](const std::string& sprite) { return sprite.starts_with("IconPerk"); });
}

TEST(MainRoadDrawn, EveryFrameIsDrawnAndTheRoadHoldsAsHeadless) {
    TempFolder folder;
    app::HeadlessGame game(app::HeadlessSetup{ZARN_SOURCE_DIR "/content", folder / "data", app::kDefaultFirstScene,
                                              static_cast<std::uint32_t>(kMainRoadSeed), true, false,
                                              network::connection::NetworkStatus::NoConnection});
    auto owned = std::make_unique<RecordingBackend>();
    const RecordingBackend& backend = *owned;
    game.engine().set_render_backend(std::move(owned));
    app::ScriptRunner script(game.engine(), app::LoadScript(kMainRoadScript), kFps);
    std::unique_ptr<app::RunLog> log;
    for (std::int64_t frame = 0; frame < kMaxFrames && !script.Failed() && !script.Finished(); ++frame) {
        script.BeforeFrame(frame, game.systems());
        game.step(1.0f / kFps);
        if (game.systems() && !log) {
            log = std::make_unique<app::RunLog>(game.engine());
            log->Attach(game.systems());
            script.SetLog(log.get());
        }
        script.AfterFrame(frame);
    }
    ASSERT_TRUE(script.Finished()) << script.Failure();
    ASSERT_TRUE(log);
    log->Finish();
    EXPECT_EQ(log->CanonicalHash(), kMainRoadHash) << "drawn, the road went otherwise:\n" << log->Canonical();
    ASSERT_EQ(static_cast<std::int64_t>(backend.Frames().size()), game.engine().time().frame_count)
        << "a frame went undrawn";

    // The perk strip shows its icons up to the frame the first run's clean-up ends in (the one
    // before the log's "state Home"), which lets go of them: that frame's drawing still reads them.
    const std::int64_t cleanup = FrameOf(log->Full(), "state Cleanup");
    const std::int64_t home = FrameOf(log->Full(), "state Home", cleanup);
    ASSERT_GT(cleanup, 0);
    ASSERT_GT(home, cleanup);
    std::int64_t lastIcons = -1;
    for (const RecordingBackend::Frame& frame : backend.Frames())
        if (frame.Number <= home && DrawsAPerkIcon(frame)) lastIcons = frame.Number;
    EXPECT_GE(lastIcons, home - 1) << "the strip's icons were last drawn in frame " << lastIcons
                                   << ", before the clean-up ended in frame " << home;
}

}  // namespace
}  // namespace zarn::testing
