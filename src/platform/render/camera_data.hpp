#pragma once

#include <span>
#include <vector>

#include "platform/base/enum_traits.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class Camera;

// A base camera renders first; overlay cameras draw over it, in the order of the base's stack.
enum class CameraRenderType { Base, Overlay };

inline constexpr EnumEntry<CameraRenderType> kCameraRenderTypeEntries[] = {
    {CameraRenderType::Base, "Base"},
    {CameraRenderType::Overlay, "Overlay"},
};
constexpr std::span<const EnumEntry<CameraRenderType>> enum_entries(CameraRenderType) {
    return kCameraRenderTypeEntries;
}

// The render pipeline's settings of the camera on the same object: its render type and, for a
// base camera, the overlay cameras stacked over it.
class CameraData final : public Component {
public:
    CameraRenderType render_type = CameraRenderType::Base;
    std::vector<Handle<Camera>> camera_stack;

    static void reflect(TypeBuilder<CameraData>& t);
};

}  // namespace plat
