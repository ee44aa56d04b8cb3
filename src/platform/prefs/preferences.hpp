#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

// Stored key/value preferences (consent answers, flags). Loaded from one JSON object in a file
// when created; `save()` writes the file atomically. A value the game has not set since is
// written back exactly as it was read, whatever it is (a number out of the int range, a
// fraction, a list), though only ints and texts can be got.
//
// A file that cannot be read (malformed, not an object, larger than kMaxFileBytes) is moved
// aside with a console warning (sys::set_aside_corrupt_file: "<file>.corrupt", "<file>.corrupt.1"
// ..., the newest few kept). When it cannot be moved, the error is logged, the file is left as
// it is and the values live in memory only, as they do without a file name: `save()` then
// writes nothing.
class Preferences {
public:
    static constexpr std::uint64_t kMaxFileBytes = 1 << 20;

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
    struct Value {
        // What the getters see: nothing for a value read that is neither an int nor a text.
        std::variant<std::monostate, std::int32_t, std::string> known;
        // The value's JSON text as read from the file, written back until the game sets the key.
        std::string as_read;
    };
    void load();
    void read(std::string_view text);
    void set_aside(const std::string& reason);

    std::filesystem::path file_;
    bool in_memory_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace plat
