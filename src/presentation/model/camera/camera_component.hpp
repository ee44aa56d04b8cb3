#pragma once

#include <cstdint>

#include "core/tags/data_tag.hpp"
#include "level/model/conversion/mono_provider.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
class Camera;
class CameraData;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// A render camera of the game, made from its object by conversion; the one tagged
// DataTags.Camera.Main is the main view.
struct CameraComponent {
    plat::Handle<plat::Camera> Camera;
    plat::Handle<plat::CameraData> CameraData;  // its render type and camera stack
    std::int32_t Priority = 0;                  // stacking order, lowest first
    common::DataTag Tag{};

    static void reflect(plat::TypeBuilder<CameraComponent>& t);
};

class CameraComponentMonoProvider final : public MonoProvider<CameraComponent> {};

}  // namespace zarn::tubeway2
