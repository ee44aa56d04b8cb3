#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"

// What one frame shows, handed to a render backend in phase 13. The engine fills the screen
// size; the render, UI and debug modules add the rest.
namespace plat {

struct SnapshotCamera {
    std::string name;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised
    float depth = 0.0f;
    std::uint32_t layer_mask = 0xFFFFFFFFu;
    bool main = false;  // the game camera, the one UI world positions are projected through
};

struct SnapshotRenderable {
    std::string name;
    int layer = 0;
    Mat4 world{1.0f};
    std::string mesh;  // primitive or mesh name
    Vec3 bounds_center{0.0f};
    Vec3 bounds_size{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct SnapshotLight {
    Vec3 position{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
};

struct SnapshotQuad {
    Rect rect;  // screen pixels
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite;
    int order = 0;  // draw order, lower first; quads and texts share one sequence
};

struct SnapshotText {
    Rect rect;
    std::string text;
    float size = 0.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool right_to_left = false;
    int order = 0;
    std::string font;  // font file of the label's font asset; empty means the fallback font
};

struct SnapshotLine {
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct FrameSnapshot {
    std::int64_t frame = 0;
    int screen_width = 0;
    int screen_height = 0;
    std::vector<SnapshotCamera> cameras;
    std::vector<SnapshotRenderable> renderables;
    std::vector<SnapshotLight> lights;
    std::vector<SnapshotQuad> quads;
    std::vector<SnapshotText> texts;
    std::vector<SnapshotLine> debug_lines;
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // False for a back-end that shows nothing: the engine then builds no snapshot for it.
    virtual bool draws() const noexcept { return true; }
    virtual void present(const FrameSnapshot& snapshot) = 0;
};

// Headless: draws nothing, so it is handed no snapshot.
class NullBackend final : public IRenderBackend {
public:
    bool draws() const noexcept override { return false; }
    void present(const FrameSnapshot& /*snapshot*/) override {}
};

}  // namespace plat
