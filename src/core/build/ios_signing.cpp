/*
 * Builds the predefined signing setups as function-local statics, each constructed once on its
 * first call and returned by reference ever after.
 */
#include "core/build/ios_signing.hpp"

#include <utility>

namespace zarn::common {

// Inside the initialisers a name such as id means the parameter, which hides the member it is
// moved into.
IOSSigning::IOSSigning(std::string id, std::string profile, std::string teamId, std::string account,
                       std::string exportMethod)
    : id(std::move(id)),
      profile(std::move(profile)),
      teamId(std::move(teamId)),
      account(std::move(account)),
      exportMethod(std::move(exportMethod)) {}

const IOSSigning& IOSSigning::EnterpriseSigning() {
    static const IOSSigning signing("enterprise", "enterprise", kAppleTeamId, kAppleAccount, "enterprise");
    return signing;
}

const IOSSigning& IOSSigning::AdHocSigning() {
    // The export method is spelled differently from the id here, so neither can stand in for the
    // other.
    static const IOSSigning signing("adhoc", "adhoc", kAppleTeamId, kAppleAccount, "ad-hoc");
    return signing;
}

const IOSSigning& IOSSigning::StoreSigning() {
    static const IOSSigning signing("store", "store", kAppleTeamId, kAppleAccount, "app-store");
    return signing;
}

}  // namespace zarn::common
