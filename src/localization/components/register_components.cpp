/*
 * Registers the localize base and its three concrete components by name, and attaches the label
 * check where a missing label counts as an error.
 */
#include "localization/components/register_components.hpp"

#include "localization/components/localize.hpp"
#include "localization/components/localize_rich_text.hpp"
#include "localization/components/localize_text.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::localization {

void register_components(plat::TypeRegistry& registry) {
    registry.component<Localize>("Localize");
    registry.component<LocalizeText, Localize>("LocalizeText").content_rule = &LocalizeText::CheckContent;
    registry.component<LocalizeRichText, Localize>("LocalizeRichText").content_rule = &LocalizeText::CheckContent;
    // No content rule here: this kind accepts an object without a label.
    registry.component<LocalizeRichLabel, Localize>("LocalizeRichLabel");
}

}  // namespace zarn::localization
