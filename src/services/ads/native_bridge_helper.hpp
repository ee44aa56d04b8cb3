#pragma once

#include <string>

#include "core/engine/singleton.hpp"
#include "services/ads/atomic_event.hpp"
#include "services/ads/native_service_request.hpp"

namespace zarn::ads {

// The scene object native code answers through: it calls OnActionComplete(json) on the object
// by its name (so TBridge registers that method with the type registry). One registered instance
// per bridge type, kept across scene loads; a later one removes itself.
template <class TBridge>
class NativeBridgeHelper : public common::SingletonComponent<TBridge> {
public:
    // Raised on the thread native code calls back on (the main thread, as engine messages are).
    AtomicEvent<const std::string&> OnReceivedResponse;

    virtual void ExecuteRequest(INativeBridgeRequest& request) { request.Execute(this->owner().name()); }

    void OnActionComplete(const std::string& json) { OnReceivedResponse.Raise(json); }

protected:
    void Initialize() override {}
    void InitializeForEditor() override {}
};

}  // namespace zarn::ads
