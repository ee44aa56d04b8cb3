#pragma once

// Entities, pools and filters (world.hpp), system groups (systems.hpp) and their injection
// slots (inject.hpp).
#include "platform/ecs/entity.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
