#include "tests/testsupport/poisonedfrees.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace {

// Plain storage: the replacement delete must not allocate.
constexpr int kMaxKept = 1 << 16;
struct Kept {
    void* block;
    std::size_t size;
};
Kept kept[kMaxKept];
int keptCount = 0;
bool poisoning = false;

void Release(void* p) noexcept {
    if (!p)
        return;
    if (!poisoning || keptCount == kMaxKept) {
        std::free(p);
        return;
    }
    const std::size_t size = malloc_usable_size(p);
    std::memset(p, 0xA5, size); // 0xA5A5... is no address a process can map
    kept[keptCount++] = {p, size};
}

} // namespace

// The global new and delete of the whole test program, as a pair on malloc and free (a sanitizer's
// own new would not take a free). The aligned forms stay as they are.
void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace testsupport {

PoisonedFrees::PoisonedFrees() {
    keptCount = 0;
    poisoning = true;
}

PoisonedFrees::~PoisonedFrees() {
    poisoning = false;
    for (int i = 0; i < keptCount; ++i)
        std::free(kept[i].block);
    keptCount = 0;
}

int PoisonedFrees::Count() {
    return keptCount;
}

bool PoisonedFrees::Holds(const void* p) {
    const auto* c = static_cast<const char*>(p);
    for (int i = 0; i < keptCount; ++i)
        if (c >= static_cast<const char*>(kept[i].block) &&
            c < static_cast<const char*>(kept[i].block) + kept[i].size)
            return true;
    return false;
}

} // namespace testsupport
