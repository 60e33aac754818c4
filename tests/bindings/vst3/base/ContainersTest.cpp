/*
 * Runs one set of checks on the array and the linked list, so both keep the same order, index and
 * iterator behaviour, then checks the array's growth policies separately.
 */
#include <gtest/gtest.h>

#include "bindings/vst3/base/Containers.h"

namespace {

using namespace Brontal;

template <typename Container>
using ContainerOfInts = testing::Test;
using Kinds = testing::Types<TArray<int>, TLinkedList<int>>;
TYPED_TEST_SUITE(ContainerOfInts, Kinds, );

TYPED_TEST(ContainerOfInts, KeepsOrderAndToleratesAnyIndex) {
    TypeParam numbers;
    for (const int number : {1, 2, 3}) numbers.add(number);
    // Adding a container to itself must stop at its original end: 1 2 3 1 2 3, and the removals
    // then leave 3 1 2 3.
    EXPECT_TRUE(numbers.addAll(numbers));
    EXPECT_EQ(numbers.occurrences(2), 2);
    EXPECT_TRUE(numbers.remove(2) && numbers.removeAt(0));
    EXPECT_EQ(std::vector(numbers.begin(), numbers.end()), (std::vector{3, 1, 2, 3}));

    EXPECT_FALSE(numbers.remove(9) || numbers.removeAt(4) || numbers.contains(9));
    EXPECT_EQ(numbers.find(2), 2);
    EXPECT_EQ(numbers.at(-1) + numbers.at(4) + numbers.find(9), 0);

    std::vector<int> walked;
    auto walker = numbers.newIterator();
    for (; !walker.done(); walker.next()) walked.push_back(walker.current());
    for (walker.last(); !walker.done(); walker.previous()) walked.push_back(walker.current());
    EXPECT_EQ(walked, (std::vector{3, 1, 2, 3, 3, 2, 1, 3}));
}

TEST(Array, GrowsByItsStep) {
    for (const auto& [growth, capacity] :
         {std::pair{10, 30}, {TArray<int>::kDoubling, 40}, {TArray<int>::kNoGrowth, 0}}) {
        TArray<int> numbers(growth);
        for (int i = 0; i < 21; ++i) EXPECT_EQ(numbers.insertAt(0, i), capacity > 0);
        EXPECT_EQ(numbers.capacity(), capacity);
        // Inserting at the front pushes 0 to the last index, 20; with no growth nothing is stored
        // and both sides are -1.
        EXPECT_EQ(numbers.indexOf(0), numbers.itemCount() - 1);
    }
}

}  // namespace
