#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/timeline/marker.hpp"

namespace zarn::tubeway2 {

// Where the loop LoopId starts; passing it makes the loop active.
class TubewayTimelineLoopStartMarker final : public plat::Marker {
public:
    common::DataTag LoopId{};
    int flags = 0;

    int notification_flags() const override { return flags; }

    static void reflect(plat::TypeBuilder<TubewayTimelineLoopStartMarker>& t);
};

}  // namespace zarn::tubeway2
