#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {
class SceneObject;
}  // namespace plat

namespace zarn::tubeway2 {

class EnvironmentChunkData;
class LevelChunkData;

// The chunk or scenery root component of each object on the track, by its index in the list of
// placed objects: the walk over that list every frame spent most of its time in the casts of
// get_component. An answer holds while the object at the index has the components stamp it was
// found at (a stamp names one object's component list, so another object never matches).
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
        std::uint64_t Stamp = 0;  // SceneObject::components_stamp when found; 0: never
        Roots Found;
    };
    std::vector<Entry> _entries;
};

}  // namespace zarn::tubeway2
