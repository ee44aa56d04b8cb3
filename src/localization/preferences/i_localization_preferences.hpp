#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// The language that was loaded last, remembered across starts. A culture is a culture or none
// (null).
class ILocalizationPreferences {
public:
    virtual ~ILocalizationPreferences() = default;

    // A listed culture, or none.
    virtual const plat::Culture* GetCulture() = 0;
    virtual plat::async::Task<> SetCultureAsync(const plat::Culture* culture, plat::async::CancellationToken token) = 0;
    virtual void SetCulture(const plat::Culture* culture) = 0;
};

}  // namespace zarn::localization
