#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Unbuffered, so that the log of a program that crashes or hangs ends at the test that did it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
