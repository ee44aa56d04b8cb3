#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/log/i_log_channel.hpp"
#include "core/log/log_level.hpp"

namespace zarn::common {

// The registry of named channels. The first registration of a name records the channel and
// applies the level override of the channel settings, which are read once, at the first
// registration. Filled on the main thread during start-up.
class LogChannels {
public:
    // The given channel; unregistered and without override when its name is taken already.
    static std::shared_ptr<ILogChannel> Register(std::shared_ptr<ILogChannel> channel);
    // The registered channel of that name (the level is then ignored), or a new console channel.
    static std::shared_ptr<ILogChannel> Console(std::string_view name, LogLevel level);
    // The level a channel was registered with, before any override.
    static bool TryGetRegisteredLevel(std::string_view name, LogLevel& level);
    // Forgets every channel and the settings (tests).
    static void Reset();
};

}  // namespace zarn::common
