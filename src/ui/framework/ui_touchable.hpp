#pragma once

#include "platform/engine/event.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_events.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// An invisible touch area: it draws nothing, yet takes pointer hits over its rectangle and
// raises onTouch when a pointer comes down on it.
class UITouchable final : public plat::Graphic, public plat::IPointerDownHandler {
public:
    plat::EngineEvent<>& onTouch() noexcept { return _onTouch; }

    void on_pointer_down(plat::PointerEventData& data) override;

    static void reflect(plat::TypeBuilder<UITouchable>& t);

private:
    plat::EngineEvent<> _onTouch;
};

}  // namespace zarn::tubeway2
