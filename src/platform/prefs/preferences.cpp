#include "platform/prefs/preferences.hpp"

#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "platform/sys/json.hpp"
#include "platform/sys/json_writer.hpp"

namespace plat {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { load(); }

void Preferences::load() {
    if (file_.empty() || !sys::fs::exists(file_)) return;
    try {
        const auto doc = sys::parse_json(sys::fs::read_all_text(file_));
        if (!doc.is_object()) throw FormatException("the preferences file does not hold a JSON object");
        for (const auto& [key, value] : doc.items()) {
            if (value.is_number_integer()) values_[key] = value.get<std::int32_t>();
            else if (value.is_string()) values_[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        values_.clear();
        std::filesystem::path aside = file_;
        aside += ".corrupt";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        ConsoleSink::instance().write(LogSeverity::Warning, "Preferences",
                                      "Could not read " + file_.string() + " (" + e.what() + "); moved it to " +
                                          aside.string() + " and started empty");
    }
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void Preferences::set_string(std::string_view key, std::string value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
}

std::int32_t Preferences::get_int(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* i = std::get_if<std::int32_t>(&it->second)) return *i;
    return fallback;
}

void Preferences::set_int(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), value);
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
    if (file_.empty()) return;
    std::string text;
    {
        std::lock_guard lock(mutex_);
        sys::JsonWriter w(sys::JsonWriter::Style::Indented);
        w.begin_object();
        for (const auto& [key, value] : values_) {
            w.key(key);
            if (const auto* i = std::get_if<std::int32_t>(&value)) w.value(*i);
            else w.value(std::get<std::string>(value));
        }
        w.end_object();
        text = w.take();
    }
    if (!file_.parent_path().empty()) sys::fs::create_directories(file_.parent_path());
    sys::fs::write_all_atomic(file_, text);
}

}  // namespace plat
