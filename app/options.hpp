#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "backend/model/network/network_status.hpp"

namespace zarn::app {

// The scene the game boots from unless told otherwise; the content check loads it too.
inline constexpr const char* kDefaultFirstScene = "first_scene";

// The frame rates the game plays alike: the main road's rate test plays each of them.
inline constexpr int kFrameRates[] = {30, 60, 120};

// A window's size in pixels, at most kMaxWindowSide on either side.
inline constexpr int kMaxWindowSide = 8192;
struct WindowSize {
    int width = 450, height = 1000;  // a phone held upright
};

// The command line of the dasher executable.
struct Options {
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::uint32_t seed = 1;
    bool seed_given = false;
    std::filesystem::path content = "content";
    std::filesystem::path data = "dasher-data";
    std::string first_scene = kDefaultFirstScene;
    std::optional<std::filesystem::path> script;      // an input script to play in virtual time
    int fps = 60;                                     // frames per simulated second, one of kFrameRates
    std::optional<std::filesystem::path> event_log;   // where a script's run log goes
    std::optional<WindowSize> window;                 // draw in a window, in real time
    bool realtime = false;                            // headless on the real clock, paced at fps
    std::optional<std::filesystem::path> font;        // the window's one font for every text
    std::optional<std::filesystem::path> screenshot;  // the window's last frame as a BMP
    // What the device's network helper reports first; none: nothing (the ping alone decides).
    std::optional<zarn::network::connection::NetworkStatus> network;
    std::optional<std::filesystem::path> ca_file;   // the only trust anchors of HTTPS requests
    std::optional<std::filesystem::path> keystore;  // the key store's folder; none: "<data>-keys"
    bool answer_consent = false;                    // the runner answers the consent screens
    bool help = false;
};

// Throws std::invalid_argument with a message naming the bad argument.
Options parse_options(int argc, char** argv);
std::string usage();

}  // namespace zarn::app
