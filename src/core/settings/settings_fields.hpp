#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/settings/settings_value_error.hpp"
#include "platform/sys/json_error.hpp"
#include "platform/sys/json_reader.hpp"
#include "platform/sys/json_writer.hpp"

namespace zarn::common {

template <class T>
class SettingsFields;

// A settings class: a plain record that names its id and lists its public members.
//
//     struct LogChannelSettings {
//         static constexpr std::string_view SettingsId = "zarn.logging.channels";
//         std::optional<std::map<std::string, LogLevel>> Levels;
//         static void Describe(SettingsFields<LogChannelSettings>& f) { f.Member("Levels", &LogChannelSettings::Levels); }
//     };
//
// Members of reference kind (texts, lists, maps, records, wrappers) are std::optional, so an
// absent one keeps an earlier value when files are merged; numbers, flags and enumerations
// always take the file's value, zero or false when the file lacks them. A class may merge
// itself with `void MergeSettings(const T& other)`.
template <class T>
concept SettingsRecord = std::default_initializable<T> && requires(SettingsFields<T>& f) { T::Describe(f); };

template <class T>
concept SettingsClassType = SettingsRecord<T> && requires {
    { T::SettingsId } -> std::convertible_to<std::string_view>;
};

// How one member type is read from and written to a settings file.
template <class M, class = void>
struct SettingsJson;

template <class M>
struct SettingsJson<M, std::enable_if_t<std::is_same_v<M, bool>>> {
    static void Read(plat::sys::JsonReader& r, M& v) { v = r.read_bool(); }
    static void Write(plat::sys::JsonWriter& w, const M& v) { w.value(v); }
};

template <class M>
struct SettingsJson<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static void Read(plat::sys::JsonReader& r, M& v) {
        if constexpr (std::is_signed_v<M>) {
            const std::int64_t x = r.read_int64();
            if (x < static_cast<std::int64_t>(std::numeric_limits<M>::min()) ||
                x > static_cast<std::int64_t>(std::numeric_limits<M>::max()))
                throw plat::sys::JsonSyntaxError("integer out of range", r.offset());
            v = static_cast<M>(x);
        } else {
            const std::uint64_t x = r.read_uint64();
            if (x > static_cast<std::uint64_t>(std::numeric_limits<M>::max()))
                throw plat::sys::JsonSyntaxError("integer out of range", r.offset());
            v = static_cast<M>(x);
        }
    }
    static void Write(plat::sys::JsonWriter& w, const M& v) {
        if constexpr (std::is_signed_v<M>) w.value(static_cast<std::int64_t>(v));
        else w.value(static_cast<std::uint64_t>(v));
    }
};

template <class M>
struct SettingsJson<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static void Read(plat::sys::JsonReader& r, M& v) { v = static_cast<M>(r.read_double()); }
    static void Write(plat::sys::JsonWriter& w, const M& v) { w.value(v); }
};

// Enumerations are written as their integer values.
template <class M>
struct SettingsJson<M, std::enable_if_t<std::is_enum_v<M>>> {
    using U = std::underlying_type_t<M>;
    static void Read(plat::sys::JsonReader& r, M& v) {
        U raw{};
        SettingsJson<U>::Read(r, raw);
        v = static_cast<M>(raw);
    }
    static void Write(plat::sys::JsonWriter& w, const M& v) { SettingsJson<U>::Write(w, static_cast<U>(v)); }
};

template <>
struct SettingsJson<std::string> {
    static void Read(plat::sys::JsonReader& r, std::string& v) { v = r.read_string(); }
    static void Write(plat::sys::JsonWriter& w, const std::string& v) { w.value(std::string_view(v)); }
};

// The UTF-8 bytes of one 16-bit character (a surrogate half gives its own three bytes).
inline std::string Utf8Of(char16_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A 16-bit character is written as a one-character text (";"); it holds one code unit, so a
// character beyond the Basic Multilingual Plane does not fit.
template <>
struct SettingsJson<char16_t> {
    static void Read(plat::sys::JsonReader& r, char16_t& v) {
        const std::string text = r.read_string();
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        char32_t c = 0;
        if (text.size() == 1 && byte(0) < 0x80) c = byte(0);
        else if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0) c = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        else if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0)
            c = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        else throw plat::sys::JsonSyntaxError("expected a text of one 16-bit character", r.offset());
        v = static_cast<char16_t>(c);
    }
    static void Write(plat::sys::JsonWriter& w, const char16_t& v) { w.value(std::string_view(Utf8Of(v))); }
};

template <class X>
struct SettingsJson<std::optional<X>> {
    static void Read(plat::sys::JsonReader& r, std::optional<X>& v) {
        if (r.read_is_null()) {
            v.reset();
            return;
        }
        X x{};
        SettingsJson<X>::Read(r, x);
        v = std::move(x);
    }
    static void Write(plat::sys::JsonWriter& w, const std::optional<X>& v) {
        if (v) SettingsJson<X>::Write(w, *v);
        else w.null_value();
    }
};

template <class X>
struct SettingsJson<std::vector<X>> {
    static void Read(plat::sys::JsonReader& r, std::vector<X>& v) {
        v.clear();
        r.read_begin_array();
        int count = 0;
        while (!r.read_is_end_array(count)) {
            X x{};
            SettingsJson<X>::Read(r, x);
            v.push_back(std::move(x));
        }
    }
    static void Write(plat::sys::JsonWriter& w, const std::vector<X>& v) {
        w.begin_array();
        for (const X& x : v) SettingsJson<X>::Write(w, x);
        w.end_array();
    }
};

template <class X>
struct SettingsJson<std::map<std::string, X>> {
    static void Read(plat::sys::JsonReader& r, std::map<std::string, X>& v) {
        v.clear();
        r.read_begin_object();
        int count = 0;
        while (!r.read_is_end_object(count)) {
            std::string key = r.read_property_name();
            X x{};
            SettingsValueError::Within(key, [&] { SettingsJson<X>::Read(r, x); });
            v.insert_or_assign(std::move(key), std::move(x));
        }
    }
    static void Write(plat::sys::JsonWriter& w, const std::map<std::string, X>& v) {
        w.begin_object();
        for (const auto& [key, x] : v) {
            w.key(key);
            SettingsJson<X>::Write(w, x);
        }
        w.end_object();
    }
};

// A nested record with its own member list.
template <SettingsRecord R>
struct SettingsJson<R> {
    static void Read(plat::sys::JsonReader& r, R& v);
    static void Write(plat::sys::JsonWriter& w, const R& v);
};

template <class M>
inline constexpr bool kMergesOnlyWhenPresent = false;
template <class X>
inline constexpr bool kMergesOnlyWhenPresent<std::optional<X>> = true;

// The member list of a settings record, with what reading, writing and merging need.
template <class T>
class SettingsFields {
public:
    struct Field {
        std::string_view name;
        std::function<void(T&)> zero;  // the value an absent member reads as
        std::function<void(plat::sys::JsonReader&, T&)> read;
        std::function<void(plat::sys::JsonWriter&, const T&)> write;
        std::function<void(T& target, const T& read)> merge;  // copies unless the read value is null
    };

    template <class M>
    SettingsFields& Member(std::string_view name, M T::*member) {
        _fields.push_back(Field{
            name,
            [member](T& t) { t.*member = M{}; },
            [member](plat::sys::JsonReader& r, T& t) { SettingsJson<M>::Read(r, t.*member); },
            [member](plat::sys::JsonWriter& w, const T& t) { SettingsJson<M>::Write(w, t.*member); },
            [member](T& target, const T& read) {
                if constexpr (kMergesOnlyWhenPresent<M>) {
                    if (!(read.*member)) return;
                }
                target.*member = read.*member;
            },
        });
        return *this;
    }

    const std::vector<Field>& Fields() const { return _fields; }

    static const SettingsFields& Of() {
        static const SettingsFields fields = [] {
            SettingsFields f;
            T::Describe(f);
            return f;
        }();
        return fields;
    }

    // Every member of a file is optional: absent members read as zero, false or null.
    static void Read(plat::sys::JsonReader& r, T& value) {
        const SettingsFields& fields = Of();
        for (const Field& f : fields._fields) f.zero(value);
        r.read_begin_object();
        int count = 0;
        while (!r.read_is_end_object(count)) {
            const std::string key = r.read_property_name();
            const Field* match = nullptr;
            for (const Field& f : fields._fields)
                if (f.name == key) match = &f;
            if (!match) {
                r.skip_value();
                continue;
            }
            SettingsValueError::Within(match->name, [&] { match->read(r, value); });
        }
    }

    static void Write(plat::sys::JsonWriter& w, const T& value) {
        w.begin_object();
        for (const Field& f : Of()._fields) {
            w.key(f.name);
            f.write(w, value);
        }
        w.end_object();
    }

    static void MergeDefault(T& target, const T& read) {
        for (const Field& f : Of()._fields) f.merge(target, read);
    }

private:
    std::vector<Field> _fields;
};

template <SettingsRecord R>
void SettingsJson<R>::Read(plat::sys::JsonReader& r, R& v) {
    SettingsFields<R>::Read(r, v);
}

template <SettingsRecord R>
void SettingsJson<R>::Write(plat::sys::JsonWriter& w, const R& v) {
    SettingsFields<R>::Write(w, v);
}

}  // namespace zarn::common
