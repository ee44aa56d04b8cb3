#pragma once

#include <memory>

namespace zarn::ads {

class AdUserData;

// An adapter hook called before the provider initialises.
class IAdapterOnPreInit {
public:
    virtual ~IAdapterOnPreInit() = default;
    virtual void OnPreInit(const std::shared_ptr<AdUserData>& userData) = 0;
};

}  // namespace zarn::ads
