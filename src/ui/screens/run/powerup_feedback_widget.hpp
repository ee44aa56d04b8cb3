#pragma once

#include <memory>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {
class PlayableDirector;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

struct SharedData;
class UIInterpolatedPosition;

// A power-up kind's icon.
struct TaggedPowerup {
    common::DataTag Tag{};
    std::shared_ptr<plat::Sprite> Sprite;

    static void reflect(plat::TypeBuilder<TaggedPowerup>& t);
};

// The visual half of power-up feedback: the collected power-up's icon flying into its slot.
class PowerupFeedbackWidget final : public plat::Component {
public:
    // Shows the kind's icon (the authored one for a kind without an entry) and starts the
    // timeline with its slot track bound to the animator of that kind's slot.
    void Init(SharedData& shared, plat::ecs::PackedEntity entity, common::DataTag powerupTag);
    void InitializeInterpolators(plat::RectTransform& start, const plat::Handle<plat::RectTransform>& end);

    static void reflect(plat::TypeBuilder<PowerupFeedbackWidget>& t);

private:
    plat::Handle<plat::PlayableDirector> _director;
    common::DataTag _tag{};
    std::vector<TaggedPowerup> _powerups;
    plat::Handle<plat::Image> _image;
    std::vector<plat::Handle<UIInterpolatedPosition>> _interpolators;
};

}  // namespace zarn::tubeway2
