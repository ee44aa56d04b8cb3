/*
 * Turns the JSON value of an asset field into a pointer, a shared pointer or a bare GUID. The
 * pointer and shared loaders have direct_reference reduce the value to a GUID and optional sub
 * name, let the load context find the asset, then run check_type on it. The GUID loader loads
 * nothing: it checks the text and notes the reference with its wanted type. A failure returns
 * false with an error in the context, and the codecs in the header then leave their field as it
 * was.
 */
#include "platform/assets/asset_ref.hpp"

#include <typeinfo>

#include "platform/assets/asset_load_context.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

bool is_guid(std::string_view text) noexcept {
    // Exact length and lower case both matter: 32 digits with a single 'A' among them, or a GUID
    // written with dashes, is refused.
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

namespace detail {

namespace {

// The only load context that resolves assets; it is final, so its type is compared, not searched.
AssetLoadContext* asset_context(LoadContext& ctx) noexcept {
    // An exact type match suffices because the class is final, and it makes the static_cast valid.
    // Under another context the result is null, so callers must test it before using addresses,
    // acquire or notes.
    return typeid(ctx) == typeid(AssetLoadContext) ? static_cast<AssetLoadContext*>(&ctx) : nullptr;
}

// The GUID of {"asset": guid, "sub": name} or {"address": key}; false with an error otherwise.
// guid and sub view the value's texts, or `found` for a GUID found by address.
bool direct_reference(const sys::JsonValue& v, LoadContext& ctx, std::string_view& guid, std::string_view& sub,
                      std::string& found) {
    if (!v.is_object()) {
        ctx.error("expected {\"asset\": \"<guid>\"} or null, got " + json_kind(v));
        return false;
    }
    // Unknown keys are refused before the forms are told apart, so a misspelt "asst" is named in
    // the error instead of ending in the general message below.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string_view key = it.key();
        if (key != "asset" && key != "sub" && key != "address") {
            ctx.error("unknown key '" + std::string(key) + "' of an asset reference");
            return false;
        }
    }
    const auto asset = v.find("asset");
    const auto address = v.find("address");
    // The two forms exclude each other: a value with both "asset" and "address" fails this test
    // and the next one, and reaches the last error.
    if (asset != v.end() && asset->is_string() && address == v.end()) {
        guid = asset->get_ref<const std::string&>();
        if (const auto s = v.find("sub"); s != v.end()) {
            if (!s->is_string()) {
                ctx.error("a sub-asset is named by a string, got " + json_kind(*s));
                return false;
            }
            // The view points into the JSON value, so it holds only while that value lives.
            // Without a "sub" key it stays empty.
            sub = s->get_ref<const std::string&>();
        }
        if (!is_guid(guid)) {
            ctx.error("'" + excerpt(guid) + "' is not a GUID (32 lower-case hex digits)");
            return false;
        }
        return true;
    }
    // "sub" goes only with "asset"; {"address": "coin", "sub": "x"} is refused even though each
    // key is known.
    if (address != v.end() && address->is_string() && asset == v.end() && !v.contains("sub")) {
        AssetLoadContext* actx = asset_context(ctx);
        if (!actx) {
            ctx.error("address references cannot be resolved here");
            return false;
        }
        // The text is kept in the caller's string because guid is only a view; a local here would
        // leave it dangling after the return.
        found = actx->guid_of_address(address->get_ref<const std::string&>());
        guid = found;
        // No error is added for an empty result, since guid_of_address has already recorded one.
        return !guid.empty();
    }
    ctx.error("expected {\"asset\": \"<guid>\"} or {\"address\": \"<key>\"}, got " + json_kind(v));
    return false;
}

// Accepts when there is no predicate, as for a wanted type of plain Object. Otherwise the
// predicate decides, which for a component reference also looks at the template's root.
bool check_type(const Object& found, LoadContext& ctx, const AssetType& wanted) {
    if (!wanted.accepts || wanted.accepts(found)) return true;
    const auto* asset = dynamic_cast<const Asset*>(&found);
    ctx.error("the asset " + (asset ? asset->guid() : std::string()) + " ('" + found.name() + "') is a " +
              ctx.registry().describe(found) + ", not a " + type_label(ctx.registry(), wanted));
    return false;
}

}  // namespace

bool load_asset_pointer(const sys::JsonValue& value, LoadContext& ctx, const AssetType& wanted, Object*& out) {
    if (value.is_null()) {
        out = nullptr;
        return true;
    }
    std::string_view guid, sub;
    // Declared beside the views and kept until the function ends, because guid may point into it.
    std::string by_address;
    if (!direct_reference(value, ctx, guid, sub, by_address)) return false;
    // This goes through the virtual resolve_asset, so an {"asset": ...} reference does not need an
    // AssetLoadContext here; the shared form below does, as it calls acquire.
    Object* found = ctx.resolve_asset(guid, sub);
    if (!found || !check_type(*found, ctx, wanted)) return false;
    out = found;
    return true;
}

bool load_asset_shared(const sys::JsonValue& value, LoadContext& ctx, const AssetType& wanted,
                       std::shared_ptr<Asset>& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    std::string_view guid, sub;
    std::string by_address;
    if (!direct_reference(value, ctx, guid, sub, by_address)) return false;
    AssetLoadContext* actx = asset_context(ctx);
    if (!actx) {
        ctx.error("asset references cannot be resolved here (asset " + std::string(guid) + ")");
        return false;
    }
    std::shared_ptr<Asset> found = actx->acquire(guid, sub);
    // The type is checked before out is written, so an asset of the wrong type never replaces what
    // the caller held.
    if (!found || !check_type(*found, ctx, wanted)) return false;
    out = std::move(found);
    return true;
}

bool load_asset_guid(const sys::JsonValue& value, LoadContext& ctx, const AssetType& wanted, std::string& guid) {
    // Null and "" both mean no reference; they return before the note below, so the content check
    // has nothing to look up for them.
    if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
        guid.clear();
        return true;
    }
    AssetLoadContext* actx = asset_context(ctx);
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!is_guid(text)) {
            ctx.error("'" + excerpt(text) + "' is not a GUID (32 lower-case hex digits)");
            return false;
        }
        // Only the form of the GUID is checked. One that names no asset passes here and is left to
        // the content check through the note.
        guid = text;
    } else if (value.is_object() && value.size() == 1 && value.contains("address") && value["address"].is_string()) {
        if (!actx) {
            ctx.error("address references cannot be resolved here");
            return false;
        }
        guid = actx->guid_of_address(value["address"].get<std::string>());
        if (guid.empty()) return false;
    } else {
        ctx.error("expected a GUID string, {\"address\": \"<key>\"} or null, got " + json_kind(value));
        return false;
    }
    // A GUID string is accepted under other contexts too, just without a note.
    if (actx) actx->note_reference(guid, wanted);
    return true;
}

}  // namespace detail
}  // namespace plat
