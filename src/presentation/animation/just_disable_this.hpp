#pragma once

#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// Removes its own object when the object first starts.
class JustDisableThis final : public plat::Component {
protected:
    void start() override;
};

}  // namespace zarn::tubeway2
