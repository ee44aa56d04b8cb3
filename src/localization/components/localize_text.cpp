/*
 * Writes translated text to a label, and holds the missing-label check and error line that the
 * rich-text component uses too.
 */
#include "localization/components/localize_text.hpp"

#include "core/log/logs.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::localization {

void LocalizeText::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                std::vector<std::string>&) {
    // An instance that is not a component gives null here and is passed over without a problem.
    const auto* component = dynamic_cast<const plat::Component*>(&instance);
    if (component && !component->get_component<plat::TextLabel>())
        problems.push_back("its object has no TextLabel to show the translated text");
}

void LocalizeText::ReportMissingLabel(const Localize& component, std::string_view kind, const std::string& text) {
    // The kind is a parameter because LocalizeRichText reports through here under its own name.
    common::Logs::Localization().Error(std::string(kind) + " on \"" + component.owner().name() +
                                       "\" has no TextLabel; its text is ignored: " + plat::excerpt(text));
}

void LocalizeText::Present(const std::string& text) {
    // Target has already retried the lookup, so null means the object has no label at this moment.
    plat::TextLabel* label = Target();
    if (!label) {
        ReportMissingLabel(*this, "LocalizeText", text);
        return;
    }
    label->set_text(text);
}

}  // namespace zarn::localization
