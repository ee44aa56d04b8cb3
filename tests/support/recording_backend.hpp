#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/frame_snapshot.hpp"

namespace zarn::testing {

// A render back-end that draws, as a window does: the engine builds every frame's snapshot for
// it. It keeps, for each frame presented, the sprites its quads named, in draw order.
class RecordingBackend final : public plat::IRenderBackend {
public:
    struct Frame {
        std::int64_t Number = 0;
        std::vector<std::string> Sprites;
    };

    void present(const plat::FrameSnapshot& snapshot) override {
        Frame& frame = _frames.emplace_back();
        frame.Number = snapshot.frame;
        frame.Sprites.reserve(snapshot.quads.size());
        for (const plat::SnapshotQuad& quad : snapshot.quads) frame.Sprites.push_back(quad.sprite);
    }

    const std::vector<Frame>& Frames() const { return _frames; }

private:
    std::vector<Frame> _frames;
};

}  // namespace zarn::testing
