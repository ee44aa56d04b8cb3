/*
 * Keeps one process-wide table from channel name to channel, plus the level settings applied to
 * new entries. Console looks a name up and, when it is free, builds a channel and hands it to
 * Register, which records it and applies any override. Nothing here locks, so calls must not
 * overlap.
 */
#include "core/log/log_channels.hpp"

#include <map>

#include "core/log/log_channel_console.hpp"
#include "core/log/log_channel_settings.hpp"
#include "core/settings/settings.hpp"

namespace zarn::common {

namespace {

struct RegisteredChannel {
    std::shared_ptr<ILogChannel> Channel;
    LogLevel Level;
};

struct Registry {
    // The transparent comparison lets a string_view be looked up without building a std::string.
    std::map<std::string, RegisteredChannel, std::less<>> channels;
    std::shared_ptr<LogChannelSettings> settings;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::shared_ptr<ILogChannel> LogChannels::Register(std::shared_ptr<ILogChannel> channel) {
    Registry& r = TheRegistry();
    if (r.channels.find(channel->Name()) != r.channels.end()) return channel;
    // The level is copied before the override: "http" registered with 7 and overridden to 15 still
    // reports 7 from TryGetRegisteredLevel.
    r.channels.emplace(channel->Name(), RegisteredChannel{channel, channel->Level()});
    if (!r.settings) r.settings = Settings::Fetch<LogChannelSettings>();
    LogLevel level;
    if (r.settings->TryGetLevel(channel->Name(), level)) channel->SetLevel(level);
    return channel;
}

std::shared_ptr<ILogChannel> LogChannels::Console(std::string_view name, LogLevel level) {
    Registry& r = TheRegistry();
    if (auto it = r.channels.find(name); it != r.channels.end()) return it->second.Channel;
    return Register(std::make_shared<LogChannelConsole>(std::string(name), level));
}

bool LogChannels::TryGetRegisteredLevel(std::string_view name, LogLevel& level) {
    Registry& r = TheRegistry();
    auto it = r.channels.find(name);
    if (it == r.channels.end()) return false;
    level = it->second.Level;
    return true;
}

void LogChannels::Reset() {
    Registry& r = TheRegistry();
    // Logs that share a dropped channel keep it alive and go on using it.
    r.channels.clear();
    r.settings.reset();
}

}  // namespace zarn::common
