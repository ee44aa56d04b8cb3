#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "level/legacy/data/base_data.hpp"
#include "platform/base/bytes.hpp"

namespace zarn::gamecore {

struct SerializableDataContainer;

namespace detail {
// A number per record kind, handed out on first use: kinds index the container's tables
// without hashing a type name on every access.
std::size_t NextRecordKind();
template <class T>
std::size_t RecordKind() {
    static const std::size_t kind = NextRecordKind();
    return kind;
}
}  // namespace detail

// The state of one owner: typed records by kind and 32-bit id, each made on first access with
// its default value. Kinds are told apart exactly: Get<FloatData>(5) and Get<IntData>(5) are
// two records. A record stays where it was made, so a reference to it holds until TearDown.
// Main thread only.
class DataContainer {
public:
    DataContainer() = default;
    ~DataContainer() = default;
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;

    template <class T>
    T& Get(std::int32_t id) {
        static_assert(std::is_base_of_v<BaseData, T> && std::is_default_constructible_v<T>);
        Records& records = Kind(detail::RecordKind<T>());
        if (auto found = records.byId.find(id); found != records.byId.end()) return static_cast<T&>(*found->second);
        auto made = std::make_unique<T>();
        T& record = *made;
        records.byId.emplace(id, &record);
        records.inOrder.emplace_back(id, std::move(made));
        return record;
    }
    // The container's one record of the kind (id -1): its owner, its scene object, ...
    template <class T>
    T& Get() {
        return Get<T>(-1);
    }
    // The record if it exists; never makes one.
    template <class T>
    T* Find(std::int32_t id) const {
        const std::size_t kind = detail::RecordKind<T>();
        if (kind >= _map.size()) return nullptr;
        const auto found = _map[kind].byId.find(id);
        return found == _map[kind].byId.end() ? nullptr : static_cast<T*>(found->second);
    }
    // The records of one kind in the order they were made, as (id, record).
    template <class T>
    std::vector<std::pair<std::int32_t, const T*>> All() const {
        std::vector<std::pair<std::int32_t, const T*>> out;
        const std::size_t kind = detail::RecordKind<T>();
        if (kind >= _map.size()) return out;
        for (const auto& [id, record] : _map[kind].inOrder) out.emplace_back(id, static_cast<const T*>(record.get()));
        return out;
    }

    // The id of the actor the DataOwner record holds; -1 without one.
    std::int32_t OwnerId() const;

    // Every record's TearDown, then the container is empty (and usable again).
    void TearDown();

    SerializableDataContainer ToSerializable() const;
    std::string Serialize() const;
    plat::Bytes SerializeToBytes() const;
    // Sets the bool, int, float and string records the document names; the others keep their
    // values. Bad JSON throws the reader's error before any record changes.
    void Deserialize(std::string_view serializedData);

private:
    struct Records {
        std::unordered_map<std::int32_t, BaseData*> byId;
        std::vector<std::pair<std::int32_t, std::unique_ptr<BaseData>>> inOrder;
    };
    Records& Kind(std::size_t kind) {
        if (kind >= _map.size()) _map.resize(kind + 1);
        return _map[kind];
    }

    std::vector<Records> _map;
};

}  // namespace zarn::gamecore
