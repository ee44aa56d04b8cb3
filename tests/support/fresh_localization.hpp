#pragma once

#include "localization/model/localization.hpp"

namespace zarn::localization {

// The facade's reset, for tests only.
struct LocalizationTestAccess {
    static void Reset() { Localization::ResetForTests(); }
};

}  // namespace zarn::localization

namespace zarn::testing {

// A fresh localization facade for the test, and again after it: nothing installed, no listener.
class FreshLocalization {
public:
    FreshLocalization() { localization::LocalizationTestAccess::Reset(); }
    ~FreshLocalization() { localization::LocalizationTestAccess::Reset(); }
    FreshLocalization(const FreshLocalization&) = delete;
    FreshLocalization& operator=(const FreshLocalization&) = delete;
};

}  // namespace zarn::testing
