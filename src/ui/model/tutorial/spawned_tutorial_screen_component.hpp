#pragma once

#include "platform/engine/object.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// On a tutorial trigger's entity while its prompt shows.
struct SpawnedTutorialScreenComponent {
    plat::Handle<UIScreen> Instantiated;
    float CurrentTime = 0.0f;  // seconds shown; kept only for prompts not tied to the trigger
    bool DespawnOnExit = false;
};

}  // namespace zarn::tubeway2
