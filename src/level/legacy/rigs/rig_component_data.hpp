#pragma once

#include "level/legacy/data/base_data.hpp"
#include "level/legacy/rigs/rig_component.hpp"
#include "platform/engine/object.hpp"

namespace zarn::gamecore {

// The rig of an actor. Its tear-down destroys the rig's object while the rig exists.
class RigComponentData : public BaseDataOf<plat::Handle<RigComponent>> {
public:
    void TearDown() override;
};

}  // namespace zarn::gamecore
