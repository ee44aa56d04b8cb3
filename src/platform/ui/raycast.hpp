#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"

namespace plat {

class Canvas;
class Graphic;
class SceneObject;
class Transform;

// One graphic under a screen point. The pointers hold for the frame they were found in.
struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    int depth = 0;  // draw order inside its canvas: higher is drawn later (above)
};

// The raycast-target graphics of one canvas in draw order, with where each one is on the
// screen. The list is kept per child of the canvas (per layer): a child's part is made again
// when something below it moves or changes order, all of it when the canvas itself moves, its
// children change or a graphic starts or stops taking hits.
class CanvasHitList {
public:
    // Every graphic whose rectangle holds the screen point, seen straight into the screen (the
    // canvas is an overlay), appended in draw order.
    void raycast(Canvas& canvas, const Vec2& screen, std::vector<RaycastResult>& out);

    // A place in world space: offset + scale * p while no rotation is involved, else the matrix.
    struct Frame {
        bool aligned = true;
        Vec3 offset{0.0f};
        Vec3 scale{1.0f};
        Mat4 world{1.0f};
    };

private:
    struct Entry {
        Graphic* graphic;
        SceneObject* object;
        Frame frame;
        Mat4 to_local;  // the inverse of the frame's matrix, when it is not aligned
        Rect rect;      // in the graphic's own space
    };
    struct Part {
        const Transform* root = nullptr;
        std::uint64_t stamp = 0;
        std::vector<Entry> entries;
        std::vector<Rect> bounds;  // on the screen, beside the entries for a quick pass
    };
    void rebuild_all(Canvas& canvas);
    void rebuild(Part& part);

    Part own_;  // the canvas object's own graphic, if any
    std::vector<Part> parts_;
    Frame canvas_frame_;
    Rect canvas_rect_{};
    std::uint64_t canvas_stamp_ = 0;
    std::uint64_t graphics_version_ = 0;
    bool built_ = false;
};

}  // namespace plat
