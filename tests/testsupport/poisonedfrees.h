#pragma once
// Makes a use of freed memory fail for sure instead of by chance: while a PoisonedFrees lives,
// memory freed with delete is filled with a pattern that no valid pointer has and is kept from
// reuse, so following a pointer or a virtual call into a freed object crashes the test. The memory
// is given back when it goes. A test that checks that freed objects are left alone holds one.

namespace testsupport {

class PoisonedFrees {
public:
    PoisonedFrees();
    ~PoisonedFrees();
    PoisonedFrees(const PoisonedFrees&) = delete;
    PoisonedFrees& operator=(const PoisonedFrees&) = delete;
    // Blocks freed (and kept poisoned) since construction.
    static int Count();
    // Whether p lies inside one of them.
    static bool Holds(const void* p);
};

} // namespace testsupport
