#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/sdk/conversion_value_receiver.hpp"

namespace zarn::userattribution {

// Beside the attribution SDK's host: registers itself with the SDK as it wakes and passes each
// conversion-value update on.
class AttributionConversionDataHandler final : public plat::sdk::ConversionValueReceiver {
public:
    using Handler = std::function<void(std::int32_t)>;

    explicit AttributionConversionDataHandler(Handler onUpdate) : _onUpdate(std::move(onUpdate)) {}

    void on_conversion_value_updated(std::int32_t value) override {
        if (_onUpdate) _onUpdate(value);
    }

protected:
    void awake() override;

private:
    Handler _onUpdate;
};

}  // namespace zarn::userattribution
