/*
 * Collects children through its list-builder base and turns them into a sequence. Build only
 * forwards to BuildSequence, which keeps the concrete type for callers that need it.
 */
#pragma once

#include <memory>
#include <string>

#include "bootstrap/framework/bootstrap_list_builder.hpp"
#include "bootstrap/framework/bootstrap_sequence.hpp"

namespace zarn::tubeway2 {

class BootstrapSequenceBuilder final : public BootstrapListBuilder {
public:
    explicit BootstrapSequenceBuilder(std::string id) : BootstrapListBuilder(std::move(id)) {}

    std::shared_ptr<const IBootstrapStage> Build() const override { return BuildSequence(); }
    std::shared_ptr<const BootstrapSequence> BuildSequence() const;
};

}  // namespace zarn::tubeway2
