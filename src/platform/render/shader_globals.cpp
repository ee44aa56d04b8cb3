/*
 * Maps property names to process-wide ids and reads each instance's values by id. The name table
 * is shared and guarded by a mutex; the value maps belong to one ShaderGlobals and take no lock.
 */
#include "platform/render/shader_globals.hpp"

#include <mutex>
#include <vector>

#include "platform/render/texture.hpp"

namespace plat {

namespace {

// An id is its name's index in names, so entries are only appended and both containers grow
// together.
struct PropertyNames {
    std::mutex lock;
    std::unordered_map<std::string, ShaderGlobals::PropertyId> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

ShaderGlobals::PropertyId ShaderGlobals::property_to_id(std::string_view name) {
    PropertyNames& n = Names();
    const std::lock_guard<std::mutex> guard(n.lock);
    // The next free index is offered as the id: with two names stored, a new one gets 2 and lands
    // at index 2 below, while a known name keeps its old id.
    const auto [it, added] = n.ids.try_emplace(std::string(name), static_cast<PropertyId>(n.names.size()));
    if (added) n.names.emplace_back(name);
    return it->second;
}

std::string ShaderGlobals::property_name(PropertyId id) {
    PropertyNames& n = Names();
    const std::lock_guard<std::mutex> guard(n.lock);
    if (id < 0 || static_cast<std::size_t>(id) >= n.names.size()) return {};
    // Returned by value, since another thread may grow the vector once the lock is released.
    return n.names[static_cast<std::size_t>(id)];
}

float ShaderGlobals::get_float(PropertyId id) const {
    const auto found = floats_.find(id);
    return found == floats_.end() ? 0.0f : found->second;
}

Color ShaderGlobals::get_color(PropertyId id) const {
    const auto found = colors_.find(id);
    return found == colors_.end() ? Color{0.0f, 0.0f, 0.0f, 0.0f} : found->second;
}

std::shared_ptr<Texture> ShaderGlobals::get_texture(PropertyId id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second;
}

}  // namespace plat
