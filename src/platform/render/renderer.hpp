#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.hpp"

namespace plat {

class Material;
class RenderModule;

// Base of the components that draw: their materials. Shared materials are the assets;
// materials() gives this renderer's own copies, made from the shared ones on first use, so that
// changing them leaves the assets and other renderers alone.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& shared_materials() const noexcept { return shared_; }
    // Drops this renderer's own copies.
    void set_shared_materials(std::vector<std::shared_ptr<Material>> materials);
    const std::vector<std::shared_ptr<Material>>& materials();
    // Makes the given materials this renderer's own (and its shared ones).
    void set_materials(std::vector<std::shared_ptr<Material>> materials);

    static void reflect(TypeBuilder<Renderer>& t);

protected:
    Renderer() = default;
    void on_enable() override;
    void on_disable() override;

private:
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<std::shared_ptr<Material>> instances_;
    bool instanced_ = false;
    RenderModule* module_ = nullptr;
};

}  // namespace plat
