#pragma once

// Vector, quaternion and matrix types of the game. Left-handed axes: x right, y up, z forward.
// Game code includes this (or math.hpp), never glm directly.
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

namespace plat {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // stored (w, x, y, z) by glm; construct with Quat(w, x, y, z)
using Mat4 = glm::mat4;

}  // namespace plat
