#pragma once

#include <functional>
#include <memory>

#include "bootstrap/framework/game_systems.hpp"
#include "bootstrap/framework/game_systems_options.hpp"
#include "bootstrap/framework/i_game_system_builder.hpp"
#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// Creates the game's world, its shared record and every system, sorted into the early and late
// group sets and one group set per game state. Each subsystem registers its systems at their
// rows of the wiring tables in its own wiring file; this adds the stand-ins of systems not built
// yet at the rows of the systems they stand for (tests/bootstrap/wiring_table.txt lists them).
class GameSystemsBuilder final : public IGameSystemBuilder, public GameSystemsOptions {
public:
    GameSystemsBuilder();

    // A builder with the defaults, adjusted by withBuilder when given, then built.
    static std::shared_ptr<GameSystems> Build(Services& services, const GameReferences& references,
                                              const std::function<void(GameSystemsBuilder&)>& withBuilder);

    // Throws for an empty LevelSchedulerConfigs or ThemeConfigs.
    std::shared_ptr<GameSystems> Build(Services& services, const GameReferences& references) override;
};

// The level seed when none is set: the millisecond part (0 to 999) of the clock's current time.
std::int32_t ClockMilliseconds(const plat::Clock& clock);

}  // namespace zarn::tubeway2
