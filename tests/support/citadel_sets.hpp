#pragma once

// Gamedata sets for tests of the gamedata client against the shipped content: the fixture sets
// of tests/fixtures/citadel hold only their manifest and the objects that differ from the
// shipped ones, which are copied in beside them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zarn::testing {

inline const std::filesystem::path& ShippedGamedataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::path(ZARN_SOURCE_DIR) / "content" / "package" / "citadel" / "gamedata";
    return folder;
}

// The fixture set tests/fixtures/citadel/<name> in `into`, completed with the shipped object
// files it does not hold itself; returns into.
inline std::filesystem::path AssembleSet(const std::string& name, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(ShippedGamedataFolder()))
        if (entry.path().filename() != "manifest.json")
            fs::copy_file(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing);
    const fs::path fixture = fs::path(ZARN_SOURCE_DIR) / "tests" / "fixtures" / "citadel" / name;
    for (const auto& entry : fs::directory_iterator(fixture))
        fs::copy_file(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing);
    return into;
}

// The shipped set under another version: the same objects, another manifest, so another key.
inline std::filesystem::path ShippedSetAs(const std::string& version, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    fs::create_directories(into);
    fs::copy(ShippedGamedataFolder(), into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(into / "manifest.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string field = "\"version\": \"";
    const std::size_t at = text.find(field);
    if (at != std::string::npos) {
        const std::size_t end = text.find('"', at + field.size());
        text.replace(at + field.size(), end - at - field.size(), version);
    }
    std::ofstream(into / "manifest.json", std::ios::binary | std::ios::trunc) << text;
    return into;
}

}  // namespace zarn::testing
