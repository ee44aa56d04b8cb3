#pragma once

#include <memory>

namespace zarn::ads {

class AdUserData;

// An adapter hook called after the provider initialised.
class IAdapterOnPostInit {
public:
    virtual ~IAdapterOnPostInit() = default;
    virtual void OnPostInit(const std::shared_ptr<AdUserData>& userData) = 0;
};

}  // namespace zarn::ads
