#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {
class Object;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Score values per distance and per pickup. The score values have no usable built-in value:
// they are NaN until the authored asset sets them, and Problems() names each one it lacks.
class StatsConfig final : public plat::Asset {
public:
    static constexpr float NotAuthored = std::numeric_limits<float>::quiet_NaN();

    float ScoreRunMultiplier = NotAuthored;  // per world unit run forward
    float ScorePerCoin = NotAuthored;        // per coin of a pickup's amount
    float ScorePerCoinSack = NotAuthored;
    float ScorePerBoardCharge = NotAuthored;
    float ScorePerBuriedItem = NotAuthored;
    float ScorePerMagnet = NotAuthored;
    float ScorePerCoinDoubler = NotAuthored;
    float MultiplierOnBoard = 1.0f;

    // One message per score value that is missing, infinite or negative; empty when usable.
    std::vector<std::string> Problems() const;
    // InvalidOperationException naming the asset and every problem.
    void ThrowIfInvalid() const;
    // The content check's rule over a loaded asset of this type.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<StatsConfig>& t);
};

}  // namespace zarn::tubeway2
