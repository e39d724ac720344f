/*
 * Counts heap allocations by replacing malloc, calloc, realloc and the global new and delete
 * operators. Each allocating function increments one shared atomic counter and then hands the work
 * to glibc's internal functions. Under address or thread sanitizer the replacements are compiled
 * out and isCounting answers false, so tests can skip their checks. A test reads count before and
 * after a path and compares the two.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QELB_COUNT_ALLOCATIONS 0
#else
#define QELB_COUNT_ALLOCATIONS 1
#endif

namespace
{
// Relaxed ordering is enough, because only the total is read, never its order relative to other
// memory.
std::atomic<std::size_t> allocations{0};
} // namespace

bool AllocationCounter::isCounting() noexcept
{
    return QELB_COUNT_ALLOCATIONS != 0;
}
std::size_t AllocationCounter::count() noexcept
{
    return allocations.load (std::memory_order_relaxed);
}

#if QELB_COUNT_ALLOCATIONS
// JUCE's heap blocks call malloc directly, so the C functions are counted as well; the
// glibc originals stay reachable under their internal names.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size)
    {
        allocations.fetch_add (1, std::memory_order_relaxed);
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        allocations.fetch_add (1, std::memory_order_relaxed);
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, std::size_t size)
    {
        allocations.fetch_add (1, std::memory_order_relaxed);
        return __libc_realloc (memory, size);
    }
}

namespace
{
void* allocate (std::size_t size)
{
    // A zero-size request asks malloc for one byte, so new gets a distinct block even though
    // malloc(0) may return null. Any failure throws bad_alloc, as a throwing operator new must.
    if (void* memory = std::malloc (size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
// Every block from new came from allocate's malloc, so std::free releases it. Frees are not
// counted.
void operator delete (void* memory) noexcept
{
    std::free (memory);
}
void operator delete[] (void* memory) noexcept
{
    std::free (memory);
}
void operator delete (void* memory, std::size_t) noexcept
{
    std::free (memory);
}
void operator delete[] (void* memory, std::size_t) noexcept
{
    std::free (memory);
}
#endif
