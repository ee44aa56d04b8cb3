#pragma once

// Transform is declared with the rest of the object model.
#include "platform/engine/scene_object.hpp"
