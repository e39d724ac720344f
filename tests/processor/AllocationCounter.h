#pragma once

#include <cstddef>

// Counts the program's heap allocations (operator new and the C allocation functions),
// for tests that check a real-time path allocates nothing. Sanitizer builds bring their
// own allocator, so there the count is not kept.
namespace AllocationCounter
{
bool isCounting() noexcept;
std::size_t count() noexcept;
} // namespace AllocationCounter
