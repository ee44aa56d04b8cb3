#pragma once

#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "meta/model/profile/i_profile_storage.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/storage/i_storage.hpp"

namespace zarn::tubeway2 {

// The profile as its JSON document under the key "profile" of a storage.
//
// An unreadable profile is moved aside, never over an earlier copy (plat::set_aside): to the
// first free one of "profile.corrupt", "profile.corrupt.1" ... "profile.corrupt.4", and once all
// are taken over the oldest (by write time), so the newest five are kept. When no copy can be written (a read-only
// folder, folders in the way), the error is logged, the file is left as it is, and from then on
// this storage keeps the profile in memory only, so the game still starts and nothing on disk
// changes.
class PersistentProfileStorage final : public IProfileStorage {
public:
    static constexpr const char* Key = "profile";
    static constexpr const char* CorruptedKey = "profile.corrupt";
    static constexpr int CorruptedCopies = 5;
    // CorruptedKey for the first, then CorruptedKey + "." + index.
    static std::string CorruptedKeyAt(int index);

    PersistentProfileStorage(common::Log logger, std::shared_ptr<IStorage> storage);

    plat::async::Task<Profile> Read(plat::async::CancellationToken token) override;
    Profile Read() override;
    plat::async::Task<> Write(const Profile& profile, plat::async::CancellationToken token) override;
    void Write(const Profile& profile) override;
    plat::async::Task<> Delete(plat::async::CancellationToken token) override;
    void Delete() override;
    plat::async::Task<> SetAsideCorrupted(plat::async::CancellationToken token) override;

private:
    Profile Parse(plat::Stream& stream) const;

    common::Log _logger;
    std::shared_ptr<IStorage> _storage;
    std::unique_ptr<MemoryProfileStorage> _inMemory;
};

}  // namespace zarn::tubeway2
