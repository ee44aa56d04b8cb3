/*
 * Sorts a list of comparable elements by mapping them to their indices, ordering the indices with
 * Kahn() and mapping the result back. Ordered() checks its input first, because an index must
 * stand for exactly one element and each constraint must name listed elements. A cycle found among
 * indices is rethrown in terms of the elements.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

// Topological ordering of elements under "First runs before Second" constraints (Kahn's
// algorithm with a first-in-first-out queue seeded in element order, so unconstrained
// elements keep their order).
namespace zarn::common::Sorting {

// The pair is directed, so (a, b) and (b, a) are different constraints, and together they form a
// cycle.
template <class T>
struct Order {
    T First{};
    T Second{};

    Order() = default;
    Order(T first, T second) : First(std::move(first)), Second(std::move(second)) {}
    // Not explicit, so a std::pair converts where an Order is expected.
    Order(std::pair<T, T> p) : First(std::move(p.first)), Second(std::move(p.second)) {}
    friend bool operator==(const Order& a, const Order& b) { return a.First == b.First && a.Second == b.Second; }
};

// The chain holds the unplaced elements in list order. It is not the path of the cycle and may
// include elements that merely depend on it.
template <class T>
class CircularDependencyException : public plat::Exception {
public:
    // The base is initialised before _chain, so Describe() reads the chain before it is moved
    // from. Describe() is static because no member exists yet at that point.
    CircularDependencyException(std::vector<T> chain, const std::function<std::string(const T&)>& text)
        : plat::Exception(Describe(chain, text)), _chain(std::move(chain)) {}

    const std::vector<T>& Chain() const { return _chain; }
    std::string_view type_name() const noexcept override {
        return "zarn::common::Sorting::CircularDependencyException";
    }

private:
    static std::string Describe(const std::vector<T>& chain, const std::function<std::string(const T&)>& text) {
        std::string message = "Circular dependency in chain: ";
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (i > 0) message += ", ";
            message += text(chain[i]);
        }
        return message;
    }

    std::vector<T> _chain;
};

// Node numbers 0..count-1 in an order that satisfies every (from, to) edge; throws
// CircularDependencyException<int> listing every node that could not be placed.
std::vector<int> Kahn(int count, std::span<const std::pair<int, int>> edges);

// The elements reordered to satisfy the constraints. `text` gives an element's text form for
// messages.
template <class T>
std::vector<T> Ordered(std::span<const T> elements, std::span<const Order<T>> constraints,
                       const std::function<std::string(const T&)>& text) {
    // A linear search that asks only for operator== of T, with no hash or ordering; it returns the
    // first match.
    auto index_of = [&](const T& e) -> int {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == e) return static_cast<int>(i);
        return -1;
    };
    // A repeated element finds its earlier copy: in {a, b, a}, i = 2 gets index 0 and throws.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (index_of(elements[i]) != static_cast<int>(i))
            throw plat::ArgumentException(plat::format("Duplicate element found: ${0}", text(elements[i])));
    }
    std::vector<std::pair<int, int>> edges;
    edges.reserve(constraints.size());
    for (const Order<T>& c : constraints) {
        const int from = index_of(c.First);
        if (from < 0)
            throw plat::ArgumentException(
                plat::format("Constraint references non existing element: ${0}", text(c.First)));
        const int to = index_of(c.Second);
        if (to < 0)
            throw plat::ArgumentException(
                plat::format("Constraint references non existing element: ${0}", text(c.Second)));
        // A constraint of an element on itself gets this far and is then reported by Kahn() as a
        // cycle.
        edges.emplace_back(from, to);
    }
    std::vector<int> order;
    try {
        order = Kahn(static_cast<int>(elements.size()), edges);
    } catch (const CircularDependencyException<int>& cycle) {
        // Bare indices would mean nothing to the caller, so they are turned back into elements and
        // described with text.
        std::vector<T> chain;
        for (int i : cycle.Chain()) chain.push_back(elements[static_cast<std::size_t>(i)]);
        throw CircularDependencyException<T>(std::move(chain), text);
    }
    std::vector<T> out;
    out.reserve(order.size());
    // The span is read-only, so elements are copied and the caller's list stays as it was.
    for (int i : order) out.push_back(elements[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace zarn::common::Sorting
