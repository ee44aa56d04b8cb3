#pragma once

#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace plat {
class Camera;
class RenderModule;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Widens what every camera culls: before each camera renders, its culling volume becomes its
// perspective with the field of view grown by _extraCullHeight (a share of it) and its own
// aspect, so the volume widens sideways too. The handler stays while the component is merely
// disabled and goes with the component.
class CameraCullRewrite final : public plat::Component {
public:
    float _extraCullHeight = 0.0f;

    // The culling matrix it gives the camera.
    plat::Mat4 CullingMatrixFor(const plat::Camera& camera) const;

    static void reflect(plat::TypeBuilder<CameraCullRewrite>& t);

protected:
    void start() override;
    void on_destroy() override;

private:
    plat::RenderModule* _render = nullptr;
    std::optional<plat::ListenerId> _handler;
};

}  // namespace zarn::tubeway2
