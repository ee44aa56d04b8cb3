/*
 * Turns C++ values into compact JSON and back, picking the formatter from the static type at
 * compile time. Containers and optionals call the formatter of their element type, so a map of
 * vectors needs no code of its own. A whole value is read through one shared reader, so each
 * Deserialize has to consume exactly one JSON value for its caller to carry on at the right place.
 * A type with no matching specialisation fails to compile, because the primary template is
 * declared but not defined.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/base/time.hpp"
#include "platform/sys/json_error.hpp"
#include "platform/sys/json_reader.hpp"
#include "platform/sys/json_writer.hpp"

namespace zarn::common {

// How a type is written to and read from the game's compact JSON. Records specialise it with
//     static void Serialize(plat::sys::JsonWriter&, const T&);
//     static T Deserialize(plat::sys::JsonReader&);
// The specialisations below serve scalars, enumerations (by member name) and containers.
template <class T>
struct JsonFormatter;

// Reads one JSON object, handing each member's name to onMember, which reads the value and
// returns true, or returns false to have the value skipped whatever its shape.
template <class F>
void ReadObjectMembers(plat::sys::JsonReader& reader, F&& onMember) {
    reader.read_begin_object();
    // The count belongs to this one object and starts at 0; an object nested in a member's value
    // is read with a count of its own.
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        const std::string name = reader.read_property_name();
        // A callback that returns false must leave the value unread, since skip_value consumes it
        // here. One that returns true must have consumed the whole value, or the next
        // end-of-object test starts in the middle of it.
        if (!onMember(name)) reader.skip_value();
    }
}

template <>
struct JsonFormatter<bool> {
    static void Serialize(plat::sys::JsonWriter& w, bool v) { w.value(v); }
    static bool Deserialize(plat::sys::JsonReader& r) { return r.read_bool(); }
};
template <>
struct JsonFormatter<std::int32_t> {
    static void Serialize(plat::sys::JsonWriter& w, std::int32_t v) { w.value(v); }
    static std::int32_t Deserialize(plat::sys::JsonReader& r) { return r.read_int32(); }
};
template <>
struct JsonFormatter<std::int64_t> {
    static void Serialize(plat::sys::JsonWriter& w, std::int64_t v) { w.value(v); }
    static std::int64_t Deserialize(plat::sys::JsonReader& r) { return r.read_int64(); }
};
template <>
struct JsonFormatter<std::uint32_t> {
    static void Serialize(plat::sys::JsonWriter& w, std::uint32_t v) { w.value(v); }
    static std::uint32_t Deserialize(plat::sys::JsonReader& r) { return r.read_uint32(); }
};
template <>
struct JsonFormatter<std::uint64_t> {
    static void Serialize(plat::sys::JsonWriter& w, std::uint64_t v) { w.value(v); }
    static std::uint64_t Deserialize(plat::sys::JsonReader& r) { return r.read_uint64(); }
};
template <>
struct JsonFormatter<float> {
    static void Serialize(plat::sys::JsonWriter& w, float v) { w.value(v); }
    static float Deserialize(plat::sys::JsonReader& r) { return r.read_float(); }
};
template <>
struct JsonFormatter<double> {
    static void Serialize(plat::sys::JsonWriter& w, double v) { w.value(v); }
    static double Deserialize(plat::sys::JsonReader& r) { return r.read_double(); }
};
template <>
struct JsonFormatter<std::string> {
    static void Serialize(plat::sys::JsonWriter& w, const std::string& v) { w.value(std::string_view(v)); }
    static std::string Deserialize(plat::sys::JsonReader& r) { return r.read_string(); }
};

// Date-times travel as ISO 8601 texts in UTC.
template <>
struct JsonFormatter<plat::DateTime> {
    static void Serialize(plat::sys::JsonWriter& w, plat::DateTime v) { w.value(std::string_view(v.to_iso8601())); }
    static plat::DateTime Deserialize(plat::sys::JsonReader& r) {
        // Taken before the read, so the error gives the position of the text and not the place
        // after it.
        const std::size_t at = r.offset();
        const std::string text = r.read_string();
        if (auto v = plat::DateTime::parse_iso8601(text)) return *v;
        throw plat::sys::JsonSyntaxError("Not an ISO 8601 date-time: \"" + plat::excerpt(text) + "\"", at);
    }
};

// Absent values are JSON null.
template <class T>
struct JsonFormatter<std::optional<T>> {
    static void Serialize(plat::sys::JsonWriter& w, const std::optional<T>& v) {
        if (v) JsonFormatter<T>::Serialize(w, *v);
        else w.null_value();
    }
    static std::optional<T> Deserialize(plat::sys::JsonReader& r) {
        // Null is tested first because the formatter of T expects a real value. Nested optionals
        // do not survive a round trip: an outer optional holding an empty inner one is written as
        // null and read back as an empty outer one.
        if (r.read_is_null()) return std::nullopt;
        return JsonFormatter<T>::Deserialize(r);
    }
};

template <class T>
struct JsonFormatter<std::vector<T>> {
    static void Serialize(plat::sys::JsonWriter& w, const std::vector<T>& v) {
        w.begin_array();
        for (const T& e : v) JsonFormatter<T>::Serialize(w, e);
        w.end_array();
    }
    static std::vector<T> Deserialize(plat::sys::JsonReader& r) {
        std::vector<T> out;
        r.read_begin_array();
        // Kept per array, so for [[1,2],[3]] the outer loop counts its two elements while each
        // inner call starts again at 0.
        int count = 0;
        while (!r.read_is_end_array(count)) out.push_back(JsonFormatter<T>::Deserialize(r));
        return out;
    }
};

template <class T>
struct JsonFormatter<std::map<std::string, T>> {
    static void Serialize(plat::sys::JsonWriter& w, const std::map<std::string, T>& v) {
        w.begin_object();
        // A std::map iterates in ascending key order, so equal maps give the same text: entries
        // inserted as "b", then "a" are written "a" first.
        for (const auto& [key, value] : v) {
            w.key(key);
            JsonFormatter<T>::Serialize(w, value);
        }
        w.end_object();
    }
    static std::map<std::string, T> Deserialize(plat::sys::JsonReader& r) {
        std::map<std::string, T> out;
        r.read_begin_object();
        int count = 0;
        while (!r.read_is_end_object(count)) {
            std::string key = r.read_property_name();
            // A repeated key keeps the later value: {"a":1,"a":2} reads as one entry with 2.
            out.insert_or_assign(std::move(key), JsonFormatter<T>::Deserialize(r));
        }
        return out;
    }
};

// Enumerations travel as their member name.
template <plat::ListedEnum E>
struct JsonFormatter<E> {
    static void Serialize(plat::sys::JsonWriter& w, E v) {
        const std::string_view name = plat::enum_name(v);
        // Checked before the write, so a value without a name adds nothing to the output from this
        // call. This is an ArgumentException, as the fault lies in the caller's value, while an
        // unknown name met in reading is a JsonSyntaxError.
        if (name.empty())
            throw plat::ArgumentException("No member name for enumeration value " +
                                          std::to_string(static_cast<long long>(v)));
        w.value(name);
    }
    static E Deserialize(plat::sys::JsonReader& r) {
        const std::size_t at = r.offset();
        const std::string name = r.read_string();
        if (auto v = plat::parse_enum<E>(name)) return *v;
        throw plat::sys::JsonSyntaxError("Unknown enumeration member \"" + plat::excerpt(name) + "\"", at);
    }
};

}  // namespace zarn::common
