/*
 * Gives the three shared pointers fresh objects, so none of them starts null.
 */
#include "bootstrap/model/shared_data.hpp"

namespace zarn::tubeway2 {

SharedData::SharedData()
    : Debug(std::make_shared<DebugSettings>()),
      Run(std::make_shared<RunData>()),
      Profile(std::make_shared<PlayerProfile>()) {}

}  // namespace zarn::tubeway2
