/*
 * Gives Profile deep copying, comparison by content, a starting value and its JSON form. Dasher
 * and ladder entries are held by shared pointers, so copying and comparing go through clone and
 * same_entries instead of the vector's own operations. The JSON side pairs each written key with
 * the same key on reading, and the field's type selects the formatter.
 */
#include "meta/model/profile.hpp"

#include <string>

#include "core/json/null_record_exception.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

// Makes a new object for each entry, so changing the copy cannot reach the source. An absent list
// stays absent, and null entries stay null at their positions.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> clone(const std::optional<std::vector<std::shared_ptr<T>>>& list) {
    if (!list) return std::nullopt;
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list->size());
    for (const auto& entry : *list) copy.push_back(entry ? std::make_shared<T>(*entry) : nullptr);
    return copy;
}

// Compares the objects pointed to; comparing the pointers would make a clone differ from its
// source. Order and nulls count: an entry followed by null is not equal to null followed by that
// entry.
template <class T>
bool same_entries(const std::optional<std::vector<std::shared_ptr<T>>>& a,
                  const std::optional<std::vector<std::shared_ptr<T>>>& b) {
    // Absent and empty lists are unequal. A PlayerProfile lookup turns an absent list into an
    // empty one, so a mere read can make a profile differ from an earlier copy.
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& x = (*a)[i];
        const auto& y = (*b)[i];
        if (static_cast<bool>(x) != static_cast<bool>(y)) return false;
        if (x && !(*x == *y)) return false;
    }
    return true;
}

}  // namespace

// Written out because the two pointer lists need clone. A new field has to be added here and to
// the equality operator by hand, or copies lose its value and comparisons ignore it.
Profile::Profile(const Profile& other)
    : Runs(other.Runs),
      Character(other.Character),
      TutorialStep(other.TutorialStep),
      StompedTimes(other.StompedTimes),
      BouncedTimes(other.BouncedTimes),
      BoardActivatedTimes(other.BoardActivatedTimes),
      DasherLaddersClaimed(clone(other.DasherLaddersClaimed)),
      DasherProfiles(clone(other.DasherProfiles)),
      Consent(other.Consent),
      Wallet(other.Wallet),
      Analytics(other.Analytics),
      IncompleteRun(other.IncompleteRun) {}

Profile& Profile::operator=(const Profile& other) {
    if (this != &other) {
        // The full copy is made first, so if an allocation fails while cloning, this profile still
        // holds its old contents.
        Profile copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Built once, on the first call, and then shared as a constant; PlayerProfile takes its own copy
// to change.
const Profile& Profile::Empty() {
    static const Profile empty = [] {
        Profile p;
        // Both lists are present but empty, which is a different value from absent ones.
        p.DasherLaddersClaimed.emplace();
        p.DasherProfiles.emplace();
        p.Consent = ConsentData{0, ConsentStatus::Default, DataProcessingJobState::None};
        // A new player starts with 3 keys and no coin pair; the first read of the coins adds one
        // with count 0.
        p.Wallet = WalletArray{CurrencyPair{common::DataTags::Currencies::Key, 3}};
        return p;
    }();
    return empty;
}

bool operator==(const Profile& a, const Profile& b) {
    return a.Runs == b.Runs && a.Character == b.Character && a.TutorialStep == b.TutorialStep &&
           a.StompedTimes == b.StompedTimes && a.BouncedTimes == b.BouncedTimes &&
           a.BoardActivatedTimes == b.BoardActivatedTimes &&
           same_entries(a.DasherLaddersClaimed, b.DasherLaddersClaimed) &&
           same_entries(a.DasherProfiles, b.DasherProfiles) && a.Consent == b.Consent && a.Wallet == b.Wallet &&
           a.Analytics == b.Analytics && a.IncompleteRun == b.IncompleteRun;
}

}  // namespace zarn::tubeway2

namespace zarn::common {

using tubeway2::Profile;

namespace {

// The formatter follows from the member's type, so changing that type can also change the stored
// form.
template <class T>
void write_member(plat::sys::JsonWriter& writer, const char* key, const T& value) {
    writer.key(key);
    JsonFormatter<T>::Serialize(writer, value);
}

template <class T>
void read_member(plat::sys::JsonReader& reader, T& field) {
    field = JsonFormatter<T>::Deserialize(reader);
}

}  // namespace

void JsonFormatter<Profile>::Serialize(plat::sys::JsonWriter& writer, const Profile& value) {
    writer.begin_object();
    write_member(writer, "runs", value.Runs);
    write_member(writer, "character", value.Character);
    write_member(writer, "tutorialStep", value.TutorialStep);
    write_member(writer, "stompedTimes", value.StompedTimes);
    write_member(writer, "bouncedTimes", value.BouncedTimes);
    write_member(writer, "boardActivatedTimes", value.BoardActivatedTimes);
    write_member(writer, "dasherLaddersClaimed", value.DasherLaddersClaimed);
    write_member(writer, "dasherProfiles", value.DasherProfiles);
    write_member(writer, "consent", value.Consent);
    write_member(writer, "wallet", value.Wallet);
    write_member(writer, "analytics", value.Analytics);
    writer.end_object();
}

Profile JsonFormatter<Profile>::Deserialize(plat::sys::JsonReader& reader) {
    // Comes before the object is opened, so a null record is refused and not read as a profile.
    ThrowIfNullRecord(reader);
    // Members whose keys do not occur keep their default-constructed values; nothing is filled in
    // from Empty(). Keys may come in any order, and if one is repeated the later value replaces
    // the earlier.
    Profile profile;
    reader.read_begin_object();
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        const std::string name = reader.read_property_name();
        if (name == "runs") read_member(reader, profile.Runs);
        else if (name == "character") read_member(reader, profile.Character);
        else if (name == "tutorialStep") read_member(reader, profile.TutorialStep);
        else if (name == "stompedTimes") read_member(reader, profile.StompedTimes);
        else if (name == "bouncedTimes") read_member(reader, profile.BouncedTimes);
        else if (name == "boardActivatedTimes") read_member(reader, profile.BoardActivatedTimes);
        else if (name == "dasherLaddersClaimed") read_member(reader, profile.DasherLaddersClaimed);
        else if (name == "dasherProfiles") read_member(reader, profile.DasherProfiles);
        else if (name == "consent") read_member(reader, profile.Consent);
        else if (name == "wallet") read_member(reader, profile.Wallet);
        else if (name == "analytics") read_member(reader, profile.Analytics);
        else reader.skip_value();
    }
    return profile;
}

void JsonFormatter<Profile::CurrencyPair>::Serialize(plat::sys::JsonWriter& writer,
                                                     const Profile::CurrencyPair& value) {
    writer.begin_object();
    writer.key("dataTag").value(value.DataTag);
    writer.key("count").value(value.Count);
    writer.end_object();
}

// Follows the same scheme as the profile: a pair without "count" keeps the default count, and
// unknown keys are skipped.
Profile::CurrencyPair JsonFormatter<Profile::CurrencyPair>::Deserialize(plat::sys::JsonReader& reader) {
    ThrowIfNullRecord(reader);
    Profile::CurrencyPair pair;
    reader.read_begin_object();
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        const std::string name = reader.read_property_name();
        // The tag is read as a bare integer, the same form in which the profile's character is
        // stored.
        if (name == "dataTag") pair.DataTag = reader.read_int32();
        else if (name == "count") pair.Count = reader.read_int32();
        else reader.skip_value();
    }
    return pair;
}

}  // namespace zarn::common
