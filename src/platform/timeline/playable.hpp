#pragma once

namespace plat {

// What a playable of a director's graph shows at the director's time: a clip's weight and its
// own time, a track's or a notification's the director's.
struct Playable {
    bool valid = false;
    float weight = 1.0f;
    double local_time = 0.0;
    double duration = 0.0;
    bool playing = false;
};

// The evaluation a playable is processed in.
struct FrameData {
    // Seconds the director's clock moved for it; 0 for an evaluation in place.
    float delta_time = 0.0f;
};

}  // namespace plat
