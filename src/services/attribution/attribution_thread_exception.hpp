#pragma once

#include <string_view>

#include "platform/base/errors.hpp"

namespace zarn::userattribution {

// An operation that may only run on the thread that started the attribution SDK was called on
// another one.
class AttributionThreadException final : public plat::Exception {
public:
    AttributionThreadException() : plat::Exception("API called on a different thread. This is not supported.") {}
    std::string_view type_name() const noexcept override { return "zarn::userattribution::AttributionThreadException"; }
};

}  // namespace zarn::userattribution
