#pragma once

#include <string>
#include <string_view>

#include "services/ads/base_service_response.hpp"

namespace plat::sys {
class JsonReader;
}

namespace zarn::ads {

// A native plugin's answer, read from its JSON message: "ElapsedTimeMS", "Id", "Status" (an
// integer) and "error"; a member that is absent keeps the new response's value. A response type
// with more fields reads them in ReadMember.
class NativeServiceResponse : public BaseServiceResponse {
public:
    std::string error;

    // Fills the members the text has; plat::sys::JsonSyntaxError for text that is no JSON object,
    // plat::FormatException for a member of the wrong kind or an unknown status.
    void ReadJson(std::string_view json);

protected:
    // False for a key this type does not know (the value is then skipped).
    virtual bool ReadMember(const std::string& key, plat::sys::JsonReader& reader);
};

}  // namespace zarn::ads
