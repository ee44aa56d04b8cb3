#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/timeline/marker.hpp"

namespace zarn::tubeway2 {

// Where the loop LoopId ends; passing it sends an active loop back to its start.
class TubewayTimelineLoopEndMarker final : public plat::Marker {
public:
    common::DataTag LoopId{};
    int flags = 0;

    int notification_flags() const override { return flags; }

    static void reflect(plat::TypeBuilder<TubewayTimelineLoopEndMarker>& t);
};

}  // namespace zarn::tubeway2
