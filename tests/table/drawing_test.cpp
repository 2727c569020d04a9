// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "card_art/card_art.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

TEST(Drawing, FormCreateMakesAllPictures) {
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(1));
  EXPECT_EQ(f.CardIL().size(), 38u);
  EXPECT_EQ(f.data.BackCard.Rank, 1);
}

// Our own pictures are painted at their first use: each index gives the
// picture of its resource name, and gives it again unchanged.
TEST(Drawing, CardPicturesByIndexAreTheirNamedPicturesAndKept) {
  struct Row {
    std::size_t index;
    const char* name;
  };
  const Row rows[] = {{0, "CARD0"},  {8, "CARD8"},   {9, "CARD10"}, {17, "CARD18"},
                      {27, "CARD30"}, {35, "CARD38"}, {36, "SKIN0"}, {37, "EMPTY0"}};
  for (int dpr : {1, 2}) {
    TMainForm f(dpr);
    ASSERT_TRUE(f.FormCreate(1));
    for (const Row& r : rows) {
      const QImage& first = f.CardIL()[r.index];
      EXPECT_EQ(first, PaintPicture(r.name, dpr)) << r.name << " at ratio " << dpr;
      EXPECT_EQ(f.CardIL()[r.index].cacheKey(), first.cacheKey()) << r.name << " painted again";
    }
  }
}

}  // namespace
}  // namespace vesk
