#pragma once

#include <memory>

#include "ui/model/events/context.hpp"

namespace zarn::tubeway2 {

// A screen that takes the context of its screen events, of close events as well as open ones;
// it ignores contexts of types it does not know.
class IContextedScreen {
public:
    virtual ~IContextedScreen() = default;
    virtual void ApplyContext(const std::shared_ptr<Context>& context) = 0;
};

}  // namespace zarn::tubeway2
