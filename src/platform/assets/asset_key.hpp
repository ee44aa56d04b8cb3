#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/base/type_name.hpp"
#include "platform/engine/object.hpp"

namespace plat {

// 32 lower-case hex digits: the form every asset GUID has on disk.
bool is_guid(std::string_view text) noexcept;

// What a load is asked for: a GUID, or an address key given in an asset's envelope. A text
// that is a GUID is looked up as one first.
class AssetKey {
public:
    AssetKey() = default;
    AssetKey(std::string text) : text_(std::move(text)) {}
    AssetKey(std::string_view text) : text_(text) {}
    AssetKey(const char* text) : text_(text ? text : "") {}

    const std::string& text() const noexcept { return text_; }
    bool empty() const noexcept { return text_.empty(); }
    bool is_guid() const noexcept { return plat::is_guid(text_); }

    friend bool operator==(const AssetKey&, const AssetKey&) = default;

private:
    std::string text_;
};

// The type a load or a reference wants, checked against what the asset turns out to be.
// `component` is set for references to templates that must carry that component.
struct AssetType {
    std::type_index type = typeid(Object);
    std::string_view cpp_name;
    std::type_index component = typeid(void);
    std::string_view component_cpp_name;
    bool (*accepts)(const Object&) = nullptr;  // null: anything
};

template <class T>
AssetType asset_type() {
    static_assert(std::is_base_of_v<Object, T>, "assets are plat::Object types");
    AssetType t;
    t.type = typeid(T);
    t.cpp_name = type_name<T>();
    if constexpr (!std::is_same_v<T, Object>)
        t.accepts = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    return t;
}

}  // namespace plat
