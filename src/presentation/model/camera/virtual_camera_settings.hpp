#pragma once

#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/camera/tubeway_follow_camera.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A virtual camera of the rig as the camera manager registers it: the tag that switches it,
// and its camera and follow stage (authored from the object itself).
class VirtualCameraSettings final : public plat::Component {
public:
    plat::Handle<plat::VirtualCamera> VirtualCamera;
    plat::Handle<TubewayFollowCamera> FollowComponent;
    common::DataTag Tag{};

    // Content rule: a camera without its virtual camera or follow component is reported (the
    // camera manager would skip its follow update).
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
    static void reflect(plat::TypeBuilder<VirtualCameraSettings>& t);
};

}  // namespace zarn::tubeway2
