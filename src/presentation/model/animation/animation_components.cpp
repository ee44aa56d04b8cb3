#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/animation/data_tag_animator.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BouncyTarpAnimationEventListener::reflect(plat::TypeBuilder<BouncyTarpAnimationEventListener>& t) {
    t.field("Entity", &BouncyTarpAnimationEventListener::Entity, plat::NotAuthored);
}

void DataTagAnimator::reflect(plat::TypeBuilder<DataTagAnimator>& t) {
    t.field("_tag", &DataTagAnimator::_tag).field("_animator", &DataTagAnimator::_animator);
}

}  // namespace zarn::tubeway2
