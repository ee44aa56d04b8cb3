#pragma once

#include "level/legacy/behaviours/behaviour_update.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Drives the behaviour-set scheduler from the engine's callbacks: each frame it silences the
// actor of _overrideTag from _overrideFrame on (None silences nothing) and runs the per-frame
// phase; each physics step the fixed phase (the fixed step times the time scale); after the
// frame's updates the late phase, which ends the frame's overrides.
class ControllerOwner : public plat::Component {
public:
    BehaviourUpdateFrame _overrideFrame = BehaviourUpdateFrame::None;
    DataTag_Old _overrideTag;

    static void reflect(plat::TypeBuilder<ControllerOwner>& t);

protected:
    void update() override;
    void fixed_update() override;
    void late_update() override;
};

}  // namespace zarn::gamecore
