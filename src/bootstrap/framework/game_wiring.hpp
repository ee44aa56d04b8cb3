#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bootstrap/framework/wiring_tables.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/ecs/ecs_system_groups.hpp"
#include "core/ecs/ecs_system_type.hpp"
#include "core/ecs/ecs_systems_builder.hpp"

namespace zarn::tubeway2 {

namespace wiring_detail {

template <class P>
struct SystemOf;
template <class T>
struct SystemOf<std::shared_ptr<T>> {
    using type = T;
};

template <class F>
using MadeSystem = typename SystemOf<std::remove_cvref_t<std::invoke_result_t<F&>>>::type;

}  // namespace wiring_detail

// Makes one game system; its class is known before it is called.
template <class F>
concept WiringFactory = std::invocable<F&> && requires { wiring_detail::MadeSystem<F>::ClassName; };

// The game's wiring: every registration at its row of its table, whatever order the subsystems'
// wiring files make them in. Building a table hands its registrations to an EcsSystemsBuilder in
// row order. A row its table does not have, or a row taken twice, is a configuration error: the
// registration throws InvalidOperationException naming the systems. Stand-ins of the
// composition root are registered as such, at the row of the system they stand for.
class GameWiring {
public:
    using SystemPtr = std::shared_ptr<common::IEcsSystem>;

    // A system at its row, for all four groups (Add) or the groups of its flag set (Partial); a
    // registration whose condition does not hold takes its row and builds nothing.
    template <class T>
    GameWiring& Add(WiringTable table, std::string_view row, std::shared_ptr<T> system, bool condition = true) {
        return Partial(table, row, common::EcsSystemType::All, std::move(system), condition);
    }
    template <class T>
    GameWiring& Partial(WiringTable table, std::string_view row, common::EcsSystemType type, std::shared_ptr<T> system,
                        bool condition = true) {
        Register(table, row, Place::AtRow, {}, type, condition, T::ClassName, std::move(system));
        return *this;
    }
    // The factory is called only when the condition holds.
    template <WiringFactory F>
    GameWiring& AddIf(WiringTable table, std::string_view row, bool condition, F factory) {
        return PartialIf(table, row, common::EcsSystemType::All, condition, std::move(factory));
    }
    template <WiringFactory F>
    GameWiring& PartialIf(WiringTable table, std::string_view row, common::EcsSystemType type, bool condition,
                          F factory) {
        Register(table, row, Place::AtRow, {}, type, condition, wiring_detail::MadeSystem<F>::ClassName,
                 condition ? SystemPtr(factory()) : nullptr);
        return *this;
    }

    // A stand-in at the row of the system it stands for; several stand-ins may share a row, a
    // system of the row may not.
    template <class T>
    GameWiring& StandIn(WiringTable table, std::string_view row, std::string_view standsFor, common::EcsSystemType type,
                        std::shared_ptr<T> system, bool condition = true) {
        Register(table, row, Place::AtRow, standsFor, type, condition, T::ClassName, std::move(system));
        return *this;
    }
    // A stand-in right after the row, for a stand-in that plays a part the game plays outside
    // the groups (between two frames) and would act a frame early or late at its system's row.
    // standsFor must be the system of some row of some table.
    template <class T>
    GameWiring& StandInAfter(WiringTable table, std::string_view row, std::string_view standsFor,
                             common::EcsSystemType type, std::shared_ptr<T> system, bool condition = true) {
        Register(table, row, Place::AfterRow, standsFor, type, condition, T::ClassName, std::move(system));
        return *this;
    }

    // The table's registrations whose condition holds, in row order (registrations of one row in
    // their order of registration), added to the builder, which is then built. A registration
    // that holds no system throws InvalidOperationException.
    common::EcsSystemGroups Build(WiringTable table, common::EcsSystemsBuilder& builder) const;

private:
    enum class Place { AtRow, AfterRow };
    struct Entry {
        std::size_t Row = 0;
        Place At = Place::AtRow;
        std::size_t Slot = 0;
        std::size_t Sequence = 0;
        std::string StandsFor;  // empty for the row's own system
        common::EcsSystemType Type = common::EcsSystemType::All;
        bool Condition = true;
        std::string_view Name;
        SystemPtr System;
    };

    void Register(WiringTable table, std::string_view row, Place place, std::string_view standsFor,
                  common::EcsSystemType type, bool condition, std::string_view name, SystemPtr system);

    std::array<std::vector<Entry>, kWiringTables.size()> _entries;
    std::size_t _sequence = 0;
};

}  // namespace zarn::tubeway2
