/*
 * Holds the validity rules of the boards configuration and registers its fields by name. Problems
 * collects messages about the charge values; ThrowIfInvalid hands them to ThrowIfProblems, while
 * CheckContent adds them to a caller's list together with rules about the first board.
 */
#include "core/configs/boards_config.hpp"

#include <cmath>
#include <utility>

#include "core/configs/config_problems.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BoardData::reflect(plat::TypeBuilder<BoardData>& t) {
    t.field("Board", &BoardData::Board).field("OverrideController", &BoardData::OverrideController);
}

std::vector<std::string> BoardsConfig::Problems() const {
    std::vector<std::string> problems;
    // The finiteness test comes first because NaN compares false with everything and would slip
    // past the range test, as would positive infinity.
    if (!std::isfinite(ChargeEnergyRequired) || ChargeEnergyRequired <= 0.0f)
        problems.push_back(
            plat::format("ChargeEnergyRequired must be a finite number above 0 (is {0})", ChargeEnergyRequired));
    // Zero is accepted here, unlike for the required energy: only a negative drain is reported.
    if (!std::isfinite(ChargeEnergyDrainPerSecond) || ChargeEnergyDrainPerSecond < 0.0f)
        problems.push_back(plat::format("ChargeEnergyDrainPerSecond must be a finite number of 0 or more (is {0})",
                                        ChargeEnergyDrainPerSecond));
    return problems;
}

void BoardsConfig::ThrowIfInvalid() const { common::ThrowIfProblems("BoardsConfig", *this, Problems()); }

// Appends to the caller's list without clearing it. The unnamed last parameter takes warnings, and
// this rule has none to give.
void BoardsConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                std::vector<std::string>&) {
    const auto* config = dynamic_cast<const BoardsConfig*>(&instance);
    // An object of another type is passed over without a message.
    if (!config) return;
    for (std::string& problem : config->Problems()) problems.push_back(std::move(problem));
    if (config->Boards.empty()) {
        problems.push_back("Boards lists no board: the board ride cannot be made");
        // Stops here because front() on an empty vector is undefined behaviour.
        return;
    }
    // Later entries are not examined, so a second board without a model brings no message.
    const BoardData& board = config->Boards.front();
    if (!board.Board.runtime_key_is_valid()) problems.push_back("Boards[0].Board names no board model");
    if (!board.OverrideController)
        problems.push_back("Boards[0].OverrideController is not set: the character would ride with its running clips");
}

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
