#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
class AnimatorOverrideController;
class Object;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

struct BoardData {
    plat::AssetReference<plat::Template> Board;  // the board's model, loaded when a run is prepared
    // Clips of the character's state machine and the clips played instead while riding.
    std::shared_ptr<plat::AnimatorOverrideController> OverrideController;

    static void reflect(plat::TypeBuilder<BoardData>& t);
};

// Boards and board charge.
class BoardsConfig final : public plat::Asset {
public:
    std::vector<BoardData> Boards;  // only the first is ridden
    float ChargeEnergyRequired = 100.0f;
    float ChargeEnergyDrainPerSecond = 10.0f;
    float ChargeEnergyScale = 1.0f;  // a value not above 0 counts as 1 (and the required energy as 100)
    float PromptAfterSeconds = 20.0f;
    float LoopPromptAfterSeconds = 14.0f;
    int ActivationPromptTimes = 3;

    // One message per charge value the board charge cannot work with: a required energy that
    // is not above 0 would leave the board full for good, a negative drain would never end a
    // ride. Empty when usable.
    std::vector<std::string> Problems() const;
    // InvalidOperationException naming the asset and every problem.
    void ThrowIfInvalid() const;
    // The content check's rule over a loaded asset of this type: the charge values, and a first
    // board with a model and an override controller.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<BoardsConfig>& t);
};

}  // namespace zarn::tubeway2
