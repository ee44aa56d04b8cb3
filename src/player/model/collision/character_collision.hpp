#pragma once

#include <cstdint>
#include <span>

#include "platform/base/bounds.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/math_types.hpp"

namespace plat {
class PhysicsWorld;
struct ControllerHit;
}  // namespace plat

namespace zarn::tubeway2 {

class CharacterControllerCollider;
struct HitData;

// Classifies a character controller contact by the side and height the obstacle was met at,
// and where across or along the obstacle it landed. Pure geometry over the contact and both
// bounds; the tolerances are process-wide and replaced when a run starts.
class CharacterCollision {
public:
    CharacterCollision() = delete;

    // All: not classified, or any.
    // Left and Right name the side of the player the obstacle is on.
    enum class Facing : std::int32_t { All = 0, Front = 1, Left = 2, Right = 3 };
    enum class Height : std::int32_t { All = 0, Center = 1, Bottom = 2, Top = 3 };
    enum class FrontalImpactOffset : std::int32_t { All = 0, Middle = 1, LeftCorner = 2, RightCorner = 3 };
    enum class SideImpactDepth : std::int32_t { All = 0, Middle = 1, FrontCorner = 2, BackCorner = 3 };

    // Width of the corner zones of a frontal contact; never configured.
    static constexpr float OneThirdLaneWidth = 0.99f;
    static constexpr float DefaultStumbleCornerTolerance = 2.25f;
    static constexpr float DefaultFrontCornerTolerance = 70.0f;  // degrees
    static constexpr float DefaultBottomAreaHeight = 0.45f;
    static constexpr float DefaultTopAreaHeight = 0.9f;

    static void Configure(float stumbleCornerTolerance, float frontCornerTolerance, float bottomAreaHeight,
                          float topAreaHeight);

    // The four classifications of one contact the collider's controller reported; the
    // touched object is left to the caller. May cast one ray (the back-corner test).
    static HitData AnalyzeHit(const CharacterControllerCollider& collider, const plat::ControllerHit& hit,
                              float skinWidth);

    static FrontalImpactOffset GetFrontalImpactOffset(const plat::Bounds& playerBounds,
                                                      const plat::Bounds& obstacleBounds);
    // direction: +1 for an obstacle on the player's right, -1 on its left. tolerance: the depth
    // of the front and back zones (the game passes its configured one).
    static SideImpactDepth GetSideImpactDepth(plat::PhysicsWorld& physics, const plat::Vec3& characterPosition,
                                              const plat::Bounds& obstacleBounds, const plat::Vec3& contactPoint,
                                              float direction, float tolerance);

    static float StumbleCornerTolerance() { return _stumbleCornerTolerance; }
    static float FrontCornerTolerance() { return _frontCornerTolerance; }
    static float BottomAreaHeight() { return _bottomAreaHeight; }
    static float TopAreaHeight() { return _topAreaHeight; }

private:
    inline static float _stumbleCornerTolerance = DefaultStumbleCornerTolerance;
    inline static float _frontCornerTolerance = DefaultFrontCornerTolerance;
    inline static float _bottomAreaHeight = DefaultBottomAreaHeight;
    inline static float _topAreaHeight = DefaultTopAreaHeight;
};

inline constexpr plat::EnumEntry<CharacterCollision::Facing> kFacingEntries[] = {
    {CharacterCollision::Facing::All, "All"},
    {CharacterCollision::Facing::Front, "Front"},
    {CharacterCollision::Facing::Left, "Left"},
    {CharacterCollision::Facing::Right, "Right"}};
constexpr std::span<const plat::EnumEntry<CharacterCollision::Facing>> enum_entries(CharacterCollision::Facing) {
    return kFacingEntries;
}

inline constexpr plat::EnumEntry<CharacterCollision::Height> kHeightEntries[] = {
    {CharacterCollision::Height::All, "All"},
    {CharacterCollision::Height::Center, "Center"},
    {CharacterCollision::Height::Bottom, "Bottom"},
    {CharacterCollision::Height::Top, "Top"}};
constexpr std::span<const plat::EnumEntry<CharacterCollision::Height>> enum_entries(CharacterCollision::Height) {
    return kHeightEntries;
}

inline constexpr plat::EnumEntry<CharacterCollision::FrontalImpactOffset> kFrontalImpactOffsetEntries[] = {
    {CharacterCollision::FrontalImpactOffset::All, "All"},
    {CharacterCollision::FrontalImpactOffset::Middle, "Middle"},
    {CharacterCollision::FrontalImpactOffset::LeftCorner, "LeftCorner"},
    {CharacterCollision::FrontalImpactOffset::RightCorner, "RightCorner"}};
constexpr std::span<const plat::EnumEntry<CharacterCollision::FrontalImpactOffset>> enum_entries(
    CharacterCollision::FrontalImpactOffset) {
    return kFrontalImpactOffsetEntries;
}

inline constexpr plat::EnumEntry<CharacterCollision::SideImpactDepth> kSideImpactDepthEntries[] = {
    {CharacterCollision::SideImpactDepth::All, "All"},
    {CharacterCollision::SideImpactDepth::Middle, "Middle"},
    {CharacterCollision::SideImpactDepth::FrontCorner, "FrontCorner"},
    {CharacterCollision::SideImpactDepth::BackCorner, "BackCorner"}};
constexpr std::span<const plat::EnumEntry<CharacterCollision::SideImpactDepth>> enum_entries(
    CharacterCollision::SideImpactDepth) {
    return kSideImpactDepthEntries;
}

}  // namespace zarn::tubeway2
