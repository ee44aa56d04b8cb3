#pragma once

#include <cstdint>

#include "platform/base/color.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class RenderModule;

// A directional light shining along its object's forward axis.
class Light final : public Component {
public:
    Light() = default;
    ~Light() override;

    float intensity = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::uint32_t culling_mask = 0xFFFFFFFFu;

    Vec3 forward() const;
    // Turns the object to face along the direction, normalised. A zero (or not finite) vector
    // has no direction: the light keeps the one it has.
    void set_forward(const Vec3& direction);

    static void reflect(TypeBuilder<Light>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    RenderModule* module_ = nullptr;
};

}  // namespace plat
