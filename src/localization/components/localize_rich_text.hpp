#pragma once

#include <string>

#include "localization/components/localize_of.hpp"
#include "platform/ui/text_label.hpp"

namespace zarn::localization {

// Sets the text of its object's rich-text label and, with AllowRLT, the label's right-to-left
// flag to the loaded culture's. Without a label it logs an error and ignores the text.
class LocalizeRichText final : public LocalizeOf<plat::TextLabel> {
public:
    static void Show(plat::TextLabel& label, const std::string& text, bool allowRightToLeft);

protected:
    void Present(const std::string& text) override;
};

// As LocalizeRichText, but an object without a label is no error: the text is ignored.
class LocalizeRichLabel final : public LocalizeOf<plat::TextLabel> {
protected:
    void Present(const std::string& text) override;
};

}  // namespace zarn::localization
