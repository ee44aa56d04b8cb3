#pragma once

#include <vector>

#include "level/legacy/pool/singleton.hpp"
#include "platform/engine/component.hpp"

namespace zarn::runner {

// The authoring marker of affectors; no operations.
class IPreviewAffector {
protected:
    ~IPreviewAffector() = default;
};

// A scene component that changes its own level object: set up when created, placed when
// enabled (spawned from a pool), cleaned up when disabled. The per-frame and per-physics-step
// hooks are for a driver that walks the controller's set; the library calls neither.
class Affector : public plat::Component, public IPreviewAffector {
public:
    virtual void Initialize() {}
    virtual void Spawn() {}
    virtual void Despawn() {}
    virtual void UpdateAffector() = 0;
    virtual void FixedStepAffector() {}

protected:
    void awake() override { Initialize(); }
    void on_enable() override;
    void on_disable() override;
};

// The enabled affectors, in the order they were enabled. A destroyed affector leaves on its
// disable; the set never holds one that is gone.
class AffectorController : public gamecore::Singleton<AffectorController> {
public:
    void RegisterAffector(Affector& affector);
    void UnregisterAffector(Affector& affector);
    // The live affectors, for a driver; a copy, so hooks may enable and disable others.
    std::vector<Affector*> Affectors();

private:
    std::vector<plat::Handle<Affector>> _affectors;
};

}  // namespace zarn::runner
