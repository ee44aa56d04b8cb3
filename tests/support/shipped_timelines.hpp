/*
 * Reads the timeline configuration out of the source tree, adds it to a test harness's catalog and
 * returns a handle to the loaded asset. The registration function has to run on the harness first,
 * because the document can only be turned into objects whose types the registry knows. The file is
 * read on each call, so tests see the content as it stands in the source tree.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bootstrap/model/register_types.hpp"
#include "core/register_types.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/timeline/register_types.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"
#include "ui/model/register_types.hpp"

namespace zarn::tubeway2::testing {

// The types the shipped timeline configuration is made of.
inline void RegisterTimelineTypes(plat::TypeRegistry& registry) {
    plat::register_anim_types(registry);
    plat::register_timeline_types(registry);
    common::register_types(registry);
    bootstrap_model::register_types(registry);
    ui_model::register_types(registry);
    presentation_model::register_types(registry);
    presentation::register_types(registry);
}

// The shipped content/catalog/game/configs/timelines.json, loaded into the harness (which
// registers RegisterTimelineTypes); hold the handle while the configuration is used.
inline plat::LoadHandle<TimelineConfig> LoadShippedTimelines(plat::testing::EngineHarness& harness) {
    // Built from a source folder fixed at compile time, so the test's working directory does not
    // matter.
    const std::filesystem::path path =
        std::filesystem::path(ZARN_SOURCE_DIR) / "content" / "catalog" / "game" / "configs" / "timelines.json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    harness.catalog().add_document(text.str(), path.string());
    // The asset is looked up by its key, not by its path, so the document must be in the catalog
    // before this call.
    auto handle = harness.catalog().load<TimelineConfig>(plat::AssetKey("2d3ab12acf4f4c4999d5265a52328e03"));
    handle.wait_for_completion();
    return handle;
}

}  // namespace zarn::tubeway2::testing
