#pragma once

#include <string>
#include <utility>

#include "platform/assets/asset_ref.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// A catalog reference (by asset GUID) to a template whose root carries a screen of type T.
// T may be a screen type only declared here: loading the reference (UIView::Load) checks the
// loaded template for T; content is checked for a UIScreen. UIScreenReference<> is the plain
// reference that every typed one converts to.
template <class T = UIScreen>
class UIScreenReference {
public:
    UIScreenReference() = default;
    explicit UIScreenReference(std::string guid) : _guid(std::move(guid)) {}

    const std::string& Guid() const noexcept { return _guid; }
    // The catalog key.
    plat::AssetKey RuntimeKey() const { return plat::AssetKey(_guid); }
    bool RuntimeKeyIsValid() const noexcept { return !_guid.empty(); }

    // A new plain reference with the same GUID.
    operator UIScreenReference<>() const
        requires(!std::is_same_v<T, UIScreen>)
    {
        return UIScreenReference<>(_guid);
    }

    friend bool operator==(const UIScreenReference& a, const UIScreenReference& b) noexcept {
        return a._guid == b._guid;
    }

private:
    std::string _guid;
};

}  // namespace zarn::tubeway2

namespace plat {

template <class T>
struct FieldCodec<zarn::tubeway2::UIScreenReference<T>> {
    static void load(zarn::tubeway2::UIScreenReference<T>& out, const sys::JsonValue& v, LoadContext& ctx) {
        std::string guid;
        if (detail::load_asset_guid(v, ctx, detail::component_template_type<zarn::tubeway2::UIScreen>(), guid))
            out = zarn::tubeway2::UIScreenReference<T>(std::move(guid));
    }
};

}  // namespace plat
