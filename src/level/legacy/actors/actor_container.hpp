#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "level/legacy/data/data_tag_old.hpp"

namespace zarn::gamecore {

class Actor;

// The registry of actors by id, class-wide. Main thread only.
class ActorContainer {
public:
    ActorContainer() = delete;

    // A taken id keeps its first actor; the new one is ignored.
    static void RegisterActor(std::int32_t id, std::shared_ptr<Actor> actor);
    static void RegisterActor(const DataTag_Old& tag, std::shared_ptr<Actor> actor);
    static std::shared_ptr<Actor> Get(std::int32_t id);
    static bool Exists(std::int32_t id);
    static bool Exists(const Actor& actor);
    // Also takes the actor's sets out of the scheduler.
    static void UnregisterActor(std::int32_t id);
    // Ends every registered actor.
    static void TearDown();

private:
    static std::map<std::int32_t, std::shared_ptr<Actor>>& Actors();
    static inline std::vector<std::shared_ptr<Actor>> _actorsCopy;
};

}  // namespace zarn::gamecore
