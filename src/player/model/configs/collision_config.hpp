/*
 * Holds the hit tolerances as an asset, readable through accessors and registered through reflect.
 */
#pragma once

#include "platform/engine/asset.hpp"
#include "player/model/collision/character_collision.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The tolerances of the player's hit classification, set into CharacterCollision when a run
// starts.
class CollisionConfig : public plat::Asset {
public:
    float StumbleCornerTolerance() const { return _stumbleCornerTolerance; }
    // Measured between the contact normal and world up; a frontal hit needs a larger angle than
    // this.
    float FrontCornerTolerance() const { return _frontCornerTolerance; }  // degrees
    float BottomAreaHeight() const { return _bottomAreaHeight; }
    float TopAreaHeight() const { return _topAreaHeight; }

    static void reflect(plat::TypeBuilder<CollisionConfig>& t);

    // The defaults are the constants CharacterCollision itself starts with, so an untouched config
    // classifies hits the same as no Configure call.
    float _stumbleCornerTolerance = CharacterCollision::DefaultStumbleCornerTolerance;
    float _frontCornerTolerance = CharacterCollision::DefaultFrontCornerTolerance;
    float _bottomAreaHeight = CharacterCollision::DefaultBottomAreaHeight;
    float _topAreaHeight = CharacterCollision::DefaultTopAreaHeight;
};

}  // namespace zarn::tubeway2
