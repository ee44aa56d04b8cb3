#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level/legacy/data/base_data.hpp"
#include "platform/async/task.hpp"
#include "platform/base/color.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"

// The plain record kinds of the legacy data containers. Each is made on first access with its
// value type's default and owns nothing.
namespace zarn::gamecore {

class BoolData : public BaseDataOf<bool> {};
class IntData : public BaseDataOf<std::int32_t> {};
class FloatData : public BaseDataOf<float> {};
// None until set: written to JSON as null.
class StringData : public BaseDataOf<std::optional<std::string>> {};
class Vector3Data : public BaseDataOf<plat::Vec3> {};

// Every channel 0, alpha too.
class ColorData : public BaseDataOf<plat::Color> {
public:
    ColorData() { Value = plat::Color{0.0f, 0.0f, 0.0f, 0.0f}; }
};

// A template object, never destroyed by the container.
class PrefabData : public BaseDataOf<plat::Handle<plat::SceneObject>> {};

class TaskData : public BaseDataOf<plat::async::Task<>> {};
template <class T>
class TaskDataOf : public BaseDataOf<plat::async::Task<T>> {};

}  // namespace zarn::gamecore
