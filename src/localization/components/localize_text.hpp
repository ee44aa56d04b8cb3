#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/components/localize_of.hpp"
#include "platform/ui/text_label.hpp"

namespace zarn::localization {

// Sets the text of its object's label. Without a label it logs an error and ignores the text;
// the content check flags that.
class LocalizeText final : public LocalizeOf<plat::TextLabel> {
public:
    // A content rule of LocalizeText and LocalizeRichText.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
    // The error line for a component without its label.
    static void ReportMissingLabel(const Localize& component, std::string_view kind, const std::string& text);

protected:
    void Present(const std::string& text) override;
};

}  // namespace zarn::localization
