#pragma once

#include <vector>

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

struct BoardData {
    plat::AssetReference<plat::Template> Board;  // the board's model
    static void reflect(plat::TypeBuilder<BoardData>& t);
};

// Boards and board charge.
class BoardsConfig final : public plat::Asset {
public:
    std::vector<BoardData> Boards;
    float ChargeEnergyRequired = 100.0f;
    float ChargeEnergyDrainPerSecond = 10.0f;
    float ChargeEnergyScale = 1.0f;  // a value not above 0 counts as 1
    float PromptAfterSeconds = 20.0f;
    float LoopPromptAfterSeconds = 14.0f;
    int ActivationPromptTimes = 3;

    static void reflect(plat::TypeBuilder<BoardsConfig>& t);
};

}  // namespace zarn::tubeway2
