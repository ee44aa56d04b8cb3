#include "services/consent/consent_flow.hpp"

#include <string>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

void WarnConsentFlowFailure(const common::Log& log, std::string_view heading, const std::exception_ptr& failure) {
    log.Warning(heading);
    log.WarningFormat(" - Type: {0}", plat::type_name_of(failure));
    log.Warning(" - Message: " + plat::message_of(failure));
}

}  // namespace zarn::tubeway2
