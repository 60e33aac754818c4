/*
 * Checks the parameter storage as a VST 2 host sees it, with the test product's parameters and
 * programs loaded afresh for each test.
 */
#include <gtest/gtest.h>

#include "bindings/vst2/JVstParameterStorage.h"
#include "tests/support/TestProduct.h"

namespace {

using namespace test_product;

struct Vst2Storage : testing::Test {
    Vst2Storage() { storage.initialize(descriptors().parameters, descriptors().programs); }
    JVstParameterStorage storage;
};

TEST_F(Vst2Storage, CopiesAWholeProgramOrNothing) {
    // Neither a target nor a source outside the programs changes anything.
    storage.copyProgram(1, 2);
    storage.copyProgram(-1, 0);
    EXPECT_EQ(storage.hostValue(kGain), 0.5f);

    storage.copyProgram(1, 0);
    char name[5] = "";
    storage.programNameAt(0, name, 4);
    // An index past the last program leaves the buffer as it was, so the name from the call before
    // remains.
    storage.programNameAt(2, name, 4);
    EXPECT_STREQ(name, "Loud");
    EXPECT_EQ(storage.hostValue(kGain), 0.75f);
    EXPECT_EQ(storage.hostDefaultValue(kGain), 0.75f);
}

TEST_F(Vst2Storage, ShowsTheHostKindsAndWholeRanges) {
    EXPECT_EQ(storage.parameterKind(kGain), JParameterKind::kContinuous);
    storage.setFlags(kGain, JParameterFlags::kShownAsList);
    EXPECT_EQ(storage.parameterKind(kGain), JParameterKind::kList);

    // Whole limits drop the fraction towards zero: -20.9 becomes -20.
    storage.setMin(kGain, -20.9f);
    // A raised minimum does not narrow this range, which still starts at 0.
    storage.setMin(kMode, 2.0f);
    EXPECT_EQ(std::pair(storage.integerMinimum(kGain), storage.integerMaximum(kGain)), std::pair(-20, 20));
    EXPECT_EQ(std::pair(storage.integerMinimum(kMode), storage.integerMaximum(kMode)), std::pair(0, 3));
}

}  // namespace
