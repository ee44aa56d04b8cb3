#pragma once

#include <memory>

#include "core/log/log.hpp"
#include "meta/model/profile/i_profile_storage.hpp"
#include "meta/storage/i_storage.hpp"

namespace zarn::tubeway2 {

// The profile as its JSON document under the key "profile" of a storage.
class PersistentProfileStorage final : public IProfileStorage {
public:
    static constexpr const char* Key = "profile";
    // Where an unreadable profile is moved to, so it is kept rather than deleted.
    static constexpr const char* CorruptedKey = "profile.corrupt";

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
};

}  // namespace zarn::tubeway2
