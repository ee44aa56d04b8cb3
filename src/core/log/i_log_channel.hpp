#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/log/log_level.hpp"

namespace zarn::common {

// A named destination of log messages with a level mask. Called from the main thread and from
// worker tasks; implementations keep no state besides the mask.
class ILogChannel {
public:
    virtual ~ILogChannel() = default;
    virtual const std::string& Name() const = 0;
    virtual LogLevel Level() const = 0;
    virtual void SetLevel(LogLevel level) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Exception(const std::exception_ptr& error) = 0;
};

}  // namespace zarn::common
