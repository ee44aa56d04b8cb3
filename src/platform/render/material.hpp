#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/color.hpp"
#include "platform/engine/asset.hpp"

namespace plat {

template <class T>
class TypeBuilder;
class Texture;

// A material as data: the shader it names, a colour, and named float and texture properties.
// Setting a property the material does not have yet adds it.
class Material final : public Asset {
public:
    std::string shader;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void set_float(std::string_view name, float value);
    // 0 when absent.
    float get_float(std::string_view name) const;
    bool has_float(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& floats() const noexcept { return floats_; }

    void set_texture(std::string_view name, std::shared_ptr<Texture> texture);
    // None when absent.
    std::shared_ptr<Texture> get_texture(std::string_view name) const;
    bool has_texture(std::string_view name) const;

    // A copy to change on its own, named "<name> (Instance)".
    std::shared_ptr<Material> instantiate() const;

    static void reflect(TypeBuilder<Material>& t);

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace plat
