/*
 * Thrown by AdManager operations that need a provider when they are called before Initialize has
 * succeeded.
 */
#pragma once

#include <string_view>

#include "platform/base/errors.hpp"

namespace zarn::ads {

class AdManagerNotInitialized : public plat::Exception {
public:
    AdManagerNotInitialized() : plat::Exception("AdManager is not initialized.") {}
    std::string_view type_name() const noexcept override { return "zarn::ads::AdManagerNotInitialized"; }
};

}  // namespace zarn::ads
