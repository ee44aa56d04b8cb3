#pragma once

#include <string_view>

#include "core/log/log.hpp"

namespace zarn::analytics {

// What every analytics class shares: its log channel and the names of the log's folders.
struct AnalyticsConstants {
    // The "analytics" channel with errors, warnings and infos (level mask 7).
    static const common::Log& Logger();

    static constexpr std::string_view EncryptionPath = "enc";
    static constexpr std::string_view NonEncryptionPath = "raw";
};

}  // namespace zarn::analytics
