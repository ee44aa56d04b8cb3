#pragma once

#include "platform/assets/builtin_assets.hpp"

namespace zarn::tubeway2 {

// A template that a configuration asset names directly ({"asset": "<guid>"}), loaded and
// released with it, whose root must carry a C: the theme's district and skyline, for example.
// Its field codec is in template_root_codec.hpp, for the reflect() definitions.
template <class C>
class TemplateRoot {
public:
    TemplateRoot() = default;
    explicit TemplateRoot(plat::Template* value) : _template(value) {}

    plat::Template* Template() const { return _template; }
    // The root's C; null when none is named.
    C* Get() const { return _template ? _template->root_component<C>() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    plat::Template* _template = nullptr;
};

}  // namespace zarn::tubeway2
