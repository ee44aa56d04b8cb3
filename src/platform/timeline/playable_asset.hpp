#pragma once

#include <memory>

#include "platform/timeline/playable_behaviour.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// What a clip plays. Kinds are registered as
//     registry.record<MyAsset, PlayableAsset>("MyAsset");
//     registry.polymorphic<PlayableAsset, MyAsset>("MyAsset");
class PlayableAsset {
public:
    PlayableAsset() = default;
    PlayableAsset(const PlayableAsset&) = delete;
    PlayableAsset& operator=(const PlayableAsset&) = delete;
    virtual ~PlayableAsset() = default;

    // The clip's behaviour when a graph is built; null plays nothing of its own.
    virtual std::unique_ptr<PlayableBehaviour> create_playable() const { return nullptr; }
};

}  // namespace plat
