/*
 * A storage that starts with Profile::Empty() and goes back to it on Delete, so a Read with
 * nothing written gives an empty profile where the interface allows ProfileNotFoundException. Read
 * returns a copy, so changing the result leaves the stored profile alone.
 */
#pragma once

#include "meta/model/profile/i_profile_storage.hpp"

namespace zarn::tubeway2 {

// Keeps the profile in memory only; never fails.
class MemoryProfileStorage final : public IProfileStorage {
public:
    plat::async::Task<Profile> Read(plat::async::CancellationToken token) override;
    Profile Read() override { return _profile; }
    plat::async::Task<> Write(const Profile& profile, plat::async::CancellationToken token) override;
    void Write(const Profile& profile) override { _profile = profile; }
    plat::async::Task<> Delete(plat::async::CancellationToken token) override;
    void Delete() override { _profile = Profile::Empty(); }
    plat::async::Task<> SetAsideCorrupted(plat::async::CancellationToken token) override;

private:
    Profile _profile = Profile::Empty();
};

}  // namespace zarn::tubeway2
