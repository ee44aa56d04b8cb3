/*
 * Maps each tag group to its name; the views point at string literals, so they stay valid for the
 * whole program.
 */
#include "core/tags/data_tag_namespace.hpp"

namespace zarn::common {

std::string_view enum_name(DataTagNamespace ns) {
    switch (ns) {
        case DataTagNamespace::Default: return "Default";
        case DataTagNamespace::Themed: return "Themed";
        case DataTagNamespace::Camera: return "Camera";
        case DataTagNamespace::AttachPoint: return "AttachPoint";
        case DataTagNamespace::Vfx: return "Vfx";
        case DataTagNamespace::Animation: return "Animation";
        case DataTagNamespace::Timelines: return "Timelines";
        case DataTagNamespace::Character: return "Character";
        case DataTagNamespace::Audio: return "Audio";
        case DataTagNamespace::Perks: return "Perks";
        case DataTagNamespace::Screens: return "Screens";
        case DataTagNamespace::Currencies: return "Currencies";
    }
    // Reached by a number that matches no enumerator, such as 1 or 4. The view is empty and its
    // data() is null, so check empty() before passing it on as a C string.
    return {};
}

}  // namespace zarn::common
