/*
 * A channel that discards its input, so a Log can hold a real object and call it without a null
 * test.
 */
#pragma once

#include "core/log/i_log_channel.hpp"

namespace zarn::common {

// Drops everything; its level is always None.
class LogChannelNull final : public ILogChannel {
public:
    const std::string& Name() const override;
    LogLevel Level() const override { return LogLevel::None; }
    // Ignored, so a level override cannot switch output on.
    void SetLevel(LogLevel) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Exception(const std::exception_ptr&) override {}
};

}  // namespace zarn::common
