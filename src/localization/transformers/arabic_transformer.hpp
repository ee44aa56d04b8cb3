#pragma once

#include "localization/transformers/i_transformer.hpp"

namespace zarn::localization {

// Shapes a text for display right to left (joined letters, visual order), keeping diacritic
// marks and Western digits. The placeholders "{0}" and "{0:0.##}" come back as written: the
// number format is shaped as "{0}", so a plain "{0}" beside it waits under a placeholder the text
// does not hold.
class ArabicTransformer final : public ITransformer {
public:
    bool IsRightToLeftText() const override { return true; }
    std::string Apply(const std::string& text) const override;
};

}  // namespace zarn::localization
