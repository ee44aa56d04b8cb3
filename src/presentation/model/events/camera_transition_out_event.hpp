#pragma once

#include "core/tags/data_tag.hpp"
#include "level/model/triggers/i_push_event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Blend away from the tagged camera.
struct CameraTransitionOutEvent : IPushEvent {
    CameraTransitionOutEvent() = default;
    explicit CameraTransitionOutEvent(common::DataTag tag) : CameraTag(tag) {}

    common::DataTag CameraTag{};

    // Defined with the camera manager, which sees the shared record.
    void Push(SharedData& sharedData) const override;

    static void reflect(plat::TypeBuilder<CameraTransitionOutEvent>& t);
};

}  // namespace zarn::tubeway2
