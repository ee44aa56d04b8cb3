/*
 * Holds one Profile in a member and answers the task-returning calls at once: the work is done
 * before the task is returned, and the tokens are not looked at.
 */
#include "meta/model/profile/memory_profile_storage.hpp"

namespace zarn::tubeway2 {

plat::async::Task<Profile> MemoryProfileStorage::Read(plat::async::CancellationToken) {
    return plat::async::from_result(_profile);
}

plat::async::Task<> MemoryProfileStorage::Write(const Profile& profile, plat::async::CancellationToken) {
    _profile = profile;
    return plat::async::completed();
}

plat::async::Task<> MemoryProfileStorage::Delete(plat::async::CancellationToken) {
    Delete();
    return plat::async::completed();
}

plat::async::Task<> MemoryProfileStorage::SetAsideCorrupted(plat::async::CancellationToken token) {
    // No copy is kept here: setting aside is the same as deleting.
    return Delete(token);
}

}  // namespace zarn::tubeway2
