#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

// Stored key/value preferences (consent answers, flags). Loaded from one JSON file when
// created; `save()` writes the file atomically. A file that cannot be read is moved aside to
// "<file>.corrupt" with a console warning, so the next save does not destroy it. Without a file
// name the values live in memory only and `save()` writes nothing.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    void set_string(std::string_view key, std::string value);
    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    void set_int(std::string_view key, std::int32_t value);
    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all();
    // Writes every value now. Throws IOException when the file cannot be written.
    void save();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<std::int32_t, std::string>;
    void load();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace plat
