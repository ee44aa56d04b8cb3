/*
 * Loads the error dialogue during start-up and publishes it through the shared services. Execute
 * only starts a coroutine, which works on its own copies of the item's two members, so the members
 * stay intact for another call.
 */
#include "ui/dialogues/error_screen_bootstrapper.hpp"

#include <utility>

#include "bootstrap/model/services.hpp"
#include "platform/base/errors.hpp"
#include "ui/dialogues/screen_dialogue.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

ErrorScreenBootstrapper::ErrorScreenBootstrapper(std::shared_ptr<Services> services,
                                                 UIScreenReference<ScreenDialogue> reference)
    : _services(std::move(services)), _reference(std::move(reference)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_services) throw plat::ArgumentNullException("services");
}

namespace {

// Holds what it needs itself, so the item may go while the load runs.
plat::async::Task<> LoadErrorScreen(std::shared_ptr<Services> services, UIScreenReference<ScreenDialogue> reference) {
    plat::async::Task<ScreenDialogue*> load = UIViews::Get(Views::ErrorPopup()).Load(std::move(reference));
    // A failed load throws here, so neither of the next two steps runs.
    ScreenDialogue* dialogue = co_await load;
    // Hidden before it is published, so whoever takes it from the services finds it inactive until
    // a Prompt shows it.
    dialogue->SetActive(false);
    services->SetErrorScreen(plat::Handle<ScreenDialogue>(dialogue));
}

}  // namespace

plat::async::Task<> ErrorScreenBootstrapper::Execute(const IBootstrapContext&) {
    return LoadErrorScreen(_services, _reference);
}

}  // namespace zarn::tubeway2
