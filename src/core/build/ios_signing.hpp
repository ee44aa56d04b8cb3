#pragma once

#include <string>

namespace zarn::common {

// The developer account that signs the predefined iOS builds. Placeholders: the release
// pipeline puts the real account in the environment files it ships.
inline constexpr const char* kAppleTeamId = "TEAMID0000";
inline constexpr const char* kAppleAccount = "builds@zarn.example";

// One Apple signing setup: provisioning profile, team, account and the export method that
// the archive step is given.
class IOSSigning {
public:
    IOSSigning() = default;
    IOSSigning(std::string id, std::string profile, std::string teamId, std::string account, std::string exportMethod);

    // The predefined setups. Functions rather than objects, so code run during static
    // initialisation elsewhere never sees them unconstructed.
    static const IOSSigning& EnterpriseSigning();
    static const IOSSigning& AdHocSigning();
    static const IOSSigning& StoreSigning();

    const std::string& Id() const { return id; }
    const std::string& Profile() const { return profile; }
    const std::string& TeamId() const { return teamId; }
    const std::string& Account() const { return account; }
    const std::string& ExportMethod() const { return exportMethod; }

    friend bool operator==(const IOSSigning&, const IOSSigning&) = default;

private:
    friend struct EnvironmentJson;

    std::string id;
    std::string profile;
    std::string teamId;
    std::string account;
    std::string exportMethod;
};

}  // namespace zarn::common
