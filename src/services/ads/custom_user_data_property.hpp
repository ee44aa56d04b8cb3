#pragma once

#include <string>

#include "platform/engine/type_registry.hpp"

namespace zarn::ads {

// One authored custom parameter of a user data set.
class CustomUserDataProperty {
public:
    CustomUserDataProperty() = default;
    CustomUserDataProperty(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }

    static void reflect(plat::TypeBuilder<CustomUserDataProperty>& t);

private:
    std::string _key;
    std::string _value;
};

}  // namespace zarn::ads
