#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/timeline/track_asset.hpp"

namespace zarn::tubeway2 {

// An animation track bound to the animator registered under its tag.
class TubewayAnimationTrack final : public plat::AnimationTrack {
public:
    common::DataTag AnimatorTag{};

    static void reflect(plat::TypeBuilder<TubewayAnimationTrack>& t);
};

}  // namespace zarn::tubeway2
