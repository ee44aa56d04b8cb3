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

// A material as data: a colour and named float properties. Setting a float the material does
// not have yet adds it.
class Material final : public Asset {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void set_float(std::string_view name, float value);
    // 0 when absent.
    float get_float(std::string_view name) const;
    bool has_float(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& floats() const noexcept { return floats_; }

    // A copy to change on its own, named "<name> (Instance)".
    std::shared_ptr<Material> instantiate() const;

    static void reflect(TypeBuilder<Material>& t);

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace plat
