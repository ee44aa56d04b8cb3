#pragma once

#include <string>
#include <vector>

namespace plat {
class Object;
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

class UIScreen;

// A tutorial prompt on a trigger of the track: the screen shown while the player runs through
// it, for DespawnDelay seconds, or for as long as the trigger's entity stays marked triggered.
struct TutorialScreenComponent {
    plat::Template* ScreenPrefab = nullptr;  // whose root carries the prompt's screen
    float DespawnDelay = 0.0f;               // seconds
    bool DespawnOnExit = false;

    // The screen at the root of ScreenPrefab; null without one.
    const UIScreen* Screen() const;

    static void reflect(plat::TypeBuilder<TutorialScreenComponent>& t);
};

}  // namespace zarn::tubeway2
