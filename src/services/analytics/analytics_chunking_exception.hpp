#pragma once

#include <string>
#include <string_view>

#include "platform/base/errors.hpp"

namespace zarn::analytics {

// The failure of the chunk store and of the event log.
class AnalyticsChunkingException : public plat::Exception {
public:
    explicit AnalyticsChunkingException(std::string message = "Exception in analytics chunking subsystem.")
        : plat::Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "zarn::analytics::AnalyticsChunkingException"; }
};

}  // namespace zarn::analytics
