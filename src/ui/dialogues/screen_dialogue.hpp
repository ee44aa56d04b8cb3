#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/task.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A question with a text and up to two buttons. Prompt shows it and answers once, when a
// button is pressed: continue true, cancel false. Main thread only.
class ScreenDialogue : public UIScreen {
public:
    enum class DialogueType : std::int32_t { Ok = 0, Cancel = 1, OkCancel = 2 };

    // Cancels a prompt still pending, hides the button the type does not offer (for good: a
    // later prompt does not show it again), shows the key's text when both a label and a key are
    // there (else the authored text stays) and shows the dialogue. The task ends canceled when a
    // newer prompt replaces it or the dialogue is hidden or unloaded before an answer.
    plat::async::Task<bool> Prompt(DialogueType type, const std::optional<std::string>& localizeKey = std::nullopt);

    void OnContinue();
    void OnCancel();

    static void reflect(plat::TypeBuilder<ScreenDialogue>& t);

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    plat::Handle<plat::Button> _buttonContinue;

private:
    void Answer(bool value);
    void CancelPending();

    plat::Handle<plat::TextLabel> _text;
    plat::Handle<plat::Button> _buttonCancel;
    std::optional<plat::async::TaskCompletionSource<bool>> _pending;
};

}  // namespace zarn::tubeway2
