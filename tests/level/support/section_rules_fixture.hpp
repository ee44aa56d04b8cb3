#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/sections/base_section.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {

// A section template object carrying the conditions and effects under test, with a fresh
// generation state and run record.
class SectionRulesTest : public ::testing::Test {
protected:
    template <class T>
    T& Add() {
        return sectionObject->add_component<T>();
    }

    std::unique_ptr<plat::SceneObject> sectionObject = plat::SceneObject::create_detached("Section");
    BaseSection& section = sectionObject->add_component<BaseSection>();
    LevelGenerationComponent level;
    SharedData shared;
    plat::testing::LogCapture log;
};

}  // namespace zarn::tubeway2::testing
