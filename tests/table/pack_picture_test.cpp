// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QImage>
#include <string>

#include "rules/deal.h"
#include "rules/trick.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

// Checks what the form paints of the pack as cards leave it, by comparing its canvas with pictures
// built pixel by pixel. The fixture deals without starting a match, and each TakeOnePair moves
// PackPos on by 2 through the real TakePair. A test then takes the picture before a pair, applies
// the expected green strips and back to that copy, and compares the whole canvas, so a stray pixel
// elsewhere fails too.
const QRgb Green = qRgb(0x00, 0x80, 0x00);

// The expected pictures are painted here pixel by pixel, independently of the
// canvas: a rectangle covers columns l..r-1 and rows t..b-1, clipped.
void Fill(QImage& img, int l, int t, int r, int b) {
  // The clipping matters for callers that start above the image: rows -1 to 3 paint rows 0, 1 and
  // 2.
  for (int y = std::max(t, 0); y < std::min(b, img.height()); ++y)
    for (int x = std::max(l, 0); x < std::min(r, img.width()); ++x) img.setPixel(x, y, Green);
}

void Paste(QImage& img, int x0, int y0, const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < img.width() && y0 + y < img.height())
        img.setPixel(x0 + x, y0 + y, picture.pixel(x, y) | 0xFF000000u);
}

// Empty when the pictures agree, else the first differing pixel.
std::string Difference(const QImage& got, const QImage& want) {
  if (got.size() != want.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if ((got.pixel(x, y) & 0xFFFFFFu) != (want.pixel(x, y) & 0xFFFFFFu)) {
        // The count is raised after the comparison, so only the first difference is recorded while
        // the rest are still counted.
        if (count++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
  return count == 0 ? "" : std::to_string(count) + " pixels differ, first at " + first;
}

// Keeps pictures for a person to look at. The results of mkpath and save are ignored, so a failed
// write does not fail a test.
void Save(const QImage& img, const char* name) {
  QDir().mkpath(VESK_ARTIFACTS);
  img.save(QString(VESK_ARTIFACTS) + "/" + name);
}

class PackPicture : public ::testing::Test {
 protected:
  PackPicture() {
    // ASSERT macros return from the function and cannot be used in a constructor, so the result is
    // kept and each test asserts it first.
    ok = form.FormCreate(7);
    Data& d = form.data;
    InitPack(d);
    DealHands(d, form.play);
    // Three cards for each of the two hands have left the pack.
    d.PackPos = 6;
    form.FillGreen(0, 0, 522, 390);
    form.DrawPack();
  }

  // A one-card trick taken by the computer: the hands have one slot to refill.
  void TakeOnePair() {
    Data& d = form.data;
    // The same two cards are laid for every pair, whether or not they are also in the pack. Only
    // the drawing of the pack matters here, so this state is not one for CheckInvariants.
    d.MyHand[1] = d.HisHand[1] = EmptyCard;
    d.MyTable[1] = Card{Hearts, 7};
    d.HisTable[1] = Card{Spades, 8};
    d.LeadCount = 1;
    d.MyMove = 1;
    TakePair(d, form.play, 1);
  }

  QImage Picture() const {
    return form.PaintBox.Picture.Image().convertToFormat(QImage::Format_RGB32);
  }

  TMainForm form;
  bool ok = false;
};

TEST_F(PackPicture, FirstPairClearsTwoStripsAndRedrawsTheTopBack) {
  ASSERT_TRUE(ok);
  const QImage before = Picture();
  Save(before, "pack_dealt.png");

  TakeOnePair();

  QImage want = before;
  Fill(want, 8, 0, 106, 4);
  Fill(want, 8, 4, 12, 73);
  Fill(want, 7, -1, 105, 3);
  Fill(want, 7, 3, 11, 72);
  // The back must be pasted last: the strips also cover column 11 and row 3, where the new top
  // back begins.
  Paste(want, 11, 3, form.PackBack());
  const QImage got = Picture();
  Save(got, "pack_after_first_pair.png");
  EXPECT_EQ(Difference(got, want), "");
  EXPECT_EQ(form.data.PackPos, 8);
}

TEST_F(PackPicture, TopOfThePackFollowsTheCardsLeft) {
  ASSERT_TRUE(ok);
  struct Corner { int x, y; } tops[] = {{11, 3}, {12, 4}, {13, 4}};
  int pair = 0;
  for (const Corner& c : tops) {
    SCOPED_TRACE("after pair " + std::to_string(++pair));
    TakeOnePair();
    const QImage got = Picture();
    const QImage top = got.copy(c.x, c.y, BackWidth, BackHeight);
    EXPECT_EQ(Difference(top, form.PackBack().convertToFormat(QImage::Format_RGB32)), "");
    // Nothing of a higher layer is left above or to the left of the top.
    EXPECT_EQ(got.pixel(c.x - 1, c.y + 35) & 0xFFFFFFu, Green & 0xFFFFFFu);
    EXPECT_EQ(got.pixel(c.x + 48, c.y - 1) & 0xFFFFFFu, Green & 0xFFFFFFu);
  }
  Save(Picture(), "pack_after_three_pairs.png");
}

TEST_F(PackPicture, LastPairsRedrawTheBottomBackThenClearThePackArea) {
  ASSERT_TRUE(ok);
  while (form.data.PackPos < 32) TakeOnePair();
  const QImage at32 = Picture();
  Save(at32, "pack_at_32.png");

  // PackPos goes from 32 to 34, which leaves positions 35 and 36: one back and the trump card
  // under it.
  TakeOnePair();
  QImage want = at32;
  Fill(want, 21, 6, 119, 10);
  Fill(want, 21, 10, 25, 79);
  Fill(want, 20, 6, 118, 10);
  Fill(want, 20, 10, 24, 79);
  Paste(want, 24, 10, form.PackBack());
  const QImage at34 = Picture();
  Save(at34, "pack_at_34.png");
  EXPECT_EQ(Difference(at34, want), "");

  // The trump card still shows below the last back.
  bool trumpShows = false;
  for (int y = 90; y < 141; ++y)
    if ((at34.pixel(60, y) & 0xFFFFFFu) != (Green & 0xFFFFFFu)) trumpShows = true;
  EXPECT_TRUE(trumpShows);

  TakeOnePair();
  want = at34;
  Fill(want, 21, 6, 119, 10);
  Fill(want, 21, 10, 25, 79);
  // The last back and the trump card go together in this one rectangle; the next clears what lies
  // to the left of column 24.
  Fill(want, 24, 9, 122, 155);
  Fill(want, 11, 3, 24, 81);
  const QImage at36 = Picture();
  Save(at36, "pack_cleared.png");
  EXPECT_EQ(Difference(at36, want), "");
  EXPECT_EQ(form.data.PackPos, 36);
}

TEST_F(PackPicture, NothingOfThePackIsLeftOnceItIsUsedUp) {
  ASSERT_TRUE(ok);
  while (form.data.PackPos < 36) TakeOnePair();
  // The area is painted green in a copy of the picture itself, so the two agree only if it was
  // green already. This holds no matter which strips cleared it.
  QImage want = Picture();
  Fill(want, 0, 0, 130, 160);
  EXPECT_EQ(Difference(Picture(), want), "");
}

}  // namespace
}  // namespace vesk
