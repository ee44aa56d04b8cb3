/*
 * Puts translated text on a rich-text label through one Show shared by both component kinds, which
 * differ only when the label is missing.
 */
#include "localization/components/localize_rich_text.hpp"

#include "localization/components/localize_text.hpp"
#include "localization/model/localization.hpp"

namespace zarn::localization {

void LocalizeRichText::Show(plat::TextLabel& label, const std::string& text, bool allowRightToLeft) {
    label.set_text(text);
    // With the flag off, the label keeps the direction it had; it is not reset to left-to-right.
    if (allowRightToLeft) label.set_right_to_left(Localization::IsRightToLeftText());
}

void LocalizeRichText::Present(const std::string& text) {
    plat::TextLabel* label = Target();
    if (!label) {
        LocalizeText::ReportMissingLabel(*this, "LocalizeRichText", text);
        return;
    }
    Show(*label, text, AllowRLT);
}

void LocalizeRichLabel::Present(const std::string& text) {
    if (plat::TextLabel* label = Target()) LocalizeRichText::Show(*label, text, AllowRLT);
}

}  // namespace zarn::localization
