/*
 * Fills a feedback widget's label, starts its timeline and aims its flight. The FeedbackWidgets
 * helpers do the timeline and interpolator work, using the handles and tag that reflect registers
 * by name.
 */
#include "ui/screens/run/value_feedback_widget.hpp"

#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/device_locale.hpp"
#include "platform/timeline/playable_director.hpp"
#include "ui/screens/run/feedback_widget_support.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"

namespace zarn::tubeway2 {

void ValueFeedbackWidget::InjectData(SharedData& shared, plat::ecs::PackedEntity entity, float value) {
    // The current culture decides the decimal separator, so 1.5 can read "+1.5" or "+1,5". The
    // plus is literal and is written whatever the sign of the value.
    if (plat::TextLabel* label = _text.try_get())
        label->set_text(plat::format(plat::text::current_culture(), "+{0}", value));
    FeedbackWidgets::StartTimeline(shared, entity, _tag, _director);
}

void ValueFeedbackWidget::InitializeInterpolators(plat::RectTransform& start,
                                                  const plat::Handle<plat::RectTransform>& end) {
    FeedbackWidgets::AimInterpolators(_interpolators, start, end, true);
}

void ValueFeedbackWidget::reflect(plat::TypeBuilder<ValueFeedbackWidget>& t) {
    t.field("_director", &ValueFeedbackWidget::_director)
        .field("_tag", &ValueFeedbackWidget::_tag)
        .field("_interpolators", &ValueFeedbackWidget::_interpolators)
        .field("_text", &ValueFeedbackWidget::_text);
}

}  // namespace zarn::tubeway2
