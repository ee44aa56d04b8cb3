#include "core/configs/boards_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BoardData::reflect(plat::TypeBuilder<BoardData>& t) { t.field("Board", &BoardData::Board); }

void BoardsConfig::reflect(plat::TypeBuilder<BoardsConfig>& t) {
    t.field("Boards", &BoardsConfig::Boards)
        .field("ChargeEnergyRequired", &BoardsConfig::ChargeEnergyRequired)
        .field("ChargeEnergyDrainPerSecond", &BoardsConfig::ChargeEnergyDrainPerSecond)
        .field("ChargeEnergyScale", &BoardsConfig::ChargeEnergyScale)
        .field("PromptAfterSeconds", &BoardsConfig::PromptAfterSeconds)
        .field("LoopPromptAfterSeconds", &BoardsConfig::LoopPromptAfterSeconds)
        .field("ActivationPromptTimes", &BoardsConfig::ActivationPromptTimes);
}

}  // namespace zarn::tubeway2
