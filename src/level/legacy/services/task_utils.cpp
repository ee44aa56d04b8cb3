/*
 * Builds the shared "Task" log once, on first use, with a console channel at Error level.
 */
#include "level/legacy/services/task_utils.hpp"

#include <memory>

#include "core/log/log_channel_console.hpp"

namespace zarn::gamecore {

const common::Log& TaskUtils::Log() {
    static const common::Log log(std::make_shared<common::LogChannelConsole>("Task", common::LogLevel::Error));
    return log;
}

}  // namespace zarn::gamecore
