#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"

namespace plat::sdk {

// A component that the install-attribution SDK tells of each new conversion value, on the main
// thread, once it is registered with the SDK.
class ConversionValueReceiver : public Component {
public:
    virtual void on_conversion_value_updated(std::int32_t value) = 0;
};

}  // namespace plat::sdk
