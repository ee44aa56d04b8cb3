/*
 * Turns the argument list into an Options value, or throws std::invalid_argument at the first
 * thing it cannot accept. The loop in parse_options matches each flag, pulls the value that
 * follows where the flag needs one, and hands numbers, sizes and networks to small parsers that
 * return a checked value or throw with the flag and the offending text. Rules between options wait
 * until the loop is over, so the order of the flags does not matter to them.
 */
#include "options.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/base/excerpt.hpp"

namespace zarn::app {

namespace {

// Reads the text as one whole decimal number, or returns nothing. std::from_chars skips no spaces
// and takes no plus sign, and it accepts a minus only for a signed T, so "-1" fails for an
// unsigned type.
template <class T>
std::optional<T> read_number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and a number too large for T set ec; trailing characters leave end short, so "60"
    // passes while "60x" stops after two characters and is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string quoted(std::string_view text) { return "\"" + plat::excerpt(text) + "\""; }

template <class T>
T parse_number(std::string_view flag, std::string_view text) {
    const std::optional<T> value = read_number<T>(text);
    if (!value) throw std::invalid_argument(std::string(flag) + " needs a number, not " + quoted(text));
    return *value;
}

// The whole range of T, which the message states.
template <class T>
T parse_full_range(std::string_view flag, std::string_view text) {
    const std::optional<T> value = read_number<T>(text);
    if (!value)
        throw std::invalid_argument(std::string(flag) + " needs a number from " +
                                    std::to_string(std::numeric_limits<T>::min()) + " to " +
                                    std::to_string(std::numeric_limits<T>::max()) + ", not " + quoted(text));
    return *value;
}

// Returns one of kFrameRates, so code that divides by the rate never meets zero; 50 is a valid
// number yet refused, with "30, 60, 120" in the message.
int parse_frame_rate(std::string_view text) {
    const std::optional<int> fps = read_number<int>(text);
    if (fps && std::find(std::begin(kFrameRates), std::end(kFrameRates), *fps) != std::end(kFrameRates)) return *fps;
    std::string rates;
    for (const int rate : kFrameRates) rates += (rates.empty() ? "" : ", ") + std::to_string(rate);
    throw std::invalid_argument("--fps must be one of " + rates + " (the rates the game plays alike), not " +
                                quoted(text));
}

// Splits at the first x: "800x600" gives 800 and 600. In "800x600x2" the second half is "600x2",
// which read_number refuses, and "x600" fails on its empty first half.
WindowSize parse_window_size(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) throw std::invalid_argument("--window needs a size WxH, not " + quoted(text));
    WindowSize size{parse_number<int>("--window", text.substr(0, x)),
                    parse_number<int>("--window", text.substr(x + 1))};
    // A negative number passes parse_number, so "-5x10" gets this far and is turned down by the
    // range.
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxWindowSide || size.height > kMaxWindowSide)
        throw std::invalid_argument("--window needs a size of 1 to " + std::to_string(kMaxWindowSide) +
                                    " pixels a side, not " + quoted(text));
    return size;
}

// What follows --window is its size unless it is another option.
bool is_option(std::string_view arg) { return arg.starts_with("--") || arg == "-h"; }
// Matches the exact lower-case words only. Leaving --network out keeps the option empty, which is
// a different state from none, a reported lack of connection.
zarn::network::connection::NetworkStatus parse_network(std::string_view text) {
    using zarn::network::connection::NetworkStatus;
    if (text == "none") return NetworkStatus::NoConnection;
    if (text == "wifi") return NetworkStatus::ConnectedToWIFI;
    if (text == "data") return NetworkStatus::ConnectedToData;
    throw std::invalid_argument("--network needs none, wifi or data, not \"" + std::string(text) + "\"");
}

}  // namespace

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i onto it, so the loop does not read it again as a
        // flag. It takes whatever stands there, even text starting with two dashes, so a flag must
        // call it at most once.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--frames") {
            o.frames = parse_number<std::int64_t>(arg, value());
            if (*o.frames < 0) throw std::invalid_argument("--frames must not be negative");
        } else if (arg == "--seed") {
            // The default seed 1 could also be typed by hand, so seed_given records that one was
            // asked for.
            o.seed = parse_full_range<std::uint32_t>(arg, value());
            o.seed_given = true;
        } else if (arg == "--content") {
            o.content = std::string(value());
        } else if (arg == "--data") {
            o.data = std::string(value());
        } else if (arg == "--scene") {
            o.first_scene = std::string(value());
        } else if (arg == "--script") {
            o.script = std::filesystem::path(std::string(value()));
        } else if (arg == "--event-log") {
            o.event_log = std::filesystem::path(std::string(value()));
        } else if (arg == "--fps") {
            o.fps = parse_frame_rate(value());
        } else if (arg == "--window") {
            // The size is optional: a next argument that is not an option is it, "-5x10" too.
            o.window = WindowSize{};
            // The check comes before value(), which would consume the next flag: "--window --fps
            // 30" keeps the default size and still sets the rate.
            if (i + 1 < argc && !is_option(argv[i + 1])) o.window = parse_window_size(value());
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--font") {
            o.font = std::filesystem::path(std::string(value()));
        } else if (arg == "--screenshot") {
            o.screenshot = std::filesystem::path(std::string(value()));
        } else if (arg == "--network") {
            o.network = parse_network(value());
        } else if (arg == "--ca-file") {
            o.ca_file = std::filesystem::path(std::string(value()));
        } else if (arg == "--keystore") {
            o.keystore = std::filesystem::path(std::string(value()));
            // Refused because run passes an empty path on when the option is absent, and the two
            // cases would look the same there.
            if (o.keystore->empty()) throw std::invalid_argument("--keystore needs a folder");
        } else if (arg == "--answer-consent") {
            o.answer_consent = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the help flag, so a bad argument later in the line still
            // throws.
            o.help = true;
        } else {
            throw std::invalid_argument("unknown argument " + quoted(arg));
        }
    }
    if ((o.font || o.screenshot) && !o.window)
        throw std::invalid_argument(std::string(o.font ? "--font" : "--screenshot") + " needs --window");
    // Applies with --script as well, although run later gives a script a frame limit of its own:
    // this test sees only what was typed.
    if (o.screenshot && !o.frames) throw std::invalid_argument("--screenshot needs --frames N: it shows frame N");
    return o;
}

// The defaults and limits in the text are typed by hand, so a change to Options, kMaxWindowSide or
// kFrameRates has to be repeated here. main prints it to stderr after a bad argument and to stdout
// for help.
std::string usage() {
    return "usage: dasher [--frames N] [--seed S] [--content DIR] [--data DIR] [--scene KEY] [--answer-consent]\n"
           "       dasher --window [WxH] [--font FILE] [--frames N --screenshot FILE] [--script FILE] ...\n"
           "       dasher --script FILE [--fps N] [--seed S] [--content DIR] [--data DIR] [--event-log FILE]\n"
           "       dasher --realtime [--fps N] [--frames N] ...\n"
           "  --frames N     stop after N frames (default: run until the game quits)\n"
           "  --seed S       seed of the engine's random source and of the track, 0 to 4294967295\n"
           "                 (default: the track from the millisecond of the engine's clock)\n"
           "  --content DIR  the content folder (default: content)\n"
           "  --data DIR     the persistent data folder (default: dasher-data)\n"
           "  --scene KEY    the first scene's address or GUID (default: first_scene)\n"
           "  --script FILE  play the input script (a file of at most 1 MiB) in virtual time, for at\n"
           "                 most 600 simulated seconds; exit 0 when every step held\n"
           "  --fps N        frames per simulated second: 30, 60 or 120 (default: 60)\n"
           "  --event-log FILE  write the script's run log there, frame by frame; exit 1 when it cannot\n"
           "  --window [WxH]  draw the game in a window (default 450x1000, at most 8192 a side) and play\n"
           "                 it in real time: the mouse touches, arrows or WASD swipe, Space taps; a\n"
           "                 script plays there too\n"
           "  --realtime     headless on the real clock, --fps frames a second, so that --frames N lasts\n"
           "                 N/fps seconds as it does in a window (for runs against real servers)\n"
           "  --font FILE    with --window: draw every text in this font file\n"
           "  --screenshot FILE  with --window and --frames N: write the last frame to FILE as a BMP\n"
           "  --network none|wifi|data  the network the device reports at start (default: none reported,\n"
           "                 the ping alone decides)\n"
           "  --ca-file FILE  trust only the certificates of this PEM file for HTTPS (default: the system's)\n"
           "  --keystore DIR  the folder of the key that protects stored secrets, kept apart from the data\n"
           "                 folder (default: the data folder's name followed by -keys, beside it)\n"
           "  --answer-consent  answer each consent screen of start-up as it shows, as a player would:\n"
           "                 age 30, confirm, confirm the notice, OK (a tool of the runner, like a script)\n";
}

}  // namespace zarn::app
