#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/asset_key.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/sys/json_fwd.hpp"

// References from data to assets, and how fields of those types load:
//
//   T* / std::shared_ptr<T>    {"asset": "<guid>"} (or {"address": key}): a direct dependency,
//                              loaded with the referring asset and released with it
//   AssetRef<T>, AssetReference<T>, ComponentAssetRef<C>
//                              "<guid>" (or {"address": key}): loaded on demand through a handle
//   null (or "" for the GUID forms): none
//
// This header stays free of the JSON parser so that classes with such fields can be declared
// anywhere; the codecs' work is in asset_ref.cpp.
namespace plat {

class LoadContext;
template <class M>
struct FieldCodec;

// A catalog reference by GUID text. Compares by GUID (ordinal).
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string guid) : guid_(std::move(guid)) {}

    const std::string& guid() const noexcept { return guid_; }
    bool valid() const noexcept { return !guid_.empty(); }
    AssetKey key() const { return AssetKey(guid_); }

    friend bool operator==(const AssetRef& a, const AssetRef& b) noexcept { return a.guid_ == b.guid_; }

private:
    std::string guid_;
};

// A reference to a template that must carry a component C on its root.
template <class C>
class ComponentAssetRef : public AssetRef<Template> {
public:
    using AssetRef<Template>::AssetRef;

    // True only for a template whose root has a C.
    static bool validate(const Object* asset) {
        const auto* t = dynamic_cast<const Template*>(asset);
        return t && t->root() && t->root()->template get_component<C>() != nullptr;
    }
    // A path is never a valid target: references name assets by GUID.
    static bool validate(std::string_view /*path*/) { return false; }
};

// A reference kept in configuration: a GUID plus the handle of its own last load. Copies carry
// the GUID only (the handle, and the duty to release it, stays with the original).
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}
    AssetReference(const AssetReference& other) : guid_(other.guid_) {}
    AssetReference& operator=(const AssetReference& other) {
        if (this != &other) guid_ = other.guid_;
        return *this;
    }
    AssetReference(AssetReference&&) noexcept = default;
    AssetReference& operator=(AssetReference&&) noexcept = default;

    const std::string& guid() const noexcept { return guid_; }
    AssetKey key() const { return AssetKey(guid_); }
    // The GUID is set (says nothing about whether it exists).
    bool runtime_key_is_valid() const noexcept { return !guid_.empty(); }
    // Holds a valid load operation.
    bool is_valid() const noexcept { return handle_.valid(); }
    const LoadHandle<T>& operation() const noexcept { return handle_; }
    // The loaded asset; null until the load succeeded.
    T* asset() const noexcept { return handle_.result(); }

    // Starts the load through the current engine's catalog, or returns the operation it already
    // holds.
    LoadHandle<T> load_async() { return load_async(current_assets()); }
    LoadHandle<T> load_async(AssetCatalog& catalog) {
        if (!handle_.valid()) handle_ = catalog.load<T>(key());
        return handle_;
    }
    void release() { handle_.release(); }

    friend bool operator==(const AssetReference& a, const AssetReference& b) noexcept { return a.guid_ == b.guid_; }

private:
    std::string guid_;
    LoadHandle<T> handle_;
};

namespace detail {
// The asset of {"asset": guid} / {"address": key}, counted as a dependency of what is loading,
// or null for a JSON null. False (an error recorded, out untouched) when it cannot be had.
bool load_asset_pointer(const sys::JsonValue& value, LoadContext& ctx, const AssetType& wanted, Object*& out);
bool load_asset_shared(const sys::JsonValue& value, LoadContext& ctx, const AssetType& wanted,
                       std::shared_ptr<Asset>& out);
// The GUID of "<guid>" / {"address": key} / "" / null; false (error recorded) for anything else.
// The reference is noted for the content check.
bool load_asset_guid(const sys::JsonValue& value, LoadContext& ctx, const AssetType& wanted, std::string& guid);

template <class C>
AssetType component_template_type() {
    AssetType t = asset_type<Template>();
    t.component = typeid(C);
    t.component_cpp_name = type_name<C>();
    t.accepts = [](const Object& o) { return ComponentAssetRef<C>::validate(&o); };
    return t;
}
}  // namespace detail

template <class T>
    requires std::is_base_of_v<Asset, T>
struct FieldCodec<T*> {
    static void load(T*& out, const sys::JsonValue& v, LoadContext& ctx) {
        Object* found = nullptr;
        if (detail::load_asset_pointer(v, ctx, asset_type<std::remove_cv_t<T>>(), found)) out = dynamic_cast<T*>(found);
    }
};

template <class T>
    requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static void load(std::shared_ptr<T>& out, const sys::JsonValue& v, LoadContext& ctx) {
        std::shared_ptr<Asset> found;
        if (detail::load_asset_shared(v, ctx, asset_type<std::remove_cv_t<T>>(), found))
            out = std::dynamic_pointer_cast<T>(std::move(found));
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void load(AssetRef<T>& out, const sys::JsonValue& v, LoadContext& ctx) {
        std::string guid;
        if (detail::load_asset_guid(v, ctx, asset_type<T>(), guid)) out = AssetRef<T>(std::move(guid));
    }
};

template <class C>
struct FieldCodec<ComponentAssetRef<C>> {
    static void load(ComponentAssetRef<C>& out, const sys::JsonValue& v, LoadContext& ctx) {
        std::string guid;
        if (detail::load_asset_guid(v, ctx, detail::component_template_type<C>(), guid))
            out = ComponentAssetRef<C>(std::move(guid));
    }
};

template <class T>
struct FieldCodec<AssetReference<T>> {
    static void load(AssetReference<T>& out, const sys::JsonValue& v, LoadContext& ctx) {
        std::string guid;
        if (detail::load_asset_guid(v, ctx, asset_type<T>(), guid)) out = AssetReference<T>(std::move(guid));
    }
};

}  // namespace plat
