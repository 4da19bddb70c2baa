// SPDX-License-Identifier: MIT

#include "Host/Framework/CollectionBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Quintrel::Framework::Collections::CollectionBase;

// Checks that a CollectionBase of pointers keeps the order of its items, drops just the first
// equal one on Remove, and answers false once it has been emptied.
TEST(CollectionBase, KeepsOrderAndRemovesTheFirstEqualItem)
{
    int first = 1;
    int second = 2;
    CollectionBase<int*> tabs;
    tabs.Add(&first);
    tabs.Add(&second);
    tabs.Add(&first);

    EXPECT_TRUE(tabs.Remove(&first));
    EXPECT_EQ(std::vector<int*>(tabs.begin(), tabs.end()), (std::vector<int*>{&second, &first}));
    EXPECT_EQ(tabs[1], &first);
    // Three items less one leaves indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(tabs.at(2), std::out_of_range);

    tabs.Clear();
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_FALSE(tabs.Remove(&second));
}

} // namespace
