#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/rect.hpp"
#include "platform/engine/event.hpp"

// The small facts and services the engine hands out next to the scene: application, screen,
// device, quality levels, layers and scenes.
namespace plat {

class Engine;
class SceneObject;
struct EngineConfig;

class Application {
public:
    explicit Application(const EngineConfig& config);

    const std::string& version() const noexcept { return version_; }
    const std::string& identifier() const noexcept { return identifier_; }
    const std::string& platform() const noexcept { return platform_; }
    const std::filesystem::path& persistent_data_path() const noexcept { return persistent_data_path_; }
    // Stored only: pacing is the real-time front-end's business. -1: the platform's default.
    int target_frame_rate() const noexcept { return target_frame_rate_; }
    void set_target_frame_rate(int fps) noexcept { target_frame_rate_ = fps; }
    // Always true at run time (as opposed to authoring tools).
    bool is_playing() const noexcept { return true; }

    // The URL the application was opened with (empty if none), updated by each deep link.
    const std::string& launch_url() const noexcept { return launch_url_; }
    void set_launch_url(std::string url) { launch_url_ = std::move(url); }
    // Raised in phase 0 of the frame after inject_deep_link.
    EngineEvent<std::string> on_deep_link;

    // Recorded, not opened.
    void open_url(std::string url) { opened_urls_.push_back(std::move(url)); }
    const std::vector<std::string>& opened_urls() const noexcept { return opened_urls_; }

    // The system clipboard: the text last put there, empty at start. Kept by the engine, so a
    // headless run and a test read what the game copied.
    const std::string& clipboard_text() const noexcept { return clipboard_text_; }
    void set_clipboard_text(std::string text) { clipboard_text_ = std::move(text); }

    // Handled at the end of the frame: every live component gets on_app_quit once. The host
    // stops stepping once quit_requested().
    void quit() noexcept { quit_requested_ = true; }
    bool quit_requested() const noexcept { return quit_requested_; }

    // Operating-system notifications, delivered in phase 0 of the next frame, in order; a
    // notification that changes nothing calls nothing.
    void inject_focus(bool focused);
    void inject_pause(bool paused);
    void inject_deep_link(std::string url);
    bool has_focus() const noexcept { return focused_; }
    bool is_paused() const noexcept { return paused_; }

private:
    friend class Engine;
    struct Notice {
        enum class Kind { Focus, Pause, DeepLink } kind;
        bool value = false;
        std::string url;
    };

    std::string version_, identifier_, platform_;
    std::filesystem::path persistent_data_path_;
    int target_frame_rate_ = -1;
    std::string launch_url_;
    std::vector<std::string> opened_urls_;
    std::string clipboard_text_;
    std::vector<Notice> notices_;
    bool quit_requested_ = false;
    bool quit_handled_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

class Screen {
public:
    Screen(int width, int height)
        : width_(width), height_(height), safe_area_{0.0f, 0.0f, float(width), float(height)} {}

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    // Pixels, origin bottom-left: where the desktop keys and the scripted player swipe from.
    Vec2 centre() const noexcept { return Vec2(0.5f * float(width_), 0.5f * float(height_)); }
    // Pixels, origin bottom-left. Defaults to the whole screen.
    const Rect& safe_area() const noexcept { return safe_area_; }
    // Positive sizes, else ArgumentOutOfRangeException; the safe area becomes the whole screen.
    void set_size(int width, int height);
    void set_safe_area(const Rect& area) noexcept { safe_area_ = area; }

private:
    int width_, height_;
    Rect safe_area_;
};

enum class DeviceKind { Unknown, Handheld, Console, Desktop };
std::string_view enum_name(DeviceKind kind);

// The machine's current local offset from UTC in whole seconds (east positive).
int local_utc_offset_seconds();

// Injectable device facts; Android phone defaults.
struct DeviceInfo {
    std::string model = "Google Pixel 7";
    DeviceKind kind = DeviceKind::Handheld;
    std::string unique_identifier = "5e3a1c0f9b7d4e2a8c6f1b3d5a7e9c2f";
    std::string operating_system = "Android OS 14 / API-34";
    std::string locale_identifier = "en-US";
    std::string language_code = "en";
    // The local time's offset from UTC in whole seconds; the machine's at start.
    int utc_offset_seconds = local_utc_offset_seconds();
};

// A plain list of level names; no effect headless.
class Quality {
public:
    Quality();
    const std::vector<std::string>& names() const noexcept { return names_; }
    // Keeps the current index when still valid, else the last level.
    void set_names(std::vector<std::string> names);
    int level() const noexcept { return level_; }
    // ArgumentOutOfRangeException outside the list.
    void set_level(int index);

private:
    std::vector<std::string> names_;
    int level_ = 0;
};

class Layers {
public:
    static constexpr int kCount = 32;
    Layers();

    // -1 for an unknown (or empty) name.
    int name_to_layer(std::string_view name) const noexcept;
    // Empty for an unnamed or out-of-range index.
    std::string_view layer_to_name(int layer) const noexcept;
    // ArgumentOutOfRangeException outside 0..31.
    void set_name(int layer, std::string name);
    // The bits of the named layers; unknown names add nothing.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const noexcept;

private:
    std::array<std::string, kCount> names_;
};

class Scenes {
public:
    explicit Scenes(Engine& engine) : engine_(engine) {}

    // The active scene's root objects in order (without the persistent ones).
    std::vector<SceneObject*> roots() const;
    std::vector<SceneObject*> persistent_roots() const;
    const std::string& active_scene_name() const noexcept { return name_; }
    void set_active_scene_name(std::string name) { name_ = std::move(name); }

    // Keeps a root object (and its subtree) across unload_scene. A child is refused with a
    // console warning, as the engine does.
    void dont_destroy_on_load(SceneObject& object);
    bool is_persistent(const SceneObject& object) const noexcept;
    // Destroys (at the end of the frame) every root that is not persistent.
    void unload_scene();

    // Hooks for modules that start after the first scene is loaded. The scene loader calls
    // mark_first_scene_loaded once; later calls do nothing, and a hook added after it runs at once.
    void add_after_first_scene_loaded(std::function<void(Engine&)> hook);
    void mark_first_scene_loaded();
    bool first_scene_loaded() const noexcept { return first_loaded_; }

private:
    Engine& engine_;
    std::string name_ = "Main";
    std::vector<std::function<void(Engine&)>> after_first_;
    bool first_loaded_ = false;
};

}  // namespace plat
