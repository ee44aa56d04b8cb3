#pragma once

#include <string>

#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class VirtualCamera;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::gamecore {

// A virtual camera under a tag.
struct VirtualCameraData {
    std::string Name;
    plat::Handle<plat::VirtualCamera> VC;
    DataTag_Old Tag;

    static void reflect(plat::TypeBuilder<VirtualCameraData>& t);
};

}  // namespace zarn::gamecore
