#include <gtest/gtest.h>

#include "table/tmainform.h"

namespace vesk {
namespace {

TEST(Drawing, FormCreateMakesAllPictures) {
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(1));
  EXPECT_EQ(f.CardIL.size(), 38u);
  EXPECT_EQ(f.data.BackCard.Rank, 1);
}

}  // namespace
}  // namespace vesk
