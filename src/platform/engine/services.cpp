/*
 * Implements the stored facts the engine serves beside the scene: queued system notices, screen
 * size, clock offset, quality level and layer names. The inject calls only append to one list, so
 * focus and pause state stay as they were until the engine works through it. Setters that check
 * their arguments do so before writing, so a throw leaves the old values in place.
 */
#include "platform/engine/services.hpp"

#include <algorithm>
#include <ctime>

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace plat {

Application::Application(const EngineConfig& config)
    : version_(config.version),
      identifier_(config.identifier),
      platform_(config.platform),
      persistent_data_path_(config.persistent_data_path) {}

void Application::inject_focus(bool focused) { notices_.push_back(Notice{Notice::Kind::Focus, focused, {}}); }
void Application::inject_pause(bool paused) { notices_.push_back(Notice{Notice::Kind::Pause, paused, {}}); }
void Application::inject_deep_link(std::string url) {
    notices_.push_back(Notice{Notice::Kind::DeepLink, false, std::move(url)});
}

// Replaces any safe area set earlier, so a custom one has to be set again after each resize.
void Screen::set_size(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("width", "A screen size must be positive.");
    width_ = width;
    height_ = height;
    safe_area_ = Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

// The offset is the one in force now, daylight saving included; a failed conversion gives 0.
int local_utc_offset_seconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

std::string_view enum_name(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::Unknown: return "Unknown";
        case DeviceKind::Handheld: return "Handheld";
        case DeviceKind::Console: return "Console";
        case DeviceKind::Desktop: return "Desktop";
    }
    return {};
}

Quality::Quality() : names_{"Low", "Medium", "High"}, level_(2) {}

void Quality::set_names(std::vector<std::string> names) {
    names_ = std::move(names);
    // Compares with the new list: level 2 with two names becomes 1. The signed cast turns an empty
    // list into -1, which max lifts to 0.
    if (level_ >= static_cast<int>(names_.size())) level_ = std::max(0, static_cast<int>(names_.size()) - 1);
}

void Quality::set_level(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size()))
        throw ArgumentOutOfRangeException("index", "No quality level " + std::to_string(index) + ".");
    level_ = index;
}

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    names_[8] = "Character";
    names_[9] = "Ground";
    names_[10] = "Ramp";
}

int Layers::name_to_layer(std::string_view name) const noexcept {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them, 3 by default.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view Layers::layer_to_name(int layer) const noexcept {
    if (layer < 0 || layer >= kCount) return {};
    return names_[static_cast<std::size_t>(layer)];
}

void Layers::set_name(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) throw ArgumentOutOfRangeException("layer", "A layer is an index from 0 to 31.");
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) const noexcept {
    std::uint32_t bits = 0;
    for (std::string_view n : names) {
        const int layer = name_to_layer(n);
        // Skips -1, which is no valid shift count. "Water" and "UI" give 16 | 32 = 48; the
        // unsigned 1 keeps layer 31 in range.
        if (layer >= 0) bits |= 1u << layer;
    }
    return bits;
}

}  // namespace plat
