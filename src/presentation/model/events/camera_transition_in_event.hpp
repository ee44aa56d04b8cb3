#pragma once

#include "core/tags/data_tag.hpp"
#include "level/model/triggers/i_push_event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Blend to the tagged camera.
struct CameraTransitionInEvent : IPushEvent {
    CameraTransitionInEvent() = default;
    explicit CameraTransitionInEvent(common::DataTag tag) : CameraTag(tag) {}

    common::DataTag CameraTag{};

    // Defined with the camera manager, which sees the shared record.
    void Push(SharedData& sharedData) const override;

    static void reflect(plat::TypeBuilder<CameraTransitionInEvent>& t);
};

}  // namespace zarn::tubeway2
