#pragma once

namespace zarn::common {

// The gamedata-service client as the game sees it. Its operations (manifest and gamedata
// update, load, experiments, overrides) come with the backend subsystem.
class ICitadelService {
public:
    virtual ~ICitadelService() = default;
};

}  // namespace zarn::common

namespace zarn::tubeway2 {

// The client that does nothing: the start-up value until the update item replaces it.
class NullCitadelService final : public common::ICitadelService {};

}  // namespace zarn::tubeway2
