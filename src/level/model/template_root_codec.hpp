#pragma once

#include <string>

#include "level/model/template_root.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/type_name.hpp"
#include "platform/engine/type_registry.hpp"

// Loads like a template pointer; a template whose root lacks the C fails the load, so the
// content check reports it.
template <class C>
struct plat::FieldCodec<zarn::tubeway2::TemplateRoot<C>> {
    static void load(zarn::tubeway2::TemplateRoot<C>& out, const sys::JsonValue& value, LoadContext& ctx) {
        plat::Template* loaded = out.Template();
        plat::codec_load(loaded, value, ctx);
        if (loaded && !loaded->template root_component<C>()) {
            const TypeInfo* info = ctx.registry().find(typeid(C));
            ctx.error("the template '" + loaded->name() + "' has no " +
                      (info ? info->name : std::string(plat::type_name<C>())) + " on its root");
            return;
        }
        out = zarn::tubeway2::TemplateRoot<C>(loaded);
    }
};
