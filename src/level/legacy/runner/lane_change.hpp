#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/base_data.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/tween/tweens.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// The running lane change of a container. Nothing in the library clears Active: the code that
// moves the actor sideways ends a change once it reaches TargetLane.
class LaneChangeData : public gamecore::BaseData {
public:
    bool Active = false;
    std::int32_t Direction = 0;
    std::int32_t TargetLane = 0;
    std::int32_t RotationDirection = 0;  // written by nothing in the library
    plat::TweenHandle Tweener;

    // "{Active} : {Direction} : {TargetLane}"
    std::string ToString() const;
    // Stops a running lean where it is.
    void TearDown() override;
};

// Starts a change of _numberOfLanes lanes (3 units each) over _laneChangeDistance forward: the
// sideways speed, the target lane, and a lean of the rig out and back.
class StartLaneChangeEffect : public gamecore::Effect {
public:
    enum class Direction : std::int32_t { Right = 1, Left = -1 };

    Direction _direction = Direction::Right;
    std::int32_t _numberOfLanes = 1;
    float _laneChangeDistance = 4.5f;
    gamecore::DataTag_Old _velocityXTag, _velocityZTag, _worldOffsetXTag;
    bool _applyRotation = true;
    float _rotationAngle = 45.0f;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<StartLaneChangeEffect>& t);
    // A distance of 0 (or less) gives no sideways speed that makes sense.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

inline constexpr plat::EnumEntry<StartLaneChangeEffect::Direction> kLaneChangeDirectionEntries[] = {
    {StartLaneChangeEffect::Direction::Right, "Right"}, {StartLaneChangeEffect::Direction::Left, "Left"}};
constexpr std::span<const plat::EnumEntry<StartLaneChangeEffect::Direction>> enum_entries(
    StartLaneChangeEffect::Direction) {
    return kLaneChangeDirectionEntries;
}

}  // namespace zarn::runner
