#pragma once

#include <vector>

namespace plat {

class Canvas;
class Engine;
struct FrameSnapshot;

// Appends what the canvases draw to the snapshot, in draw order (canvases in the order given,
// inside each depth-first pre-order, so later siblings above earlier ones): a quad per image and
// a text per label, in screen pixels, numbered one after the other across both. Inactive
// objects, disabled graphics, graphics that draw nothing (touch areas and other plain
// graphics, fully transparent ones, empty texts) are left out.
void fill_ui_snapshot(const std::vector<Canvas*>& canvases, FrameSnapshot& snapshot, Engine& engine);

}  // namespace plat
