#pragma once

#include <functional>
#include <string>

#include "localization/model/i_localization_listener.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::localization {

// Shows a translated text on the text object of its scene object: the text of its key, or what
// its function makes, at once when created or changed and again after every language load.
// An empty text changes nothing.
class Localize : public plat::Component, public ILocalizationListener {
public:
    const std::string& Key() const noexcept { return _key; }
    void SetKey(std::string key);
    const std::function<std::string()>& Func() const noexcept { return _func; }
    // Wins over the key.
    void SetFunc(std::function<std::string()> func);

    // May set the text object's right-to-left flag.
    bool AllowRLT = true;

    void OnLocalizationChanged() override;

    static void reflect(plat::TypeBuilder<Localize>& t);

protected:
    // Finds the text object and shows the text.
    virtual void Initialize() = 0;
    virtual void Present(const std::string& text) = 0;

    void awake() override;
    void on_destroy() override;

private:
    std::string _key;
    std::function<std::string()> _func;
};

}  // namespace zarn::localization
