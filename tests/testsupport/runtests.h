#pragma once
// Runs the tests of a test program. When every test that ran was skipped (corpus tests without the
// corpus), the program ends with CTest's skip code, so that CTest lists it as skipped, not passed.
#include <gtest/gtest.h>

namespace testsupport {

// SKIP_RETURN_CODE of every test CTest runs (loupe_add_test, the test scripts).
inline constexpr int kSkipReturnCode = 77;

inline int RunAllTests() {
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const bool allSkipped =
        unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count();
    return result == 0 && allSkipped ? kSkipReturnCode : result;
}

} // namespace testsupport
