#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/json/json_formatter.hpp"
#include "core/json/null_record_exception.hpp"

// Records described by a table of their JSON members, for formats that follow one set of rules:
// members in any order, unknown members skipped, a member read twice keeps the later value,
// missing members keep the record's defaults, JSON null for the record itself is an error, a
// JSON null array or string reads as empty. Writing emits every member in table order.
//
//     template <> struct common::JsonRecord<Reward> {
//         static constexpr auto Fields = std::tuple{
//             common::JsonMember("rewardType", &Reward::RewardType), common::JsonMember("value", &Reward::Value)};
//     };
namespace zarn::common {

template <class T>
struct JsonRecord;

template <class T, class M>
struct JsonMemberInfo {
    std::string_view Key;
    M T::*Member;
};

template <class T, class M>
constexpr JsonMemberInfo<T, M> JsonMember(std::string_view key, M T::*member) {
    return {key, member};
}

// Written with the member's value, read and thrown away: a key kept only for older readers.
template <class T, class M>
struct JsonEchoInfo {
    std::string_view Key;
    M T::*Member;
};

template <class T, class M>
constexpr JsonEchoInfo<T, M> JsonEcho(std::string_view key, M T::*member) {
    return {key, member};
}

template <class T>
concept JsonRecordType = requires { JsonRecord<T>::Fields; };

namespace detail {

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class M>
void ReadRecordMember(plat::sys::JsonReader& reader, M& out) {
    if constexpr (IsVector<M>::value || std::is_same_v<M, std::string>) {
        if (reader.read_is_null()) {
            out.clear();
            return;
        }
    }
    out = JsonFormatter<M>::Deserialize(reader);
}

template <class T, class M>
bool ReadMember(plat::sys::JsonReader& reader, std::string_view name, T& record, const JsonMemberInfo<T, M>& info) {
    if (name != info.Key) return false;
    ReadRecordMember(reader, record.*(info.Member));
    return true;
}

template <class T, class M>
bool ReadMember(plat::sys::JsonReader& reader, std::string_view name, T&, const JsonEchoInfo<T, M>& info) {
    if (name != info.Key) return false;
    (void)JsonFormatter<M>::Deserialize(reader);
    return true;
}

template <class T, class Info>
void WriteMember(plat::sys::JsonWriter& writer, const T& record, const Info& info) {
    using M = std::remove_cvref_t<decltype(record.*(info.Member))>;
    writer.key(info.Key);
    JsonFormatter<M>::Serialize(writer, record.*(info.Member));
}

}  // namespace detail

template <JsonRecordType T>
struct JsonFormatter<T> {
    static void Serialize(plat::sys::JsonWriter& writer, const T& record) {
        writer.begin_object();
        std::apply([&](const auto&... info) { (detail::WriteMember(writer, record, info), ...); },
                   JsonRecord<T>::Fields);
        writer.end_object();
    }

    static T Deserialize(plat::sys::JsonReader& reader) {
        ThrowIfNullRecord(reader);
        T record{};
        ReadObjectMembers(reader, [&](std::string_view name) {
            return std::apply(
                [&](const auto&... info) { return (detail::ReadMember(reader, name, record, info) || ...); },
                JsonRecord<T>::Fields);
        });
        return record;
    }
};

}  // namespace zarn::common
