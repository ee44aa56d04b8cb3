/*
 * Finds the screen of a tutorial prompt through its template and describes the prompt's fields to
 * the type registry.
 */
#include "ui/model/tutorial/tutorial_screen_component.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

const UIScreen* TutorialScreenComponent::Screen() const {
    // Null has three causes: no template, a template without a root, or a root without a UIScreen.
    // Only the root is asked.
    return ScreenPrefab && ScreenPrefab->root() ? ScreenPrefab->root()->get_component<UIScreen>() : nullptr;
}

void TutorialScreenComponent::reflect(plat::TypeBuilder<TutorialScreenComponent>& t) {
    t.field("ScreenPrefab", &TutorialScreenComponent::ScreenPrefab)
        .field("DespawnDelay", &TutorialScreenComponent::DespawnDelay)
        .field("DespawnOnExit", &TutorialScreenComponent::DespawnOnExit);
}

}  // namespace zarn::tubeway2
