/*
 * Writes a catalog with one camera rig to a temporary folder, runs the content check over it and
 * expects exactly one problem, for the virtual camera whose settings name no follow component.
 */
#include "presentation/model/camera/virtual_camera_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/camrig/register_types.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/register_types.hpp"
#include "presentation/model/register_types.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(VirtualCameraSettingsContentCheck, AVirtualCameraWithoutFollowComponentIsAProblem) {
    zarn::testing::TempFolder content;
    std::filesystem::create_directories(content / "catalog");
    // The "ref" numbers point to component ids within the same template. Object 2 links its
    // settings to both the camera (3) and the follow component (4). Object 6 links a camera but
    // leaves FollowComponent out.
    std::ofstream(content / "catalog/rig.json") << R"([
      {"guid": "7e000000000000000000000000000011", "type": "Template", "name": "Rig",
       "data": {"root": {"id": 1, "name": "Rig", "children": [
         {"id": 2, "name": "Followed", "components": [
           {"id": 3, "type": "VirtualCamera"}, {"id": 4, "type": "TubewayFollowCamera"},
           {"id": 5, "type": "VirtualCameraSettings", "VirtualCamera": {"ref": 3}, "FollowComponent": {"ref": 4}}]},
         {"id": 6, "name": "Unfollowed", "components": [
           {"id": 7, "type": "VirtualCamera"},
           {"id": 8, "type": "VirtualCameraSettings", "VirtualCamera": {"ref": 7}}]}]}}}
    ])";
    // All modules register their types before the check, which has to resolve the type names in
    // the catalog.
    plat::Engine engine;
    plat::register_render_types(engine.type_registry());
    plat::register_camrig_types(engine.type_registry());
    common::register_types(engine.type_registry());
    level_model::register_types(engine.type_registry());
    presentation_model::register_types(engine.type_registry());
    std::vector<std::string> lines;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path())) lines.push_back(p.to_string());
    // A single line also proves that the "Followed" object raises nothing. As an assertion it
    // guards the lines[0] accesses below.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("Unfollowed"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("the virtual camera has no follow component"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace zarn::tubeway2
