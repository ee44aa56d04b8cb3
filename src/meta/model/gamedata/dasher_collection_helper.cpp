/*
 * Finds dashers by tag with a linear scan in which the first match wins. The three flag queries
 * share the scan in CheckDasherWith and differ in the predicate they pass. GetDasherOrDefault
 * returns a reference either into the given collection or to a static empty dasher, so callers
 * need no null check but must keep the collection alive while they use the result.
 */
#include "meta/model/gamedata/dasher_collection_helper.hpp"

#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Gamedata {

namespace {

const std::function<bool(const Dasher&)> kAny = [](const Dasher&) { return true; };
const std::function<bool(const Dasher&)> kUnlocked = [](const Dasher& d) { return d.Unlocked; };
const std::function<bool(const Dasher&)> kAvailable = [](const Dasher& d) { return d.Available; };

}  // namespace

const Dasher& DasherCollectionHelper::GetEmptyDasher() {
    static const Dasher empty = [] {
        Dasher d;
        d.DataTag = common::DataTags::Character::Dasher04;
        return d;
    }();
    return empty;
}

const Dasher& DasherCollectionHelper::GetDasherOrDefault(const DasherCollection& collection, std::int32_t dataTag) {
    if (collection.Dashers.empty()) return GetEmptyDasher();
    for (const Dasher& dasher : collection.Dashers) {
        if (dasher.DataTag == dataTag) return dasher;
    }
    // An unknown tag yields a different dasher: with tags 5 and 7 listed, asking for 9 returns the
    // one with tag 5. Compare DataTag or ask HasDasherData first where that matters.
    return collection.Dashers.front();
}

bool DasherCollectionHelper::HasDasherData(const DasherCollection& collection, std::int32_t dataTag) {
    return CheckDasherWith(collection, dataTag, kAny);
}

bool DasherCollectionHelper::IsDasherUnlocked(const DasherCollection& collection, std::int32_t dataTag) {
    return CheckDasherWith(collection, dataTag, kUnlocked);
}

bool DasherCollectionHelper::IsDasherAvailable(const DasherCollection& collection, std::int32_t dataTag) {
    return CheckDasherWith(collection, dataTag, kAvailable);
}

bool DasherCollectionHelper::CheckDasherWith(const DasherCollection& collection, std::int32_t dataTag,
                                             const std::function<bool(const Dasher&)>& predicate) {
    for (const Dasher& dasher : collection.Dashers) {
        // Returns at the first match even when the predicate says no, so a later duplicate cannot
        // turn the answer to true.
        if (dasher.DataTag == dataTag) return predicate(dasher);
    }
    return false;
}

}  // namespace zarn::tubeway2::Gamedata
