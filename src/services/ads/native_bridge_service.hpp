#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/errors.hpp"
#include "platform/base/type_name.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "services/ads/base_service.hpp"
#include "services/ads/native_bridge_helper.hpp"

namespace zarn::ads {

namespace detail {
// The ads manager's logger, where a bridge reports what it could not read.
common::Log NativeBridgeLogger();
}  // namespace detail

// A request service whose requests a native plugin answers through a bridge object: a request is
// done once its answer arrived, and that answer (with the request's id) is what the service
// delivers, whatever its status. An answer that cannot be read becomes a Cancel with the error
// ParseExceptionError.
//
// Makes a hidden bridge object of its own that stays for the rest of the run.
template <class TRequest, class TResponse, class TBridge>
class NativeBridgeService : public BaseService<TRequest, TResponse> {
    static_assert(std::is_base_of_v<NativeServiceRequest<TResponse>, TRequest>,
                  "a bridge service sends native requests");
    static_assert(std::is_base_of_v<NativeBridgeHelper<TBridge>, TBridge>, "the bridge is a NativeBridgeHelper");

public:
    static constexpr const char* ParseExceptionError = "Could not parse result";

    NativeBridgeService() {
        plat::Engine& engine = plat::Engine::current();
        plat::SceneObject& object = engine.create_object(std::string(plat::type_name<TBridge>()));
        object.set_hide_flags(plat::HideFlags::Hidden | plat::HideFlags::NotSaved);
        engine.scenes().dont_destroy_on_load(object);
        TBridge& bridge = object.template add_component<TBridge>();
        _bridge = plat::Handle<TBridge>(bridge);
        _subscription =
            bridge.OnReceivedResponse.Add([this](const std::string& json) { OnReceivedResponseFromBridge(json); });
    }
    ~NativeBridgeService() override {
        if (TBridge* bridge = _bridge.try_get()) bridge->OnReceivedResponse.Remove(_subscription);
    }

    void OnStartRequest(TRequest& request) override {
        _lastResponse.reset();
        TBridge* bridge = _bridge.try_get();
        // A second bridge of the same type removes itself as a singleton does: nothing can answer.
        if (!bridge) throw plat::InvalidOperationException("The native bridge object of this service is gone.");
        bridge->ExecuteRequest(request);
    }

    bool IsRequestCompleted(TRequest& /*request*/) override { return _lastResponse.has_value(); }

    TResponse GenerateNewResponse(ResponseStatus status, std::int32_t id) override {
        if (!_lastResponse) return BaseService<TRequest, TResponse>::GenerateNewResponse(status, id);
        TResponse response = *_lastResponse;
        response.Id = id;
        return response;
    }

    void OnReceivedResponseFromBridge(const std::string& json) {
        TResponse parsed;
        try {
            parsed.ReadJson(json);
        } catch (const std::exception& e) {
            TResponse failed;
            failed.Status = ResponseStatus::Cancel;
            failed.error = ParseExceptionError;
            _lastResponse = std::move(failed);
            detail::NativeBridgeLogger().ErrorFormat(
                "NativeBridgeService OnReceivedResponseFromBridge exception: {0} {1}", ParseExceptionError, e.what());
            return;
        }
        _lastResponse = std::move(parsed);
    }

    TBridge* Bridge() const { return _bridge.try_get(); }

private:
    plat::Handle<TBridge> _bridge;
    typename AtomicEvent<const std::string&>::HandlerId _subscription = 0;
    std::optional<TResponse> _lastResponse;
};

}  // namespace zarn::ads
