#pragma once

#include <vector>

#include "level/legacy/affectors/affector.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::runner {

class MagnetData;
class MagnetShape;

// Marks an object that magnets may pull; what a pull collects goes to the pickup queue of the
// actor under _actor. Active (in the class-wide list) from spawn to despawn.
class MagnetizableAffector : public Affector {
public:
    gamecore::DataTag_Old _actor;

    void Spawn() override;
    void Despawn() override;
    void UpdateAffector() override {}

    // Hands every active affector within the shape around the target to the magnet, which
    // pulls it to the target at speed; the affector leaves the active list.
    static void Magnetize(MagnetData& magnetData, plat::Transform& target, const MagnetShape& shape, float speed);
    // The live active affectors, oldest first.
    static std::vector<MagnetizableAffector*> Active();

    static void reflect(plat::TypeBuilder<MagnetizableAffector>& t);

private:
    static inline std::vector<plat::Handle<MagnetizableAffector>> _activeMagnetizableAffectors;
};

}  // namespace zarn::runner
