/*
 * Shows a collected power-up's icon on a feedback object, starts its timeline and aims its
 * interpolators at a target rect. Init picks the sprite by tag and starts playback through
 * FeedbackWidgets, while InitializeInterpolators sets the two ends of the flight. Both work on
 * references that are exposed to authored data through reflect.
 */
#include "ui/screens/run/powerup_feedback_widget.hpp"

#include "core/tags/data_tags.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/timeline/playable_director.hpp"
#include "ui/screens/run/feedback_widget_support.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"

namespace zarn::tubeway2 {

void TaggedPowerup::reflect(plat::TypeBuilder<TaggedPowerup>& t) {
    t.field("Tag", &TaggedPowerup::Tag).field("Sprite", &TaggedPowerup::Sprite);
}

void PowerupFeedbackWidget::Init(SharedData& shared, plat::ecs::PackedEntity entity, common::DataTag powerupTag) {
    // The first entry with the tag wins; with no match the loop ends and the image is left
    // untouched.
    for (const TaggedPowerup& powerup : _powerups) {
        if (powerup.Tag != powerupTag) continue;
        if (plat::Image* image = _image.try_get()) image->set_sprite(powerup.Sprite);
        break;
    }
    // The override ties the duration-animator tag to this power-up's tag, so one template can
    // serve different slots.
    FeedbackWidgets::StartTimeline(
        shared, entity, _tag, _director,
        {OverrideTag{common::DataTags::Animation::InRunUI_TargetPowerupDuration, powerupTag}});
}

void PowerupFeedbackWidget::InitializeInterpolators(plat::RectTransform& start,
                                                    const plat::Handle<plat::RectTransform>& end) {
    FeedbackWidgets::AimInterpolators(_interpolators, start, end, true);
}

void PowerupFeedbackWidget::reflect(plat::TypeBuilder<PowerupFeedbackWidget>& t) {
    t.field("_director", &PowerupFeedbackWidget::_director)
        .field("_tag", &PowerupFeedbackWidget::_tag)
        .field("_powerups", &PowerupFeedbackWidget::_powerups)
        .field("_image", &PowerupFeedbackWidget::_image)
        .field("_interpolators", &PowerupFeedbackWidget::_interpolators);
}

}  // namespace zarn::tubeway2
