/*
 * Holds the game's logs in one static list, built whole on the first call to any accessor, which
 * registers all nine channels at once. Later calls return references into that list, which stay
 * valid until the program's static objects are destroyed.
 */
#include "core/log/logs.hpp"

#include "core/log/log_channels.hpp"
#include "platform/base/console.hpp"

namespace zarn::common {

namespace {

// The mask is 1 | 2 | 4 = 7, so Debug (8) is off unless a level override adds it.
constexpr LogLevel kStandard = LogLevel::Error | LogLevel::Warning | LogLevel::Info;

struct List {
    // Member initialisers run before this body, so the channels are already registered when the
    // console setting changes.
    List() {
        // Plain messages carry no stack trace; warnings and errors keep the console's setting.
        plat::ConsoleSink::instance().set_stack_trace(plat::LogSeverity::Log, false);
    }
    Log Default{LogChannels::Console("default", kStandard)};
    Log Bootstrap{LogChannels::Console("bootstrap", kStandard)};
    Log Game{LogChannels::Console("game", kStandard)};
    Log LevelGeneration{LogChannels::Console("level_generation", kStandard)};
    Log Localization{LogChannels::Console("localization", kStandard)};
    Log Citadel{LogChannels::Console("citadel", kStandard)};
    Log HTTP{LogChannels::Console("http", kStandard)};
    Log Network{LogChannels::Console("network", kStandard)};
    Log UserAttribution{LogChannels::Console("user-attribution", kStandard | LogLevel::Debug)};
};

const List& TheList() {
    // The language makes this initialisation run once even with several threads, but the registry
    // it fills has no lock, so the first access belongs on the main thread.
    static const List list;
    return list;
}

}  // namespace

const Log& Logs::Default() { return TheList().Default; }
const Log& Logs::Bootstrap() { return TheList().Bootstrap; }
const Log& Logs::Game() { return TheList().Game; }
const Log& Logs::LevelGeneration() { return TheList().LevelGeneration; }
const Log& Logs::Localization() { return TheList().Localization; }
const Log& Logs::Citadel() { return TheList().Citadel; }
const Log& Logs::HTTP() { return TheList().HTTP; }
const Log& Logs::Network() { return TheList().Network; }
const Log& Logs::UserAttribution() { return TheList().UserAttribution; }

}  // namespace zarn::common
