#pragma once

#include "platform/engine/component.hpp"

namespace plat {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Keeps its camera's field of view at the source camera's, or at a fixed value.
class CopyCameraValues final : public plat::Component {
public:
    plat::Handle<plat::Camera> _sourceCamera;
    float _overridefocal = 0.0f;  // a field of view used instead when greater than 0

    // The copy of one frame.
    void Copy();

    static void reflect(plat::TypeBuilder<CopyCameraValues>& t);

protected:
    void awake() override;
    void late_update() override { Copy(); }

private:
    plat::Handle<plat::Camera> _camera;
};

}  // namespace zarn::tubeway2
