#pragma once

namespace zarn::localization {

// Told after each language load, so that it shows its texts again (main thread).
class ILocalizationListener {
public:
    virtual ~ILocalizationListener() = default;
    virtual void OnLocalizationChanged() = 0;
};

}  // namespace zarn::localization
