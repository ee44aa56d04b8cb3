/*
 * Keeps a map of values in memory, filled from a JSON file by the constructor and written back by
 * save(). Each entry pairs the value the getters see with the JSON text it was read from. A setter
 * replaces both and leaves the text empty, which tells save() to write the typed value instead.
 * The mutex guards the map in the getters, the setters and save(); loading goes without it, as it
 * runs only inside the constructor.
 */
#include "platform/prefs/preferences.hpp"

#include <charconv>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"
#include "platform/sys/json_error.hpp"
#include "platform/sys/json_reader.hpp"
#include "platform/sys/json_writer.hpp"
#include "platform/sys/set_aside_file.hpp"

namespace plat {

namespace {

// An int only when its text is the one the game would write for it, so that "-0", "1.0" or a
// number beyond the int range is never narrowed.
bool as_int(std::string_view json, std::int32_t& out) {
    // from_chars stops at the first character it cannot use, so the end check turns down "1.0";
    // "-0" parses as 0 and fails because 0 prints as "0".
    const auto [end, ec] = std::from_chars(json.data(), json.data() + json.size(), out);
    return ec == std::errc() && end == json.data() + json.size() && std::to_string(out) == json;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { load(); }

void Preferences::load() {
    // A missing file is an ordinary empty start, without a warning.
    if (file_.empty() || !sys::fs::exists(file_)) return;
    try {
        read(sys::fs::read_all_text(file_, kMaxFileBytes));
    } catch (const std::exception& e) {
        // read() fills the map as it goes, so an error halfway leaves entries behind that must go.
        values_.clear();
        set_aside(e.what());
    }
}

void Preferences::read(std::string_view text) {
    sys::JsonReader reader(text);
    if (reader.peek() != sys::JsonToken::BeginObject) throw FormatException("the file does not hold a JSON object");
    reader.read_begin_object();
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        std::string key = reader.read_property_name();
        const sys::JsonToken token = reader.peek();
        // The offsets before and after the value cut its own text out of the input.
        const std::size_t start = reader.offset();
        Value value;
        if (token == sys::JsonToken::String) value.known = reader.read_string();
        else reader.skip_value();
        value.as_read = std::string(text.substr(start, reader.offset() - start));
        // A number that as_int turns down leaves known empty: for 1.5, get_int gives its fallback,
        // has_key is true and save() writes 1.5 again.
        if (std::int32_t i = 0; token == sys::JsonToken::Number && as_int(value.as_read, i)) value.known = i;
        values_.insert_or_assign(std::move(key), std::move(value));
    }
    reader.read_end_of_document();
}

void Preferences::set_aside(const std::string& reason) {
    const std::string read_failure = "Could not read " + file_.string() + " (" + reason + ")";
    std::string failure;
    if (const auto moved_to = sys::set_aside_corrupt_file(file_, failure)) {
        ConsoleSink::instance().write(LogSeverity::Warning, "Preferences",
                                      read_failure + "; moved it to " + moved_to->string() + " and started empty");
        return;
    }
    // save() checks this flag, so the unreadable file is not overwritten by this object.
    in_memory_ = true;
    ConsoleSink::instance().write(LogSeverity::Error, "Preferences",
                                  read_failure + " and could not set it aside (last try " + failure +
                                      "); it is left as it is and the preferences are kept in memory only");
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    // Types are not converted: after set_int("n", 5), get_string("n") gives the fallback.
    if (const auto* s = std::get_if<std::string>(&it->second.known)) return *s;
    return std::string(fallback);
}

void Preferences::set_string(std::string_view key, std::string value) {
    std::lock_guard lock(mutex_);
    // The empty second member is as_read; with the old text still there, save() would write that
    // and lose the new value.
    values_.insert_or_assign(std::string(key), Value{std::move(value), {}});
}

std::int32_t Preferences::get_int(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* i = std::get_if<std::int32_t>(&it->second.known)) return *i;
    return fallback;
}

void Preferences::set_int(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), Value{value, {}});
}

bool Preferences::has_key(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::delete_key(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::delete_all() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

void Preferences::save() {
    if (file_.empty() || in_memory_) return;
    std::string text;
    {
        // The lock covers only the building of the text, so getters and setters do not wait for
        // the disk.
        std::lock_guard lock(mutex_);
        sys::JsonWriter w(sys::JsonWriter::Style::Indented);
        w.begin_object();
        for (const auto& [key, value] : values_) {
            w.key(key);
            // An entry without as_read comes from a setter, so it holds an int or a text and the
            // std::get below finds its string.
            if (!value.as_read.empty()) w.raw_value(value.as_read);
            else if (const auto* i = std::get_if<std::int32_t>(&value.known)) w.value(*i);
            else w.value(std::get<std::string>(value.known));
        }
        w.end_object();
        text = w.take();
    }
    // A bare file name has an empty parent path and needs no folder.
    if (!file_.parent_path().empty()) sys::fs::create_directories(file_.parent_path());
    sys::fs::write_all_atomic(file_, text);
}

}  // namespace plat
