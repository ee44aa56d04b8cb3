#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/frontend/sdl2/box_projection.hpp"
#include "platform/frontend/sdl2/sdl2_text_cache.hpp"

namespace plat::sdl2 {

class Window;

// The colour a frame starts from, before the world and the UI.
inline constexpr std::uint8_t kClearColour[3] = {22, 24, 32};

// What a presented frame's snapshot held and what was drawn of it.
struct FrameCounts {
    std::int64_t frame = 0;
    std::size_t boxes = 0, faces = 0, quads = 0, texts = 0;
};

// Draws each frame's snapshot into the window: the world's boxes through the main camera as
// shaded faces with edges, far to near; then the UI's quads (a sprite's name as a label inside)
// and texts by draw order, the screen's pixels scaled to the window's.
class RenderBackend final : public IRenderBackend {
public:
    RenderBackend(Window& window, std::optional<std::filesystem::path> font);

    void present(const FrameSnapshot& snapshot) override;

    // The next presented frame is also written to the BMP file; the result shows in
    // screenshot_result() after that frame.
    void capture_next(std::filesystem::path file);
    // Empty while none was taken; else "" when written, or why it failed.
    const std::optional<std::string>& screenshot_result() const noexcept { return screenshot_result_; }
    const FrameCounts& last_counts() const noexcept { return counts_; }

private:
    void draw_world(const FrameSnapshot& snapshot, const Vec2& size);
    void draw_ui(const FrameSnapshot& snapshot, const Vec2& size);
    std::string save(const std::filesystem::path& file);

    Window& window_;
    TextCache texts_;
    std::vector<ProjectedFace> faces_;
    std::optional<std::filesystem::path> capture_;
    std::optional<std::string> screenshot_result_;
    FrameCounts counts_;
};

}  // namespace plat::sdl2
