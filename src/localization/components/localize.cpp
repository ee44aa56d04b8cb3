/*
 * Chooses the text to show, from the function or else the key, and passes it to the subclass's
 * Present; both setters and each language change go through OnLocalizationChanged.
 */
#include "localization/components/localize.hpp"

#include "localization/model/localization.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::localization {

void Localize::SetKey(std::string key) {
    _key = std::move(key);
    OnLocalizationChanged();
}

void Localize::SetFunc(std::function<std::string()> func) {
    // An empty function brings the key back into use.
    _func = std::move(func);
    OnLocalizationChanged();
}

void Localize::OnLocalizationChanged() {
    std::string text;
    if (_func) text = _func();
    else if (!_key.empty()) text = Localization::GetString(_key);
    // When the function returns an empty text, the key is not tried instead and the old text
    // stays.
    if (!text.empty()) Present(text);
}

void Localize::awake() {
    Initialize();
    Localization::RegisterListener(plat::Handle<Localize>(this));
}

void Localize::on_destroy() { Localization::UnregisterListener(plat::Handle<Localize>(this)); }

void Localize::reflect(plat::TypeBuilder<Localize>& t) {
    t.field("_key", &Localize::_key).field("AllowRLT", &Localize::AllowRLT);
}

}  // namespace zarn::localization
