#pragma once

#include "platform/base/errors.hpp"

namespace zarn::runner {

// Authored level design that cannot be spawned as it stands (a selector whose candidates all
// weigh nothing, a random child without children, a theme chain that loops). The message names
// the object. The generator logs it and keeps the chunk placed.
class LevelDesignException : public plat::InvalidOperationException {
public:
    using plat::InvalidOperationException::InvalidOperationException;
    std::string_view type_name() const noexcept override { return "zarn::runner::LevelDesignException"; }
};

}  // namespace zarn::runner
