#include "ui/ui_wiring.hpp"

#include <memory>

#include "ui/framework/transition_in_system.hpp"
#include "ui/framework/transition_out_when_ready_for_play.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_transition.hpp"
#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2 {

void WireUI(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    const UIReferencesConfig* references = context.References.UIReferences;
    // The one state-change wipe: closed on entering None (with the main menu) and Transition,
    // it stays closed through Cleanup until Home is ready to be seen.
    const auto transition = std::make_shared<UITransition>(
        context.Log, Views::Transition(),
        references ? UIScreenReference<>(references->TransitionScreen) : UIScreenReference<>());

    wiring.Add(E, "6", std::make_shared<UISystem>());

    wiring.AddIf(N, "1", context.Options.EnableMainMenu,
                 [&] { return std::make_shared<TransitionInSystem>(context.Log, transition); });

    wiring.Add(H, "2", std::make_shared<TransitionOutWhenReadyForPlay>(context.Log, transition));

    wiring.Add(T, "1", std::make_shared<TransitionInSystem>(context.Log, transition));
}

}  // namespace zarn::tubeway2
