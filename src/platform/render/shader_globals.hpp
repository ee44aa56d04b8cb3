#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/color.hpp"

namespace plat {

class Texture;

// The values every shader reads besides its material's: floats, colours and textures by
// property id. An id stands for one name in every engine of the process, so callers resolve it
// once and keep it. A value stays until it is written again; one never written reads as 0, a
// zero colour or none.
class ShaderGlobals {
public:
    using PropertyId = int;

    // The id of the name, the same on every call. Any thread.
    static PropertyId property_to_id(std::string_view name);
    // The name of an id property_to_id gave; empty for any other.
    static std::string property_name(PropertyId id);

    void set_float(PropertyId id, float value) { floats_[id] = value; }
    float get_float(PropertyId id) const;
    bool has_float(PropertyId id) const { return floats_.contains(id); }

    void set_color(PropertyId id, const Color& value) { colors_[id] = value; }
    Color get_color(PropertyId id) const;
    bool has_color(PropertyId id) const { return colors_.contains(id); }

    void set_texture(PropertyId id, std::shared_ptr<Texture> texture) { textures_[id] = std::move(texture); }
    std::shared_ptr<Texture> get_texture(PropertyId id) const;
    bool has_texture(PropertyId id) const { return textures_.contains(id); }

private:
    std::unordered_map<PropertyId, float> floats_;
    std::unordered_map<PropertyId, Color> colors_;
    std::unordered_map<PropertyId, std::shared_ptr<Texture>> textures_;
};

}  // namespace plat
