#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Asks the player's age on a slider; 65 stands for 65 or older. Main thread only.
class ScreenConsentAge final : public UIScreen {
public:
    static constexpr std::int32_t MaxAge = 65;

    // Cancels a pending prompt, resets the slider's age to 0 and shows the screen; the task ends
    // with the confirmed age. The token is not observed.
    plat::async::Task<std::int32_t> PromptForAge(plat::async::CancellationToken token);
    // Keeps the age within 0..65 and shows it; confirming needs an age above 0.
    void UpdateAge(std::int32_t age);
    // "--" for 0 or less, "65+" for 65 or more, else the number.
    static std::string FormatAge(std::int32_t age);
    // Answers the pending prompt with the age shown and hides the screen.
    void ConfirmAge();

    static void reflect(plat::TypeBuilder<ScreenConsentAge>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    plat::Handle<plat::TextLabel> _textAge;
    plat::Handle<plat::Slider> _sliderAge;
    plat::Handle<plat::Button> _buttonConfirm;
    std::int32_t _current = 0;
    std::optional<plat::async::TaskCompletionSource<std::int32_t>> _pending;
};

}  // namespace zarn::tubeway2
