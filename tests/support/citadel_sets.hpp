#pragma once

// Gamedata sets for tests of the gamedata client against the shipped content: the fixture sets
// of tests/fixtures/citadel hold only their manifest and the objects that differ from the
// shipped ones, which are copied in beside them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/bytes.hpp"
#include "platform/sys/crypto.hpp"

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

// The shipped set with every object changed (a line end added), so that none of them can come
// from the package: every object of it is downloaded.
inline std::filesystem::path ChangedShippedSet(const std::string& version, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    ShippedSetAs(version, into);
    std::ifstream in(into / "manifest.json", std::ios::binary);
    std::string manifest((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const auto sha1 = [](const std::string& bytes) {
        return plat::sys::hex_lower(plat::sys::sha1(plat::as_bytes(bytes)));
    };
    for (const auto& entry : fs::directory_iterator(into)) {
        if (entry.path().filename() == "manifest.json") continue;
        std::ifstream object(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(object)), {});
        object.close();
        const std::string before = sha1(bytes);
        bytes += "\n";
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << bytes;
        for (std::size_t at = manifest.find(before); at != std::string::npos; at = manifest.find(before))
            manifest.replace(at, before.size(), sha1(bytes));
    }
    std::ofstream(into / "manifest.json", std::ios::binary | std::ios::trunc) << manifest;
    return into;
}

}  // namespace zarn::testing
