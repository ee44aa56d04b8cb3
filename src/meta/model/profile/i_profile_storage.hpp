#pragma once

#include "meta/model/profile.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// Where the profile is kept between starts.
class IProfileStorage {
public:
    virtual ~IProfileStorage() = default;
    // ProfileNotFoundException when none is stored; ProfileCorruptedException when the stored one
    // cannot be read.
    virtual plat::async::Task<Profile> Read(plat::async::CancellationToken token) = 0;
    virtual Profile Read() = 0;
    virtual plat::async::Task<> Write(const Profile& profile, plat::async::CancellationToken token) = 0;
    virtual void Write(const Profile& profile) = 0;
    virtual plat::async::Task<> Delete(plat::async::CancellationToken token) = 0;
    virtual void Delete() = 0;
    // Takes an unreadable stored profile out of the way without destroying it, so nothing the
    // player had is lost for good.
    virtual plat::async::Task<> SetAsideCorrupted(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::tubeway2
