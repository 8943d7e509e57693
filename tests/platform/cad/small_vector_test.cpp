// The list that keeps its first items inside its owner: items beyond them go
// to the heap, whose pointer shares their room, and come along whole through
// every copy and move.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cad/small_vector.h"
#include "cad/types.h"

using namespace lv::cad;

namespace {

using Ids = SmallVector<ObjectId, 1>;

Ids idsUpTo(std::uint64_t n) {
    Ids ids;
    for (std::uint64_t h = 1; h <= n; ++h) ids.push_back(ObjectId{h});
    return ids;
}

std::vector<std::uint64_t> handles(const Ids& ids) {
    std::vector<std::uint64_t> out;
    for (const ObjectId id : ids) out.push_back(id.handle);
    return out;
}

} // namespace

// Held inline (one item) and on the heap (two and more, grown twice), each
// list keeps its items through a copy, a move and an assignment onto a list
// of either kind; the list moved from is empty and takes items again.
TEST(CadSmallVector, ItemsInlineOrOnTheHeapSurviveCopiesAndMoves) {
    static_assert(sizeof(Ids) == 8 + sizeof(ObjectId), "the heap's pointer takes the inline item's room");
    for (const std::uint64_t n : {0u, 1u, 2u, 3u, 5u}) {
        std::vector<std::uint64_t> want;
        for (std::uint64_t h = 1; h <= n; ++h) want.push_back(h);
        const Ids ids = idsUpTo(n);
        EXPECT_EQ(handles(ids), want) << n;

        Ids copy(ids);
        EXPECT_EQ(handles(copy), want) << n;
        Ids moved(std::move(copy));
        EXPECT_EQ(handles(moved), want) << n;
        EXPECT_TRUE(copy.empty()) << n;
        copy.push_back(ObjectId{9});
        copy.push_back(ObjectId{10});
        EXPECT_EQ(handles(copy), (std::vector<std::uint64_t>{9, 10})) << n;

        for (const std::uint64_t m : {1u, 4u}) {
            Ids onto = idsUpTo(m);
            onto = ids;
            EXPECT_EQ(handles(onto), want) << n << " onto " << m;
            Ids moveOnto = idsUpTo(m);
            Ids from = ids;
            moveOnto = std::move(from);
            EXPECT_EQ(handles(moveOnto), want) << n << " moved onto " << m;
            EXPECT_TRUE(from.empty());
            EXPECT_TRUE(moveOnto == ids);
        }
    }
}

// Items erased close up, as an object's reactors do when one goes; at()
// refuses a place beyond them.
TEST(CadSmallVector, ErasedItemsCloseUp) {
    for (const std::uint64_t n : {1u, 5u}) {
        Ids ids = idsUpTo(n);
        const auto gone = [](ObjectId id) { return id.handle == 2 || id.handle == 3; };
        ids.erase(std::remove_if(ids.begin(), ids.end(), gone), ids.end());
        const std::vector<std::uint64_t> left =
            n == 1 ? std::vector<std::uint64_t>{1} : std::vector<std::uint64_t>{1, 4, 5};
        EXPECT_EQ(handles(ids), left);
        EXPECT_EQ(ids.at(ids.size() - 1).handle, n);
        EXPECT_THROW((void)ids.at(ids.size()), std::out_of_range);
        ids.erase(ids.begin(), ids.end());
        EXPECT_TRUE(ids.empty());
    }
}
