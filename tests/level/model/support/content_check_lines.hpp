#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/engine/engine.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2::testing {

// What the content check says about one catalog file (at catalog/<file>) of a content folder
// of its own, over the core and level record types.
inline std::vector<std::string> ContentCheckLines(const std::string& file, const std::string& json) {
    zarn::testing::TempFolder content;
    std::filesystem::create_directories(content / "catalog");
    std::ofstream(content / "catalog" / file) << json;
    plat::Engine engine;
    common::register_types(engine.type_registry());
    level_model::register_types(engine.type_registry());
    std::vector<std::string> lines;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path())) lines.push_back(p.to_string());
    return lines;
}

}  // namespace zarn::tubeway2::testing
