#pragma once

namespace plat {
class SceneObject;
}

namespace zarn::gamecore {

// An owner of pooled copies, told when one of its copies goes back to the pool through
// someone else.
class IReferencePoolObjects {
public:
    virtual void OnInstanceDespawn(plat::SceneObject& instance) = 0;

protected:
    ~IReferencePoolObjects() = default;
};

}  // namespace zarn::gamecore
