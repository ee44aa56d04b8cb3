#pragma once

#include <string>

namespace zarn::localization {

// Post-processes every translated text of a culture written right to left.
class ITransformer {
public:
    virtual ~ITransformer() = default;

    virtual bool IsRightToLeftText() const = 0;
    virtual std::string Apply(const std::string& text) const = 0;
};

}  // namespace zarn::localization
