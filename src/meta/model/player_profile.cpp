/*
 * Keeps the live profile and applies the rules for changing it. Writes go into _profile and, as a
 * rule, mark it dirty; coins and keys pass through PlayerProfileHelper, after which the new total
 * is announced. Dasher and ladder data are found by id in lists of shared entries that are made on
 * demand. A run enters through UpdateFromRun, which either records it as the incomplete run or
 * banks it. Keys spent during a run are counted in _runKeysSpent until banking or Replace zeroes
 * it, so they are not credited again.
 */
#include "meta/model/player_profile.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "core/utils/saturating_add.hpp"
#include "meta/model/player_profile_helper.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/base/errors.hpp"
#include "services/model/analytics_post_event_helper.hpp"

namespace zarn::tubeway2 {

namespace {

// Halves go to the even neighbour; NaN reads 0 and out-of-range values clamp.
std::int32_t round_half_even(float value) {
    if (std::isnan(value)) return 0;
    const double v = value;
    double whole = std::floor(v);
    const double fraction = v - whole;
    // 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the floor is -3 with fraction 0.5, and as -3 is
    // odd it steps up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, because casting an out-of-range floating value to an integer is
    // undefined. Infinities end at the limits too.
    return static_cast<std::int32_t>(std::clamp(whole, lo, hi));
}

// Gives the list inside the profile itself, not a copy, so additions to it stay.
template <class T>
std::vector<std::shared_ptr<T>>& ensure(std::optional<std::vector<std::shared_ptr<T>>>& list) {
    if (!list) list.emplace();
    return *list;
}

}  // namespace

PlayerProfile::PlayerProfile() : PlayerProfile(Profile::Empty()) {}

PlayerProfile::PlayerProfile(const Profile& profile) : _profile(profile) {}

PlayerProfile::~PlayerProfile() = default;

// Copying a Profile clones its dasher and ladder entries, so nothing is shared with the argument,
// and references to the old entries end here. No coin or key notification is raised.
void PlayerProfile::Replace(const Profile& profile) {
    _profile = profile;
    _runKeysSpent = 0;
}

void PlayerProfile::MarkDirty() {
    _isDirty = true;
    ++_changeCount;
}

// Clearing the flag leaves the change count alone; setting it counts as a change even when the
// profile was dirty already.
void PlayerProfile::SetIsDirty(bool dirty) {
    if (dirty) MarkDirty();
    else _isDirty = false;
}

void PlayerProfile::SetRuns(std::int32_t runs) {
    _profile.Runs = runs;
    MarkDirty();
}

void PlayerProfile::SetTutorialStep(std::int32_t step) {
    _profile.TutorialStep = step;
    MarkDirty();
}

void PlayerProfile::SetStompedTimes(std::int32_t times) {
    _profile.StompedTimes = times;
    MarkDirty();
}

void PlayerProfile::SetBouncedTimes(std::int32_t times) {
    _profile.BouncedTimes = times;
    MarkDirty();
}

// A stored tag of 0 means that no dasher was chosen.
common::DataTag PlayerProfile::Character() const {
    if (_profile.Character != 0) return common::DataTag(_profile.Character);
    return common::DataTags::Character::Dasher04;
}

void PlayerProfile::SetCharacter(common::DataTag character) {
    _profile.Character = character;
    MarkDirty();
}

std::int32_t PlayerProfile::Coins() {
    return PlayerProfileHelper::GetOrAddCurrency(*this, common::DataTags::Currencies::Coin).Count;
}

// The helper marks the profile dirty. Subscribers are told last, so one that reads Coins() sees
// the new total.
void PlayerProfile::SetCoins(std::int32_t coins) {
    PlayerProfileHelper::SetOrAddCurrency(*this, common::DataTags::Currencies::Coin, coins, false);
    _onCoinsUpdated.Raise(coins);
}

std::int32_t PlayerProfile::Keys() {
    return PlayerProfileHelper::GetOrAddCurrency(*this, common::DataTags::Currencies::Key).Count;
}

void PlayerProfile::SetKeys(std::int32_t keys) {
    PlayerProfileHelper::SetOrAddCurrency(*this, common::DataTags::Currencies::Key, keys, false);
    _onKeysUpdated.Raise(keys);
}

DasherProfile* PlayerProfile::FindDasher(std::int32_t id) {
    for (const auto& entry : ensure(_profile.DasherProfiles))
        if (entry && entry->Id == id) return entry.get();
    return nullptr;
}

// Does not look for an existing entry; FindOrAppendDasher does that first, which keeps ids from
// being added twice.
DasherProfile& PlayerProfile::AppendDasher(std::int32_t id) {
    auto entry = std::make_shared<DasherProfile>();
    entry->Id = id;
    entry->Level = 1;
    // Taken before the pointer is moved away. The entry lives on the heap, so the reference holds
    // when the list grows.
    DasherProfile& ref = *entry;
    ensure(_profile.DasherProfiles).push_back(std::move(entry));
    return ref;
}

DasherProfile& PlayerProfile::FindOrAppendDasher(std::int32_t id) {
    if (DasherProfile* found = FindDasher(id)) return *found;
    return AppendDasher(id);
}

std::int32_t PlayerProfile::GetDasherLevel(std::int32_t id) {
    const DasherProfile* found = FindDasher(id);
    return found ? found->Level : 1;
}

void PlayerProfile::SetDasherLevel(std::int32_t id, std::int32_t level) {
    MarkDirty();
    FindOrAppendDasher(id).Level = level;
}

bool PlayerProfile::IsDasherUnlocked(std::int32_t id) {
    const DasherProfile* found = FindDasher(id);
    return found && found->IsUnlocked;
}

void PlayerProfile::SetDasherUnlock(std::int32_t id, bool unlocked) {
    MarkDirty();
    FindOrAppendDasher(id).IsUnlocked = unlocked;
}

bool PlayerProfile::WasDasherSeen(std::int32_t id) {
    const DasherProfile* found = FindDasher(id);
    return found && found->WasSeen;
}

void PlayerProfile::SetDasherSeen(std::int32_t id, bool seen) {
    MarkDirty();
    FindOrAppendDasher(id).WasSeen = seen;
}

std::int32_t PlayerProfile::GetHighscore(std::int32_t id) {
    const DasherProfile* found = FindDasher(id);
    return found ? found->Highscore : 0;
}

void PlayerProfile::SetHighscore(std::int32_t id, std::int32_t highscore) {
    MarkDirty();
    FindOrAppendDasher(id).Highscore = highscore;
}

std::int32_t PlayerProfile::CurrentCharacterHighscore() { return GetHighscore(Character()); }

void PlayerProfile::SetCurrentCharacterHighscore(std::int32_t highscore) { SetHighscore(Character(), highscore); }

std::vector<std::uint32_t>& PlayerProfile::GetLadderClaimedRewards(std::int32_t id) {
    auto& ladders = ensure(_profile.DasherLaddersClaimed);
    for (const auto& entry : ladders) {
        if (!entry || entry->Id != id) continue;
        // An entry read without its list gets one, so callers always have a list to add to.
        if (!entry->LadderClaimedRewards) entry->LadderClaimedRewards.emplace();
        return *entry->LadderClaimedRewards;
    }
    // The list shares ownership of the new entry, so the returned reference outlives this local
    // pointer and later growth of the list.
    auto entry = std::make_shared<DasherLadderClaimed>();
    entry->Id = id;
    entry->LadderClaimedRewards.emplace();
    ladders.push_back(entry);
    return *entry->LadderClaimedRewards;
}

// With 7 run keys and 2 spent this gives 5; with 1 and 2 it gives 0. The counter is never
// negative, so negating it cannot overflow.
std::int32_t PlayerProfile::UnspentRunKeys(std::int32_t runKeys) const {
    return std::max(0, common::SaturatingAdd(runKeys, -_runKeysSpent));
}

// Expects keys already net of those spent. Totals saturate instead of wrapping, and the high score
// only goes up.
void PlayerProfile::BankRun(std::int32_t coins, std::int32_t keys, std::int32_t score) {
    MarkDirty();
    _profile.Runs = common::SaturatingAdd(_profile.Runs, 1);
    SetCoins(common::SaturatingAdd(Coins(), coins));
    SetKeys(common::SaturatingAdd(Keys(), keys));
    _runKeysSpent = 0;
    const common::DataTag character = Character();
    SetHighscore(character, std::max(GetHighscore(character), score));
}

// Each unfinished record overwrites the one before, since the run's figures are totals and not
// increments.
void PlayerProfile::UpdateFromRun(const RunData& run, bool isRunFinished) {
    if (!isRunFinished) {
        MarkDirty();
        _profile.IncompleteRun = Profile::CoreRunData{run.Time, run.Score, run.Coins, UnspentRunKeys(run.Keys)};
        return;
    }
    // The unspent keys are worked out before BankRun zeroes the counter they depend on.
    BankRun(run.Coins, UnspentRunKeys(run.Keys), run.Score);
    // The tutorial step never moves back, while the counters below are overwritten with the run's
    // values.
    SetTutorialStep(std::max(_profile.TutorialStep, run.TutorialStep));
    SetBouncedTimes(run.BouncedTimes);
    SetStompedTimes(run.StompedTimes);
    // Emptied once banked, or AddIncompleteRun would bank the same run a second time.
    _profile.IncompleteRun = Profile::CoreRunData{};
    SetBoardActivatedTimes(run.BoardActivatedTimes);

    GameFinishParameters finish;
    finish.Revives(run.RevivedTimes);
    // Read after banking, so the number includes this run: with 4 runs before, it is 5.
    finish.GameNo(_profile.Runs);
    finish.Score(run.Score);
    finish.ActiveFeatures(std::vector<std::string>{});
    finish.Location("");
    finish.AvgFps(round_half_even(run.AverageFPS));
    finish.GameTime(round_half_even(run.Time));
    AnalyticsPostEventHelper::PostGameFinishEvent(finish);
}

void PlayerProfile::AddIncompleteRun() {
    const Profile::CoreRunData run = _profile.IncompleteRun;
    // Written as a negation so that a NaN time is turned away as well.
    if (!(run.Time > 0.0f)) return;
    // The recorded keys are already net, so UnspentRunKeys must not be applied again.
    BankRun(run.Coins, run.Keys, run.Score);
    _profile.IncompleteRun = Profile::CoreRunData{};
}

bool PlayerProfile::SpendKeysRunFirst(std::int32_t price) {
    if (price < 0) throw plat::ArgumentOutOfRangeException("price", "A price cannot be negative.");
    std::int32_t& runKeys = _profile.IncompleteRun.Keys;
    // With price 5, 3 run keys and 10 banked, 3 come from the run and 2 from the bank, leaving 0
    // and 8. A negative run balance counts as 0.
    const std::int32_t fromRun = std::min(price, std::max(0, runKeys));
    const std::int32_t fromBank = price - fromRun;
    if (fromBank > 0) {
        const std::int32_t banked = Keys();
        // Checked before either balance is touched, so a refusal takes nothing.
        if (banked < fromBank) return false;
        SetKeys(banked - fromBank);
    }
    // A price of 0 ends here without marking the profile dirty; a price paid wholly from the bank
    // was marked by SetKeys.
    if (fromRun == 0) return true;
    // Off the stored unfinished run at once: a start that banks it after a kill finds the keys
    // spent. The counter keeps later records of the same run (which count all its keys) net.
    runKeys -= fromRun;
    _runKeysSpent = common::SaturatingAdd(_runKeysSpent, fromRun);
    MarkDirty();
    return true;
}

}  // namespace zarn::tubeway2
