#pragma once

#include <string>

#include "platform/engine/component.hpp"

namespace plat::sdk {

// What the install-attribution SDK is started with.
struct AttributionSdkSettings {
    std::string api_key;
    std::string api_secret;
    bool logging = false;
    int session_timeout_seconds = 60;

    friend bool operator==(const AttributionSdkSettings&, const AttributionSdkSettings&) = default;
};

// The install-attribution SDK's component on its scene object: set it up while the object is
// inactive; the SDK starts, once, when the object first becomes active in the hierarchy.
class AttributionSdkHost final : public Component {
public:
    AttributionSdkSettings settings;

    // Whether this host has started the SDK.
    bool started() const noexcept { return started_; }

protected:
    void awake() override;

private:
    bool started_ = false;
};

}  // namespace plat::sdk
