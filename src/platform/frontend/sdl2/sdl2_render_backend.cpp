/*
 * Each present() call clears the target, draws the world's boxes, then the UI, then takes a
 * pending screenshot and finally shows the frame. The world pass fills faces_ through
 * project_boxes and turns each face into SDL triangles plus an outline; the UI pass merges quads
 * and texts into one sorted list. Text and sprite labels go through texts_, whose end_frame() has
 * to come after the frame's last text. A failed screenshot is reported as a string and does not
 * stop the frame.
 */
#include "platform/frontend/sdl2/sdl2_render_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/snapshot_projection.hpp"
#include "platform/frontend/sdl2/sdl2_window.hpp"

namespace plat::sdl2 {

namespace {

// Clamped before scaling, so a component outside 0..1 cannot wrap around in the Uint8. 0.5 becomes
// 127.5, which lround takes to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color sdl_colour(const Color& c) { return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Sprite labels: small, whatever the text sizes are.
constexpr float kLabelPixels = 11.0f;

}  // namespace

// The text cache keeps the window's renderer as a raw pointer, so the window must outlive this
// object.
RenderBackend::RenderBackend(Window& window, std::optional<std::filesystem::path> font)
    : window_(window), texts_(window.renderer(), std::move(font)) {}

// Only stores the path; the next present() does the work. A second call before that replaces the
// first.
void RenderBackend::capture_next(std::filesystem::path file) { capture_ = std::move(file); }

void RenderBackend::present(const FrameSnapshot& snapshot) {
    SDL_Renderer* r = window_.renderer();
    const Vec2 size = window_.pixel_size();
    SDL_SetRenderDrawColor(r, kClearColour[0], kClearColour[1], kClearColour[2], 255);
    SDL_RenderClear(r);
    // The face count starts at 0 and is filled in by draw_world, so it stays 0 when there is no
    // camera.
    counts_ = FrameCounts{snapshot.frame, snapshot.renderables.size(), 0, snapshot.quads.size(), snapshot.texts.size()};
    draw_world(snapshot, size);
    draw_ui(snapshot, size);
    texts_.end_frame();
    // Read back before SDL_RenderPresent, since the back buffer's contents are undefined after it.
    // Resetting capture_ makes one request give one file.
    if (capture_) {
        screenshot_result_ = save(*capture_);
        capture_.reset();
    }
    SDL_RenderPresent(r);
}

void RenderBackend::draw_world(const FrameSnapshot& snapshot, const Vec2& size) {
    const SnapshotCamera* camera = world_camera(snapshot);
    if (!camera) return;
    project_boxes(snapshot, *camera, size, faces_);
    counts_.faces = faces_.size();
    SDL_Renderer* r = window_.renderer();
    SDL_Vertex vertices[9];
    // A convex polygon as a fan around point 0. Four points use the first (4 - 2) * 3 = 6 indices,
    // triangles 0-1-2 and 0-2-3; five points use all nine, so a face may have at most five.
    const int fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4};
    for (const ProjectedFace& f : faces_) {
        const SDL_Color fill = sdl_colour(f.color);
        for (int k = 0; k < f.count; ++k) vertices[k] = SDL_Vertex{{f.points[k].x, f.points[k].y}, fill, {0.0f, 0.0f}};
        SDL_RenderGeometry(r, nullptr, vertices, f.count, fan, (f.count - 2) * 3);
        SDL_FPoint outline[6];
        for (int k = 0; k < f.count; ++k) outline[k] = SDL_FPoint{f.points[k].x, f.points[k].y};
        // Repeating the first point closes the line strip, hence count + 1 points below and a
        // sixth slot in the array.
        outline[f.count] = outline[0];
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(fill.r / 2), static_cast<Uint8>(fill.g / 2),
                               static_cast<Uint8>(fill.b / 2), fill.a);
        SDL_RenderDrawLinesF(r, outline, f.count + 1);
    }
}

void RenderBackend::draw_ui(const FrameSnapshot& snapshot, const Vec2& size) {
    // A zero height would be a division by zero in the scale below.
    if (snapshot.screen_width <= 0 || snapshot.screen_height <= 0) return;
    const Vec2 screen(static_cast<float>(snapshot.screen_width), static_cast<float>(snapshot.screen_height));
    // Only the height counts: a screen 1000 high in a window 2000 pixels high draws size 20 text
    // at 40.
    const float scale = size.y / screen.y;  // of text sizes
    // Quads and texts interleaved by draw order; at the same order a quad goes under a text.
    struct Item {
        int order;
        bool text;
        std::size_t index;
    };
    std::vector<Item> items;
    items.reserve(snapshot.quads.size() + snapshot.texts.size());
    for (std::size_t i = 0; i < snapshot.quads.size(); ++i) items.push_back({snapshot.quads[i].order, false, i});
    for (std::size_t i = 0; i < snapshot.texts.size(); ++i) items.push_back({snapshot.texts[i].order, true, i});
    // A text of order 1, a quad of order 1 and a text of order 0 come out as text 0, quad 1, text
    // 1. The stable sort keeps snapshot order among equals of the same kind.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : (!a.text && b.text);
    });
    SDL_Renderer* r = window_.renderer();
    for (const Item& item : items) {
        if (item.text) {
            const SnapshotText& t = snapshot.texts[item.index];
            texts_.draw(t.text, t.font, t.size * scale, t.color, screen_to_window(t.rect, screen, size));
            continue;
        }
        const SnapshotQuad& q = snapshot.quads[item.index];
        const Rect w = screen_to_window(q.rect, screen, size);
        const SDL_FRect rect{w.x, w.y, w.width, w.height};
        const SDL_Color c = sdl_colour(q.color);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &rect);
        if (!q.sprite.empty() && w.height >= kLabelPixels) {
            // Dark ink on bright quads and light ink on dark ones: pure green has luma 0.59 and
            // gets black, pure red has 0.3 and gets white.
            const float luma = 0.3f * q.color.r + 0.59f * q.color.g + 0.11f * q.color.b;
            const Color ink = luma > 0.5f ? Color{0.0f, 0.0f, 0.0f, 0.8f} : Color{1.0f, 1.0f, 1.0f, 0.8f};
            // Clipped to the quad: a long name on a small icon would cover its neighbours.
            const SDL_Rect clip{static_cast<int>(w.x), static_cast<int>(w.y), static_cast<int>(std::ceil(w.width)),
                                static_cast<int>(std::ceil(w.height))};
            SDL_RenderSetClipRect(r, &clip);
            texts_.draw(q.sprite, "", kLabelPixels, ink, w);
            // The clip is renderer state and would cut off everything drawn after this label if it
            // stayed.
            SDL_RenderSetClipRect(r, nullptr);
        }
    }
}

// Returns "" on success, else SDL's error text.
std::string RenderBackend::save(const std::filesystem::path& file) {
    SDL_Renderer* r = window_.renderer();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0) return SDL_GetError();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return SDL_GetError();
    std::string result;
    // The surface has the same format as the one requested here, and its pitch is passed because
    // rows may be padded. The file is written only if the read succeeded, and the error is copied
    // before the surface is freed.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0 ||
        SDL_SaveBMP(surface, file.string().c_str()) != 0)
        result = SDL_GetError();
    SDL_FreeSurface(surface);
    return result;
}

}  // namespace plat::sdl2
