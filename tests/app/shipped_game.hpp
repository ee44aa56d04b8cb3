#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "bootstrap/framework/game_systems_runner.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "bootstrap/model/game_references.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2 {

// The shipped game's systems built from its game references, started in None and handed to the
// runner; the test's engine then plays it frame by frame. Null (with a test failure) when the
// references do not load or the start fails.
inline std::shared_ptr<GameSystems> StartShippedGame(plat::testing::EngineHarness& harness, Services& services) {
    auto references = harness.catalog().load<GameReferencesConfig>(plat::AssetKey("game_references"));
    if (!references.wait_for_completion()) {
        ADD_FAILURE() << references.error();
        return nullptr;
    }
    auto systems = GameSystemsBuilder::Build(services, references.result()->References, nullptr);
    auto init = systems->Initialize(GameState::None);
    if (!harness.complete(init) || !init.is_succeeded()) {
        ADD_FAILURE() << "the start failed: " << (init.is_faulted() ? plat::message_of(init.exception()) : "not done");
        return nullptr;
    }
    GameSystemsRunner::Run(systems);
    return systems;
}

}  // namespace zarn::tubeway2
