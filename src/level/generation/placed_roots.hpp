#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/object.hpp"

namespace plat {
class Component;
class SceneObject;
}  // namespace plat

namespace zarn::tubeway2 {

class EnvironmentChunkData;
class LevelChunkData;

// The chunk or scenery root component of each object on the track, by its index in the list of
// placed objects: the walk over that list every frame spent most of its time in the casts of
// get_component. An answer holds while the object's component list is the one it was found in;
// the list is compared through handles, so a component gone (or a new one at its address) and
// a different object at the index never match.
class PlacedRoots {
public:
    struct Roots {
        LevelChunkData* Chunk = nullptr;
        EnvironmentChunkData* Scenery = nullptr;  // looked for only without a chunk root
        bool operator==(const Roots&) const = default;
    };

    // What get_component finds on the object now at index i of the list.
    Roots Of(std::size_t i, const plat::SceneObject& object);
    // The object at index i left the list.
    void Erase(std::size_t i);
    // The list has count objects.
    void Truncate(std::size_t count);

private:
    struct Entry {
        std::vector<plat::Handle<plat::Component>> Components;
        Roots Found;
    };
    std::vector<Entry> _entries;
    std::vector<plat::Component*> _scratch;
};

}  // namespace zarn::tubeway2
