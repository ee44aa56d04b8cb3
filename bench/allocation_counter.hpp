#pragma once

namespace zarn::bench {

// Heap allocations of the whole process so far: the benchmark replaces the global operator new
// to count them (link allocation_counter.cpp once per benchmark executable).
long long Allocations() noexcept;

}  // namespace zarn::bench
