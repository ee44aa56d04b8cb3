/*
 * Connects the board and key widgets to the shared feedback helpers, which request the timeline
 * and aim the flight. Both widgets pass their authored director and tag on with the entity they
 * are given; the board widget also has interpolators to aim. Neither keeps the entity or the
 * shared data after Init.
 */
#include "ui/screens/run/board_perk_widget.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/timeline/playable_director.hpp"
#include "ui/screens/run/feedback_widget_support.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"

namespace zarn::tubeway2 {

void BoardPerkWidget::Init(SharedData& shared, plat::ecs::PackedEntity entity) {
    FeedbackWidgets::StartTimeline(shared, entity, _tag, _director);
}

void BoardPerkWidget::InitializeInterpolators(plat::RectTransform& start,
                                              const plat::Handle<plat::RectTransform>& end) {
    // False selects a moving start: the interpolators get the start transform itself and no fixed
    // position.
    FeedbackWidgets::AimInterpolators(_interpolators, start, end, false);
}

void BoardPerkWidget::reflect(plat::TypeBuilder<BoardPerkWidget>& t) {
    t.field("_director", &BoardPerkWidget::_director)
        .field("_tag", &BoardPerkWidget::_tag)
        .field("_interpolators", &BoardPerkWidget::_interpolators);
}

void KeyPerkWidget::Init(SharedData& shared, plat::ecs::PackedEntity entity) {
    FeedbackWidgets::StartTimeline(shared, entity, _tag, _director);
}

void KeyPerkWidget::reflect(plat::TypeBuilder<KeyPerkWidget>& t) {
    t.field("_director", &KeyPerkWidget::_director).field("_tag", &KeyPerkWidget::_tag);
}

}  // namespace zarn::tubeway2
