#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "core/log/i_log_channel.hpp"
#include "platform/base/format.hpp"

namespace zarn::common {

// The front every component logs through: a cheap value sharing one channel.
class Log {
public:
    // Throws ArgumentNullException without a channel.
    explicit Log(std::shared_ptr<ILogChannel> channel);

    // The log that drops everything, for components given none.
    static const Log& Null();

    ILogChannel& Channel() const { return *_channel; }
    const std::shared_ptr<ILogChannel>& ChannelPtr() const { return _channel; }

    void Info(std::string_view message) const { _channel->Info(message); }
    void Warning(std::string_view message) const { _channel->Warning(message); }
    void Error(std::string_view message) const { _channel->Error(message); }
    void Exception(const std::exception_ptr& error) const { _channel->Exception(error); }

    // Composite formatting ("{0}") with the invariant culture; formatted even when dropped.
    template <class... A>
    void InfoFormat(std::string_view format, const A&... args) const {
        _channel->Info(plat::format(format, args...));
    }
    template <class... A>
    void WarningFormat(std::string_view format, const A&... args) const {
        _channel->Warning(plat::format(format, args...));
    }
    template <class... A>
    void ErrorFormat(std::string_view format, const A&... args) const {
        _channel->Error(plat::format(format, args...));
    }

private:
    std::shared_ptr<ILogChannel> _channel;
};

}  // namespace zarn::common
