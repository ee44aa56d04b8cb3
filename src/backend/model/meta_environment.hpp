#pragma once

#include <string>

#include "backend/model/meta_endpoint.hpp"

namespace zarn::tubeway2 {

// The backend environment the game uses: the meta service's endpoint and base address, and the
// terms, privacy and support pages. Addresses are absolute URIs.
struct MetaEnvironment {
    // The deployment's addresses. Until a deployment names them they are closed ports of this
    // machine, so a build without them sends nothing anywhere else.
    static constexpr const char* DefaultEndpointURL = "https://127.0.0.1:9/meta";
    static constexpr const char* DefaultTermsOfServiceURL = "https://127.0.0.1:9/terms";
    static constexpr const char* DefaultPrivacyPolicyURL = "https://127.0.0.1:9/privacy";
    static constexpr const char* DefaultSupportURL = "https://127.0.0.1:9/support";

    tubeway2::MetaEndpoint MetaEndpoint = tubeway2::MetaEndpoint::Prod;
    std::string MetaEndpointURL;
    std::string TermsOfServiceURL;
    std::string PrivacyPolicyURL;
    std::string SupportURL;

    static MetaEnvironment Default() {
        return {tubeway2::MetaEndpoint::Prod, DefaultEndpointURL, DefaultTermsOfServiceURL, DefaultPrivacyPolicyURL,
                DefaultSupportURL};
    }

    friend bool operator==(const MetaEnvironment&, const MetaEnvironment&) = default;
};

}  // namespace zarn::tubeway2
