// The window front-end on a virtual X server of the test's own (xvfb-run): dasher plays the main
// road in the window and writes screenshots that show the world and the HUD.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "app/main_road_support.hpp"
#include "platform/frontend/sdl2/sdl2_render_backend.hpp"
#include "support/temp_folder.hpp"

namespace zarn::testing {
namespace {

constexpr int kWidth = 450, kHeight = 1000;
// A server of its own on a free display, deep enough for true colours; SDL's software renderer,
// the one every machine has.
constexpr const char* kXvfb = "env SDL_RENDER_DRIVER=software LSAN_OPTIONS=suppressions=" ZARN_SOURCE_DIR
                              "/tests/app/window_test.lsan.supp xvfb-run -a -s '-screen 0 1024x1100x24'";

// The first frame of the log's line that starts with text after frame `after`; -1 when none.
std::int64_t FrameOf(const std::string& log, const std::string& text, std::int64_t after = 0) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        if (space == std::string::npos || line.compare(space + 1, text.size(), text) != 0) continue;
        const std::int64_t frame = std::atoll(line.substr(0, space).c_str());
        if (frame > after) return frame;
    }
    return -1;
}

struct Screenshot {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    std::int64_t boxes = 0, texts = 0;

    // The share of pixels in rows [top, bottom) of the window unlike those of other, or (other
    // null) unlike the clear colour.
    double Differing(double top, double bottom, const Screenshot* other = nullptr) const {
        const int from = static_cast<int>(top * kHeight), to = static_cast<int>(bottom * kHeight);
        std::int64_t differ = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t p = Pixel(x, y);
                differ += other ? p != other->Pixel(x, y)
                                : (p & 0xFFFFFFu) !=
                                      (std::uint32_t(plat::sdl2::kClearColour[0]) << 16 |
                                       std::uint32_t(plat::sdl2::kClearColour[1]) << 8 | plat::sdl2::kClearColour[2]);
            }
        return static_cast<double>(differ) / static_cast<double>((to - from) * kWidth);
    }
    // A quad of the UI's plain colour, the colour of its boxes.
    bool White(int x, int y) const { return Pixel(x, y) == 0xFFFFFFu; }
    std::uint32_t Pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
};

// Plays the road in the window to frame `frames` and loads that frame's screenshot.
Screenshot PlayInWindow(const TempFolder& folder, std::int64_t frames, const std::string& name) {
    std::filesystem::remove_all(folder / "window-data");
    const std::filesystem::path bmp = folder / name;
    const DasherResult r = RunDasher(
        std::string("--window --script ") + kMainRoadScript + " --seed " + std::to_string(kMainRoadSeed) +
            " --network none --content " ZARN_SOURCE_DIR "/content --data " + (folder / "window-data").string() +
            " --frames " + std::to_string(frames) + " --screenshot " + bmp.string(),
        kXvfb);
    Screenshot shot;
    std::smatch m;
    const std::regex line(
        "screenshot .* of frame (\\d+): (\\d+) world boxes \\(\\d+ faces drawn\\), \\d+ quads, (\\d+) texts");
    EXPECT_TRUE(std::regex_search(r.output, m, line)) << r.output;
    if (m.empty()) return shot;
    EXPECT_EQ(std::stoll(m[1]), frames);
    shot.boxes = std::stoll(m[2]);
    shot.texts = std::stoll(m[3]);
    SDL_Surface* loaded = SDL_LoadBMP(bmp.string().c_str());
    EXPECT_NE(loaded, nullptr) << SDL_GetError();
    if (!loaded) return shot;
    shot.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    return shot;
}

// The run log of the road played headless: the window plays the same frames.
std::string HeadlessRoadLog(const TempFolder& folder) {
    const DasherResult road = PlayMainRoad(folder.path(), 60);
    EXPECT_EQ(road.exit_code, 0) << road.output;
    return ReadFile(folder / "road.log");
}

TEST(Window, PlaysTheMainRoadAndShowsTheWorldAndTheHud) {
    TempFolder folder;
    const std::string log = HeadlessRoadLog(folder);
    const std::int64_t run = FrameOf(log, "state Run");
    const std::int64_t lane = FrameOf(log, "gesture Left", run);
    ASSERT_GT(run, 0) << log;
    ASSERT_GT(lane, run) << log;

    const Screenshot inRun = PlayInWindow(folder, run + 300, "run.bmp");
    ASSERT_TRUE(inRun.surface);
    EXPECT_EQ(inRun.surface->w, kWidth);
    EXPECT_EQ(inRun.surface->h, kHeight);
    EXPECT_GE(inRun.boxes, 1);
    // The world fills the window's middle; the HUD sits in its top eighth, over the sky.
    EXPECT_GE(inRun.Differing(0.35, 0.85), 0.05) << "the world area is the clear colour";
    EXPECT_GE(inRun.texts, 1) << "the HUD's texts";
    EXPECT_GE(inRun.Differing(0.0, 0.125), 0.05) << "the HUD area is the clear colour";

    // Half a second after the script's first lane change.
    const Screenshot changed = PlayInWindow(folder, lane + 30, "lane.bmp");
    ASSERT_TRUE(changed.surface);
    EXPECT_GE(changed.Differing(0.35, 0.85, &inRun), 0.05) << "the world area did not change";
}

// The home screen's buttons, icons and portrait, white boxes at home, are gone once the run is
// under way: none is drawn over the running game or the run screen.
TEST(Window, TheHomeScreenIsNotDrawnDuringTheRun) {
    TempFolder folder;
    const std::string log = HeadlessRoadLog(folder);
    const std::int64_t intro = FrameOf(log, "state HomeToRun");
    const std::int64_t run = FrameOf(log, "state Run");
    ASSERT_GT(intro, 10) << log;
    ASSERT_GT(run, intro) << log;

    const Screenshot home = PlayInWindow(folder, intro - 5, "home.bmp");
    const Screenshot inRun = PlayInWindow(folder, run + 60, "run-start.bmp");
    ASSERT_TRUE(home.surface && inRun.surface);
    std::int64_t white = 0, stillWhite = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (home.White(x, y)) {
                ++white;
                stillWhite += inRun.White(x, y);
            }
    ASSERT_GE(white, std::int64_t{kWidth} * kHeight / 50) << "no boxes of the home screen at home";
    EXPECT_LT(stillWhite, white / 5) << stillWhite << " of the " << white
                                     << " pixels of the home screen's boxes are still white in the run";
}

}  // namespace
}  // namespace zarn::testing
