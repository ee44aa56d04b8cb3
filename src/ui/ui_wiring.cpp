#include "ui/ui_wiring.hpp"

#include <memory>

#include "meta/model/gamedata/gamedata_service.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/screens/screen_main_system.hpp"

namespace zarn::tubeway2 {

void WireUI(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const GameReferences& references = context.References;
    wiring.Add(E, "6", std::make_shared<UISystem>());

    // Loaded on entering Home, the home screen stays through the intro and goes with the run.
    const GamedataService* gamedata = context.Services.GamedataService.get();
    const auto screenMain = std::make_shared<ScreenMainSystem>(
        Views::Default(), references.UIReferences, references.CharactersDataConfig,
        gamedata ? gamedata->Collection().Dashers : Gamedata::DasherCollection{},
        gamedata ? gamedata->Collection().Ladders : Gamedata::LadderCollection{}, nullptr);
    wiring.Partial(H, "4b", EcsSystemType::Init | EcsSystemType::Load, screenMain, context.Options.EnableMainMenu);
    wiring.Partial(R, "79", EcsSystemType::Destroy, screenMain);
}

}  // namespace zarn::tubeway2
