/*
 * Checks how a block pool hands out bytes from blocks of a fixed size, starts further blocks and
 * frees them down to a given count, and that a count above the current one is reported.
 */
#include "foundation/block_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "report_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(BlockPool, HandsOutConsecutiveBytesAndStartsBlocksWhenFull) {
  BlockPool pool(16);
  auto* a = static_cast<char*>(pool.Allocate(10));
  // A request for zero bytes still uses one: 10 + 1 + 5 fills the 16-byte block exactly, so the
  // next byte needs a second block.
  auto* b = static_cast<char*>(pool.Allocate(0));
  EXPECT_EQ(b, a + 10);
  EXPECT_EQ(pool.BlockCount(), 1u);
  auto* c = static_cast<char*>(pool.Allocate(5));
  EXPECT_EQ(c, a + 11);
  EXPECT_EQ(pool.BlockCount(), 1u);
  std::memset(a, 1, 16);
  pool.Allocate(1);
  EXPECT_EQ(pool.BlockCount(), 2u);
  // Larger than a block, yet it adds just one.
  auto* big = static_cast<char*>(pool.Allocate(100));
  std::memset(big, 0x5A, 100);
  EXPECT_EQ(pool.BlockCount(), 3u);
  pool.FreeTo(1);
  EXPECT_EQ(pool.BlockCount(), 1u);
  std::memset(pool.Allocate(16), 0, 16);
  EXPECT_EQ(pool.BlockCount(), 2u);
}

TEST(BlockPool, FreeingBelowTheBlockCountIsReported) {
  ReportCapture capture;
  BlockPool pool(8);
  pool.Allocate(1);
  pool.FreeTo(2);
  EXPECT_EQ(pool.BlockCount(), 1u);
  EXPECT_THAT(ReportCapture::Reports(),
              ElementsAre(StartsWith("Precondition violated: _blockcount >= term, file BLOCKPOL")));
}

}  // namespace
