/*
 * Finds a container's owner, tears its records down and carries its plain values to and from JSON.
 * Saving copies the bool, int, float and string records into entry lists and hands those to
 * JsonSerializationUtility; other record kinds do not reach the text. Loading parses the whole
 * text first, then writes each entry through Get, which makes the records that do not exist yet.
 */
#include "level/legacy/data/data_container.hpp"

#include <atomic>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "level/legacy/data/json_serialization_utility.hpp"
#include "level/legacy/data/serializable_data_container.hpp"

namespace zarn::gamecore {

namespace detail {
// Numbers follow the order of first use, so a kind's number can differ between runs and must not
// be saved. Relaxed ordering is enough because only uniqueness matters.
std::size_t NextRecordKind() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

namespace {

template <class Record, class Entry>
void Append(const DataContainer& container, std::vector<Entry>& entries) {
    for (const auto& [id, record] : container.All<Record>()) entries.push_back(Entry{id, record->Value});
}

template <class Record, class Entry>
void Apply(DataContainer& container, const std::vector<Entry>& entries) {
    // When a list names one tag twice, the later entry overwrites the earlier.
    for (const Entry& entry : entries) container.Get<Record>(entry.DataTag).Value = entry.Value;
}

}  // namespace

std::int32_t DataContainer::OwnerId() const {
    // Find, unlike Get, does not create an empty DataOwner record just by asking. An expired actor
    // gives -1 as well.
    const DataOwner* owner = Find<DataOwner>(-1);
    const std::shared_ptr<Actor> actor = owner ? owner->Value.lock() : nullptr;
    return actor ? actor->Id() : -1;
}

void DataContainer::TearDown() {
    // A record's tear-down may run code that reaches this container: the tables go first.
    std::vector<Records> records = std::move(_map);
    // A Get during the loop below fills this emptied table and cannot grow the lists being walked;
    // what it makes stays after the call.
    _map.clear();
    for (Records& kind : records)
        for (auto& [id, record] : kind.inOrder) record->TearDown();
}

SerializableDataContainer DataContainer::ToSerializable() const {
    SerializableDataContainer out;
    Append<BoolData>(*this, out.BoolEntries);
    Append<IntData>(*this, out.IntEntries);
    Append<FloatData>(*this, out.FloatEntries);
    Append<StringData>(*this, out.StringEntries);
    return out;
}

std::string DataContainer::Serialize() const { return JsonSerializationUtility::Serialize(ToSerializable()); }

plat::Bytes DataContainer::SerializeToBytes() const {
    return JsonSerializationUtility::SerializeToBytes(ToSerializable());
}

void DataContainer::Deserialize(std::string_view serializedData) {
    const SerializableDataContainer read = JsonSerializationUtility::Deserialize(serializedData);
    Apply<BoolData>(*this, read.BoolEntries);
    Apply<IntData>(*this, read.IntEntries);
    Apply<FloatData>(*this, read.FloatEntries);
    Apply<StringData>(*this, read.StringEntries);
}

}  // namespace zarn::gamecore
