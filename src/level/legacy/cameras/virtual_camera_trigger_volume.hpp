#pragma once

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace zarn::gamecore {

// Switches the tagged virtual camera on, or off with _reset.
class VirtualCameraTriggerVolume : public Effect {
public:
    DataTag_Old _tag;
    bool _reset = false;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<VirtualCameraTriggerVolume>& t);
};

}  // namespace zarn::gamecore
