/*
 * Builds logs around a channel that must not be null.
 */
#include "core/log/log.hpp"

#include "core/log/log_channel_null.hpp"
#include "platform/base/errors.hpp"

namespace zarn::common {

Log::Log(std::shared_ptr<ILogChannel> channel) : _channel(std::move(channel)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_channel) throw plat::ArgumentNullException("channel");
}

const Log& Log::Null() {
    static const Log log(std::make_shared<LogChannelNull>());
    return log;
}

}  // namespace zarn::common
