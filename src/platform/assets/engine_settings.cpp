/*
 * Turns a package's engine.json into engine settings in two stages: Reader checks the document and
 * collects problems, and only then are the accepted values handed to the engine. The three public
 * functions share the file-local read, so checking, asking for the object limit and applying all
 * accept the same values. A rejected value leaves its optional empty, which later means that the
 * engine's own value is left alone. A missing file gives neither settings nor problems.
 */
#include "platform/assets/engine_settings.hpp"

#include <optional>
#include <string>

#include "platform/base/excerpt.hpp"
#include "platform/engine/engine.hpp"
#include "platform/package/package_files.hpp"
#include "platform/sys/json.hpp"

namespace plat {

namespace {

// The name shown in problems. The file itself is opened through PackageFiles as "engine.json", so
// both names have to keep meaning the same file.
constexpr const char* kFile = "package/engine.json";

// What passed the checks. An empty optional stands for a key that was absent or was rejected; the
// problem list tells the two apart. Layers need no optional, since an empty list applies nothing.
struct Settings {
    std::vector<std::pair<int, std::string>> layers;
    std::optional<std::vector<std::string>> quality_levels;
    std::optional<int> quality_level;
    std::optional<std::pair<int, int>> screen;
    std::optional<int> target_frame_rate;
    std::optional<int> max_objects_per_instance;
    std::optional<std::string> model, unique_identifier, operating_system, locale, language;
    std::optional<DeviceKind> kind;
};

class Reader {
public:
    std::vector<ContentProblem> problems;

    // The path is the dotted key, such as "layers.8" or "screen.width", or "$" for the document as
    // a whole.
    void problem(const std::string& path, std::string text) {
        problems.push_back(ContentProblem{kFile, path, std::move(text)});
    }

    // The range is tested on the 64-bit value before the cast, so 4294967297 is reported instead
    // of being cut down to 1. Both bounds are included.
    std::optional<int> integer(const sys::JsonValue& v, const std::string& path, int min, int max) {
        if (v.is_number_integer() && v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max)
            return static_cast<int>(v.get<std::int64_t>());
        problem(path, "expected an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                          sys::json_excerpt(v));
        return std::nullopt;
    }
    std::optional<std::string> text(const sys::JsonValue& v, const std::string& path) {
        if (v.is_string()) return v.get<std::string>();
        problem(path, "expected a string, got " + sys::json_excerpt(v));
        return std::nullopt;
    }

    Settings read(const sys::JsonValue& doc) {
        Settings s;
        if (!doc.is_object()) {
            problem("$", "expected an object of settings");
            return s;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& key = it.key();
            const sys::JsonValue& v = it.value();
            if (key == "layers") {
                if (!v.is_object()) {
                    problem(key, "expected {\"<index>\": \"<name>\"}");
                    continue;
                }
                for (auto l = v.begin(); l != v.end(); ++l) {
                    const std::string path = key + "." + l.key();
                    // Stays -1 when stoi throws, for a key with no number or one too large for an
                    // int, so the range test below reports those too. A key like "8x" parses as 8
                    // with one character used out of two, and is set back to -1.
                    int index = -1;
                    try {
                        std::size_t used = 0;
                        index = std::stoi(l.key(), &used);
                        if (used != l.key().size()) index = -1;
                    } catch (...) {
                    }
                    if (index < 0 || index >= Layers::kCount) problem(path, "a layer index is from 0 to 31");
                    else if (auto name = text(*l, path)) s.layers.emplace_back(index, *name);
                }
            } else if (key == "qualityLevels") {
                std::vector<std::string> names;
                // One bad or empty name rejects the whole list, because dropping it would shift
                // the index of the names after it.
                bool ok = v.is_array() && !v.empty();
                for (std::size_t i = 0; ok && i < v.size(); ++i)
                    ok = v[i].is_string() && !v[i].get<std::string>().empty();
                if (!ok) {
                    problem(key, "expected a non-empty array of names");
                    continue;
                }
                for (const auto& n : v) names.push_back(n.get<std::string>());
                s.quality_levels = std::move(names);
            } else if (key == "qualityLevel") {
                // This is just a coarse range. The real bound depends on "qualityLevels", which
                // may come later in the walk, so it is tested after the loop.
                s.quality_level = integer(v, key, 0, 31);
            } else if (key == "targetFrameRate") {
                s.target_frame_rate = integer(v, key, -1, 1000);
            } else if (key == "maxObjectsPerInstance") {
                s.max_objects_per_instance = integer(v, key, 1, 1000000000);
            } else if (key == "screen") {
                if (!v.is_object() || !v.contains("width") || !v.contains("height") || v.size() != 2) {
                    problem(key, "expected {\"width\": pixels, \"height\": pixels}");
                    continue;
                }
                // Both sides are read before either is tested, so two bad numbers give two
                // problems. With 1440 by 70000 the height fails and no size is set at all.
                auto w = integer(v["width"], key + ".width", 1, 65535);
                auto h = integer(v["height"], key + ".height", 1, 65535);
                if (w && h) s.screen = std::make_pair(*w, *h);
            } else if (key == "device") {
                if (!v.is_object()) {
                    problem(key, "expected an object of device facts");
                    continue;
                }
                for (auto d = v.begin(); d != v.end(); ++d) {
                    const std::string path = key + "." + d.key();
                    if (d.key() == "model") s.model = text(*d, path);
                    else if (d.key() == "uniqueIdentifier") s.unique_identifier = text(*d, path);
                    else if (d.key() == "operatingSystem") s.operating_system = text(*d, path);
                    else if (d.key() == "locale") s.locale = text(*d, path);
                    else if (d.key() == "language") s.language = text(*d, path);
                    else if (d.key() == "kind") {
                        auto name = text(*d, path);
                        // text() has already reported the wrong type.
                        if (!name) continue;
                        // The names come from enum_name and must match exactly: "Handheld" is
                        // found, "handheld" leaves the kind empty and is reported below.
                        for (DeviceKind k :
                             {DeviceKind::Unknown, DeviceKind::Handheld, DeviceKind::Console, DeviceKind::Desktop})
                            if (enum_name(k) == *name) s.kind = k;
                        if (!s.kind)
                            problem(path, "'" + excerpt(*name) + "' is not Unknown, Handheld, Console or Desktop");
                    } else {
                        problem(path, "unknown device fact '" + d.key() + "'");
                    }
                }
            } else {
                problem(key, "unknown setting '" + key + "'");
            }
        }
        // With the names Low and High, level 2 is refused because 2 >= 2. Without an accepted list
        // of names the count is taken as 3, so levels 0 to 2 pass.
        if (s.quality_level) {
            const std::size_t levels = s.quality_levels ? s.quality_levels->size() : 3;
            if (static_cast<std::size_t>(*s.quality_level) >= levels) {
                problem("qualityLevel", "there is no quality level " + std::to_string(*s.quality_level));
                s.quality_level.reset();
            }
        }
        return s;
    }
};

// Nullopt means a missing file or one that could not be read or parsed; in the second case
// problems says why. The caller's list is replaced, not added to.
std::optional<Settings> read(const std::filesystem::path& package_dir, std::vector<ContentProblem>& problems) {
    const PackageFiles files(package_dir);
    if (!files.exists("engine.json")) return std::nullopt;
    Reader reader;
    Settings s;
    try {
        s = reader.read(sys::parse_json(files.read_all_text("engine.json")));
    } catch (const std::exception& e) {
        // Added to the reader's list, so problems found before the exception are kept with it.
        reader.problem("$", std::string("cannot read the settings: ") + e.what());
        problems = std::move(reader.problems);
        return std::nullopt;
    }
    problems = std::move(reader.problems);
    return s;
}

}  // namespace

std::vector<ContentProblem> check_engine_settings(const std::filesystem::path& package_dir) {
    std::vector<ContentProblem> problems;
    // The settings are dropped; just the problems matter here.
    read(package_dir, problems);
    return problems;
}

// Problems are dropped, so a bad file quietly gives the default. For example 0 is outside 1 to
// 1000000000, the optional stays empty and kDefaultObjectLimit is returned.
std::uint64_t object_limit_setting(const std::filesystem::path& package_dir) {
    std::vector<ContentProblem> problems;
    const std::optional<Settings> s = read(package_dir, problems);
    return s && s->max_objects_per_instance ? static_cast<std::uint64_t>(*s->max_objects_per_instance)
                                            : kDefaultObjectLimit;
}

std::vector<ContentProblem> apply_engine_settings(Engine& engine, const std::filesystem::path& package_dir) {
    std::vector<ContentProblem> problems;
    const std::optional<Settings> s = read(package_dir, problems);
    if (!s) return problems;
    for (const auto& [index, name] : s->layers) engine.layers().set_name(index, name);
    // The names go in before the level, since the level was checked against the number of these
    // names.
    if (s->quality_levels) engine.quality().set_names(*s->quality_levels);
    if (s->quality_level) engine.quality().set_level(*s->quality_level);
    if (s->screen) engine.screen().set_size(s->screen->first, s->screen->second);
    if (s->target_frame_rate) engine.application().set_target_frame_rate(*s->target_frame_rate);
    // A reference, so the assignments below change the engine's own device facts, one by one, and
    // leave those not given as they were.
    DeviceInfo& device = engine.device();
    if (s->model) device.model = *s->model;
    if (s->kind) device.kind = *s->kind;
    if (s->unique_identifier) device.unique_identifier = *s->unique_identifier;
    if (s->operating_system) device.operating_system = *s->operating_system;
    if (s->locale) device.locale_identifier = *s->locale;
    if (s->language) device.language_code = *s->language;
    return problems;
}

}  // namespace plat
