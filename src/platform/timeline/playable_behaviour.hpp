#pragma once

#include <span>

#include "platform/timeline/playable.hpp"

namespace plat {

class Object;
class PlayableBehaviour;

// One input of a track's mixer: a clip's playable and the behaviour its asset made (may be null).
struct PlayableInput {
    Playable playable;
    PlayableBehaviour* behaviour = nullptr;
};

// Game code inside a director's graph: the behaviour of a clip, or the mixer of a clip track.
// A graph makes its behaviours when it is built and destroys them when it is released (stop,
// the end of a timeline that does not wrap, a rebuild, the director's destruction), calling
// on_playable_destroy once before.
class PlayableBehaviour {
public:
    PlayableBehaviour() = default;
    PlayableBehaviour(const PlayableBehaviour&) = delete;
    PlayableBehaviour& operator=(const PlayableBehaviour&) = delete;
    virtual ~PlayableBehaviour() = default;

    // A mixer, at every evaluation of its director: its own playable, its inputs in clip order,
    // and what its track is bound to (null when unbound or gone).
    virtual void process_frame(const Playable& /*playable*/, std::span<const PlayableInput> /*inputs*/,
                               const FrameData& /*info*/, Object* /*player_data*/) {}
    virtual void on_playable_destroy() {}
};

}  // namespace plat
