/*
 * Registers the UI model's types under their string names: screens as a component, the reference
 * config and timeline signal as assets, and the tutorial prompt as a record with a component that
 * provides it.
 */
#include "ui/model/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/timelines/ui_screen_wrapper.hpp"
#include "ui/model/tutorial/tutorial_screen_component.hpp"
#include "ui/model/tutorial/tutorial_screen_component_provider.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2::ui_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<UIReferencesConfig>("UIReferencesConfig");
    registry.component<UIScreen>("UIScreen");
    registry.asset<UIScreenWrapper>("UIScreenWrapper");
    registry.record<TutorialScreenComponent>("TutorialScreenComponent");
    // The check is set on the registration entry that component returns, so it belongs to this
    // provider type alone.
    registry.component<TutorialScreenComponentProvider>("TutorialScreenComponentProvider").content_rule =
        &TutorialScreenComponentProvider::CheckContent;
}

}  // namespace zarn::tubeway2::ui_model
