/*
 * Google Test parses its own flags first, then tests run only when throwawayRegistryRefusal
 * returns an empty reason.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "ThrowawayRegistry.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::string refusal = throwawayRegistryRefusal(); !refusal.empty()) {
        std::fprintf(stderr, "gui_tests: not running. %s\n", refusal.c_str());
        // Exit code 2 sets a refused run apart from failed tests, for which RUN_ALL_TESTS returns
        // 1.
        return 2;
    }
    return RUN_ALL_TESTS();
}
