#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/model/citadel/citadel_exception.hpp"
#include "core/json/json_record.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"

// The gamedata-service client's JSON: compact UTF-8 over the records' common::JsonRecord tables,
// with this family's rules where they differ from the game's own JSON:
// - an empty text is written as null, and null reads as an empty text (one form for both);
// - an absent record is null; a null record inside a document reads as one with its defaults,
//   and a null document as absent (Deserialize gives no value);
// - enumerations are written by name and read by name or by number (of a listed member only).
// Malformed text fails with ParsingException carrying the parser's message.
namespace zarn::citadel {

template <class T>
struct CitadelJsonFormatter {
    static void Write(plat::sys::JsonWriter& writer, const T& value) {
        common::JsonFormatter<T>::Serialize(writer, value);
    }
    static T Read(plat::sys::JsonReader& reader) { return common::JsonFormatter<T>::Deserialize(reader); }
};

template <>
struct CitadelJsonFormatter<std::string> {
    static void Write(plat::sys::JsonWriter& writer, const std::string& value) {
        if (value.empty()) writer.null_value();
        else writer.value(std::string_view(value));
    }
    static std::string Read(plat::sys::JsonReader& reader) {
        if (reader.read_is_null()) return {};
        return reader.read_string();
    }
};

template <plat::ListedEnum E>
struct CitadelJsonFormatter<E> {
    static void Write(plat::sys::JsonWriter& writer, E value) { common::JsonFormatter<E>::Serialize(writer, value); }
    static E Read(plat::sys::JsonReader& reader) {
        if (reader.peek() != plat::sys::JsonToken::Number) return common::JsonFormatter<E>::Deserialize(reader);
        const std::size_t at = reader.offset();
        const auto number = reader.read_int64();
        for (const plat::EnumEntry<E>& entry : enum_entries(E{}))
            if (static_cast<std::int64_t>(entry.value) == number) return entry.value;
        throw plat::sys::JsonSyntaxError("Unknown enumeration value " + std::to_string(number), at);
    }
};

template <class T>
struct CitadelJsonFormatter<std::optional<T>> {
    static void Write(plat::sys::JsonWriter& writer, const std::optional<T>& value) {
        if (value) CitadelJsonFormatter<T>::Write(writer, *value);
        else writer.null_value();
    }
    static std::optional<T> Read(plat::sys::JsonReader& reader) {
        if (reader.read_is_null()) return std::nullopt;
        return CitadelJsonFormatter<T>::Read(reader);
    }
};

template <class T>
struct CitadelJsonFormatter<std::vector<T>> {
    static void Write(plat::sys::JsonWriter& writer, const std::vector<T>& value) {
        writer.begin_array();
        for (const T& element : value) CitadelJsonFormatter<T>::Write(writer, element);
        writer.end_array();
    }
    static std::vector<T> Read(plat::sys::JsonReader& reader) {
        std::vector<T> out;
        if (reader.read_is_null()) return out;
        reader.read_begin_array();
        int count = 0;
        while (!reader.read_is_end_array(count)) out.push_back(CitadelJsonFormatter<T>::Read(reader));
        return out;
    }
};

template <class T>
struct CitadelJsonFormatter<std::map<std::string, T>> {
    static void Write(plat::sys::JsonWriter& writer, const std::map<std::string, T>& value) {
        writer.begin_object();
        for (const auto& [key, element] : value) {
            writer.key(key);
            CitadelJsonFormatter<T>::Write(writer, element);
        }
        writer.end_object();
    }
    static std::map<std::string, T> Read(plat::sys::JsonReader& reader) {
        std::map<std::string, T> out;
        if (reader.read_is_null()) return out;
        reader.read_begin_object();
        int count = 0;
        while (!reader.read_is_end_object(count)) {
            std::string key = reader.read_property_name();
            out.insert_or_assign(std::move(key), CitadelJsonFormatter<T>::Read(reader));
        }
        return out;
    }
};

namespace detail {

template <class T, class M>
bool ReadCitadelMember(plat::sys::JsonReader& reader, std::string_view name, T& record,
                       const common::JsonMemberInfo<T, M>& info) {
    if (name != info.Key) return false;
    record.*(info.Member) = CitadelJsonFormatter<M>::Read(reader);
    return true;
}

template <class T, class M>
bool ReadCitadelMember(plat::sys::JsonReader& reader, std::string_view name, T&,
                       const common::JsonEchoInfo<T, M>& info) {
    if (name != info.Key) return false;
    (void)CitadelJsonFormatter<M>::Read(reader);
    return true;
}

template <class T, class Info>
void WriteCitadelMember(plat::sys::JsonWriter& writer, const T& record, const Info& info) {
    using M = std::remove_cvref_t<decltype(record.*(info.Member))>;
    writer.key(info.Key);
    CitadelJsonFormatter<M>::Write(writer, record.*(info.Member));
}

}  // namespace detail

template <common::JsonRecordType T>
struct CitadelJsonFormatter<T> {
    static void Write(plat::sys::JsonWriter& writer, const T& record) {
        writer.begin_object();
        std::apply([&](const auto&... info) { (detail::WriteCitadelMember(writer, record, info), ...); },
                   common::JsonRecord<T>::Fields);
        writer.end_object();
    }
    static T Read(plat::sys::JsonReader& reader) {
        T record{};
        if (reader.read_is_null()) return record;
        common::ReadObjectMembers(reader, [&](std::string_view name) {
            return std::apply(
                [&](const auto&... info) { return (detail::ReadCitadelMember(reader, name, record, info) || ...); },
                common::JsonRecord<T>::Fields);
        });
        return record;
    }
};

namespace CitadelJson {

template <class T>
std::string Serialize(const T& value) {
    plat::sys::JsonWriter writer;
    CitadelJsonFormatter<T>::Write(writer, value);
    return writer.take();
}

// Writes the JSON into the stream at its position and returns the stream.
template <class T>
plat::Stream& Serialize(const T& value, plat::Stream& stream) {
    const std::string text = Serialize(value);
    stream.write(plat::as_bytes(text));
    return stream;
}

// No value for the document null.
template <class T>
std::optional<T> Deserialize(std::string_view text) {
    try {
        plat::sys::JsonReader reader(text);
        std::optional<T> value;
        if (!reader.read_is_null()) value = CitadelJsonFormatter<T>::Read(reader);
        reader.read_end_of_document();
        return value;
    } catch (const plat::sys::JsonSyntaxError&) {
        throw ParsingException(std::current_exception());
    }
}

// Reads the stream from its position to its end.
template <class T>
std::optional<T> Deserialize(plat::Stream& stream) {
    const plat::Bytes bytes = stream.read_to_end();
    return Deserialize<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace CitadelJson

}  // namespace zarn::citadel
