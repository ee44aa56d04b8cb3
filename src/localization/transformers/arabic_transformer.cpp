/*
 * Shapes a text for right-to-left display and brings its number placeholders through unharmed. A
 * text without the number format is shaped directly; otherwise Apply swaps placeholders, shapes,
 * and undoes the swaps in reverse order.
 */
#include "localization/transformers/arabic_transformer.hpp"

#include <string_view>

#include "platform/text/shaping.hpp"

namespace zarn::localization {
namespace {

constexpr std::string_view Plain = "{0}";
constexpr std::string_view Number = "{0:0.##}";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is not itself searched again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "{1}", "{2}", ...: the first placeholder the text does not hold (shaping keeps it as it is).
std::string FreePlaceholder(const std::string& text) {
    // A text with "{1}" and "{3}" gives "{2}". The loop ends because a text holds finitely many
    // placeholders.
    for (unsigned n = 1;; ++n) {
        std::string candidate = "{" + std::to_string(n) + "}";
        if (text.find(candidate) == std::string::npos) return candidate;
    }
}

}  // namespace

std::string ArabicTransformer::Apply(const std::string& text) const {
    const plat::text::ShapeOptions options{.keep_marks = true, .western_digits = true};
    if (text.find(Number) == std::string::npos) return plat::text::shape_for_display(text, options);
    std::string source = text;
    std::string parked;
    // Parking has to come before the number format becomes "{0}": "{0} / {0:0.##}" turns into "{1}
    // / {0}", and the two stay distinct.
    if (source.find(Plain) != std::string::npos) {
        parked = FreePlaceholder(source);
        ReplaceAll(source, Plain, parked);
    }
    ReplaceAll(source, Number, Plain);
    std::string shaped = plat::text::shape_for_display(source, options);
    // The number format is restored first; were the parked placeholder turned back before it, this
    // line would give that one the number format too.
    ReplaceAll(shaped, Plain, Number);
    if (!parked.empty()) ReplaceAll(shaped, parked, Plain);
    return shaped;
}

}  // namespace zarn::localization
