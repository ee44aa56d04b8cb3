#pragma once

#include <optional>
#include <string>

#include "backend/model/meta_environment.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"
#include "services/model/consent_status.hpp"
#include "services/model/i_consent_data_prompt.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/widgets/ui_rich_text_link.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The data-handling notice with links to the terms and the privacy policy, answered by its
// confirm button (Given) or, where the asset has one, its refuse button (Refused). Main thread
// only.
class ScreenConsentData final : public UIScreen, public IConsentDataPrompt {
public:
    // Cancels a pending prompt, keeps a copy of the environment for the links and shows the
    // screen. The token is not observed.
    plat::async::Task<ConsentStatus> PromptForConfirm(const MetaEnvironment& environment,
                                                      plat::async::CancellationToken token) override;
    // "terms" and "privacy" open the environment's address of that page in the system browser,
    // when it is an absolute https address; another one is logged and not opened.
    void OnLink(const UIRichTextLink::Link& link);
    void OnConfirm();
    void OnRefuse();

    static void reflect(plat::TypeBuilder<ScreenConsentData>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void Answer(ConsentStatus status);

    plat::Handle<UIRichTextLink> _text;
    plat::Handle<plat::Button> _buttonConfirm;
    plat::Handle<plat::Button> _buttonRefuse;
    MetaEnvironment _environment = MetaEnvironment::Default();
    std::optional<plat::async::TaskCompletionSource<ConsentStatus>> _pending;
};

}  // namespace zarn::tubeway2
