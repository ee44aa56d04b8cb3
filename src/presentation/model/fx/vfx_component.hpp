#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/tags/data_tag.hpp"
#include "platform/engine/object.hpp"
#include "presentation/model/fx/vfx_event_listener.hpp"
#include "presentation/model/fx/vfx_handler.hpp"

namespace zarn::tubeway2 {

class VfxThemeConfig;

// An entity's effect pipeline: the listener on its object, the effect theme it plays through
// and the effect instances made so far.
struct VfxComponent {
    plat::Handle<VfxEventListener> EventListener;
    common::DataTag ThemeConfigTag{};
    // Resolved by the effect listener; null until then.
    const VfxThemeConfig* ThemeConfig = nullptr;
    // By effect reference tag, one instance each.
    // Weak: the instances go with the entity's scene object.
    std::unordered_map<std::int32_t, plat::Handle<VfxHandler>> EventInstancesByEvent;

    void Init(const VfxThemeConfig* theme) { ThemeConfig = theme; }
    // Reuse keeps the theme tag.
    void AutoReset() {
        EventListener.reset();
        ThemeConfig = nullptr;
        EventInstancesByEvent.clear();
    }
};

}  // namespace zarn::tubeway2
