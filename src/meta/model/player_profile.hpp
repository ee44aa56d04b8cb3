#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "meta/model/count_updated_event.hpp"
#include "meta/model/profile.hpp"

namespace zarn::tubeway2 {

class RunData;

// The one live copy of the player's profile that every system reads and changes; the profile
// service loads it, replaces it and saves it while it is dirty. Main thread only, apart from
// subscribing to the two notifications.
//
// Dasher and ladder entries are found by id: the first non-null entry in list order. An absent
// dasher or ladder list is made an empty one by any operation that looks into it.
class PlayerProfile {
public:
    // Starts as Profile::Empty().
    PlayerProfile();
    explicit PlayerProfile(const Profile& profile);
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;
    ~PlayerProfile();

    // The new totals after every write of Coins or Keys.
    CountUpdatedEvent& OnCoinsUpdatedEvent() { return _onCoinsUpdated; }
    CountUpdatedEvent& OnKeysUpdatedEvent() { return _onKeysUpdated; }

    // Takes a copy; the dirty flag, the change count and the subscribers stay. Forgets the run
    // keys spent so far: the replacing incomplete run holds its own net keys.
    void Replace(const Profile& profile);
    Profile AsProfile() const { return _profile; }

    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool dirty);
    // Grows with every change that marks the profile dirty, so a writer can tell whether the
    // profile changed while it was being written.
    std::uint64_t ChangeCount() const { return _changeCount; }

    std::int32_t Runs() const { return _profile.Runs; }
    void SetRuns(std::int32_t runs);
    std::int32_t TutorialStep() const { return _profile.TutorialStep; }
    void SetTutorialStep(std::int32_t step);
    std::int32_t StompedTimes() const { return _profile.StompedTimes; }
    void SetStompedTimes(std::int32_t times);
    std::int32_t BouncedTimes() const { return _profile.BouncedTimes; }
    void SetBouncedTimes(std::int32_t times);
    std::int32_t BoardActivatedTimes() const { return _profile.BoardActivatedTimes; }
    // Does not mark the profile dirty.
    void SetBoardActivatedTimes(std::int32_t times) { _profile.BoardActivatedTimes = times; }
    std::int32_t IncompleteRunCoins() const { return _profile.IncompleteRun.Coins; }
    // Net of the run keys already spent (SpendKeysRunFirst).
    std::int32_t IncompleteRunKeys() const { return _profile.IncompleteRun.Keys; }

    // The selected dasher; the default character while none was chosen.
    common::DataTag Character() const;
    void SetCharacter(common::DataTag character);

    // Reading adds a zero pair for a currency the wallet lacks, without marking dirty.
    std::int32_t Coins();
    void SetCoins(std::int32_t coins);
    std::int32_t Keys();
    void SetKeys(std::int32_t keys);

    // Direct access; changes made through these do not mark the profile dirty, their users
    // write the profile themselves.
    std::optional<Profile::WalletArray>& Wallet() { return _profile.Wallet; }
    ConsentData& Consent() { return _profile.Consent; }
    AnalyticsData& Analytics() { return _profile.Analytics; }

    // Getters give the defaults for a dasher without an entry (level 1, false, 0) and add
    // nothing; setters mark dirty and append an entry (level 1 unless set) when there is none.
    std::int32_t GetDasherLevel(std::int32_t id);
    void SetDasherLevel(std::int32_t id, std::int32_t level);
    bool IsDasherUnlocked(std::int32_t id);
    void SetDasherUnlock(std::int32_t id, bool unlocked);
    bool WasDasherSeen(std::int32_t id);
    void SetDasherSeen(std::int32_t id, bool seen);
    std::int32_t GetHighscore(std::int32_t id);
    void SetHighscore(std::int32_t id, std::int32_t highscore);

    std::int32_t CurrentCharacterHighscore();
    void SetCurrentCharacterHighscore(std::int32_t highscore);

    // The claimed step hashes of that dasher, for changing in place; an entry (or its absent
    // list) is made on first use. Does not mark dirty: whoever adds a hash does. The reference
    // lives until the entry is removed, at the latest until the next Replace.
    std::vector<std::uint32_t>& GetLadderClaimedRewards(std::int32_t id);

    // Not finished (paused, focus lost, revive offered): keeps the run's totals as the
    // incomplete run, its keys net of those spent on the run. Finished: counts the run, banks
    // its coins and its unspent keys, raises the high score, takes the run's counters and posts
    // the game-finish event.
    void UpdateFromRun(const RunData& run, bool isRunFinished);
    // Counts an incomplete run left over from before (Time > 0) as a finished one, without the
    // counters and without analytics.
    void AddIncompleteRun();

    // Pays a price in keys from the incomplete run's keys first, then from the banked keys.
    // False, with nothing paid, when both together are not enough; a negative price is an
    // ArgumentOutOfRangeException. Either part marks the profile dirty and comes off what a
    // save stores at once (the incomplete run's keys, the wallet), so neither balance goes
    // below zero and a restart before the run is banked gives nothing back.
    bool SpendKeysRunFirst(std::int32_t price);

private:
    void MarkDirty();
    DasherProfile* FindDasher(std::int32_t id);
    DasherProfile& AppendDasher(std::int32_t id);
    DasherProfile& FindOrAppendDasher(std::int32_t id);
    // The run's keys less those spent on it so far, never below zero.
    std::int32_t UnspentRunKeys(std::int32_t runKeys) const;
    // Banks coins and keys of a run and settles the run keys spent.
    void BankRun(std::int32_t coins, std::int32_t keys, std::int32_t score);

    CountUpdatedEvent _onCoinsUpdated;
    CountUpdatedEvent _onKeysUpdated;
    Profile _profile;
    bool _isDirty = false;
    std::uint64_t _changeCount = 0;
    // Run keys spent on the current run: its records count all of its keys.
    std::int32_t _runKeysSpent = 0;
};

// Services of the meta-game.
class ProfileService;
class GamedataService;

}  // namespace zarn::tubeway2
