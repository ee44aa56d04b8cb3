/*
 * Writes a counting number into a label as the blend moves. start sets a cached blend far from
 * real ones, and update redraws when Blend differs from that cache.
 */
#include "ui/widgets/ui_interpolated_number.hpp"

#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/device_locale.hpp"
#include "ui/widgets/number_interpolator.hpp"

namespace zarn::tubeway2 {

void UIInterpolatedNumber::start() {
    // The first frame always draws.
    _blend = std::numeric_limits<float>::max();
    _value = std::numeric_limits<std::int32_t>::max();
}

void UIInterpolatedNumber::update() {
    plat::TextLabel* text = _text.try_get();
    // Without a label the cached blend stays as it was, so the number is drawn once a label is
    // there.
    if (!text || plat::approximately(Blend, _blend)) return;
    _blend = Blend;
    // From 0 to 1500 at 0.5 this gives 750.
    _value = InterpolateCeiling(Begin, End, Blend);
    // With English digit groups, 1500 reads "1,500" in the separated format and "1500" otherwise.
    text->set_text(_format == Format::Seperated ? plat::to_text(_value, "N0", plat::text::current_culture())
                                                : plat::to_text(_value));
}

void UIInterpolatedNumber::reflect(plat::TypeBuilder<UIInterpolatedNumber>& t) {
    t.field("_text", &UIInterpolatedNumber::_text)
        .field("_format", &UIInterpolatedNumber::_format)
        .field("Begin", &UIInterpolatedNumber::Begin)
        .field("End", &UIInterpolatedNumber::End)
        .field("Blend", &UIInterpolatedNumber::Blend, plat::Animatable);
}

}  // namespace zarn::tubeway2
