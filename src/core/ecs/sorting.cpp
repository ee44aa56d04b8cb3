/*
 * Orders numbered nodes by repeatedly taking one whose predecessors are all placed, and reports
 * the nodes left over when a cycle blocks progress.
 */
#include "core/ecs/sorting.hpp"

#include <deque>

namespace zarn::common::Sorting {

std::vector<int> Kahn(int count, std::span<const std::pair<int, int>> edges) {
    // Counts the edges into each node whose source is not placed yet. For 3 nodes and edge (2, 0),
    // the queue starts as 1, 2 and the result is 1, 2, 0.
    std::vector<int> incoming(static_cast<std::size_t>(count), 0);
    for (const auto& [from, to] : edges) incoming[static_cast<std::size_t>(to)]++;
    std::deque<int> queue;
    for (int n = 0; n < count; ++n)
        if (incoming[static_cast<std::size_t>(n)] == 0) queue.push_back(n);
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(count));
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        result.push_back(n);
        for (const auto& [from, to] : edges) {
            if (from != n) continue;
            if (--incoming[static_cast<std::size_t>(to)] == 0) queue.push_back(to);
        }
    }
    if (static_cast<int>(result.size()) == count) return result;
    std::vector<int> unplaced;
    // Nodes behind a cycle are listed too: edges (0, 1), (1, 0), (1, 2) report 0, 1, 2.
    for (int n = 0; n < count; ++n)
        if (incoming[static_cast<std::size_t>(n)] > 0) unplaced.push_back(n);
    throw CircularDependencyException<int>(std::move(unplaced), [](const int& n) { return std::to_string(n); });
}

}  // namespace zarn::common::Sorting
