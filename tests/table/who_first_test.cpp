// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "rules/deal.h"
#include "table/picture_checks.h"
#include "table/tmainform.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::CardPictures;
using test::Region;
using test::Shows;

// The pick for a column, worked out from the widths of the column ranges
// rather than by rounding: 7 columns for 36, then 11 and 13 in turn from 35
// down to 9, 7 columns for 8, and the whole top back for 7.
uint8_t ExpectedPick(int32_t X) {
  // Pairs of first column and pack position, in rising column order; the lookup below depends on
  // that order.
  std::vector<std::pair<int32_t, uint8_t>> firstColumn{{25, 36}};
  int32_t x = 32, width = 11;
  for (int pick = 35; pick >= 9; --pick) {
    firstColumn.push_back({x, static_cast<uint8_t>(pick)});
    x += width;
    // Switches between 11 and 13: position 35 starts at 32, 34 at 43, 33 at 56. The 27 positions
    // take 14 * 11 + 13 * 13 = 323 columns, which ends them at 355.
    width = 24 - width;
  }
  firstColumn.push_back({x, 8});  // 355
  firstColumn.push_back({362, 7});
  // 0 stands for a miss; it cannot be mistaken for a pick, as those run from 7 to 36.
  if (X < 25 || X > 457) return 0;
  uint8_t pick = 0;
  // The last range starting at or before X wins. For X = 50 that is the one from 43, so the pick
  // is 34.
  for (auto [first, p] : firstColumn)
    if (X >= first) pick = p;
  return pick;
}

// Independent of the code under test: ace 1, jack 2, queen 3, king 4,
// six to nine themselves, ten 10.
int Value(uint8_t rank) {
  static const std::map<uint8_t, int> values{{Ace, 1}, {Jack, 2}, {Queen, 3}, {King, 4}, {6, 6},
                                            {7, 7},   {8, 8},    {9, 9},     {Ten, 10}};
  // at() throws for a rank missing from the table, so a bad rank fails the test instead of
  // counting as 0.
  return values.at(rank);
}

// Puts a scripted random source under the draw. A test calls Start, may queue positions with
// Offer, and then releases the mouse on the fan; calls then holds the bound of each random number
// asked for, and slots 10 and 11 show the computer's and the human's card.
class WhoFirst : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.FormCreate(11));
    ASSERT_TRUE(pictures.ok());
    InitPack(f.data);
    DealHands(f.data, f.play);  // 36 different cards in a dealt order
    f.data.PackPos = 6;
    f.FillGreen(0, 0, 522, 390);
    // Installed after the dealing, so calls holds nothing from it. Queued results are served first
    // in, first out.
    f.random.Script = [this](uint32_t n) {
      calls.push_back(n);
      // Unscripted calls walk through every result in turn.
      if (offers.empty()) return static_cast<uint32_t>(calls.size() % n);
      const uint32_t r = offers.front();
      offers.erase(offers.begin());
      return r;
    };
  }

  // Positions the computer is offered, in order, as Random(28) + 7 gives them.
  void Offer(std::vector<int> positions) {
    // Undoes the + 7: position 20 is queued as 13, and the valid positions 7 to 34 become 0 to 27.
    for (int p : positions) offers.push_back(static_cast<uint32_t>(p - 7));
  }

  // As a deal leaves the table: Continue hidden.
  void Start() {
    f.HideButton3();
    f.WhoFirstStart();
    // Cleared last, so a test counts just the numbers asked for by its own release.
    calls.clear();
  }

  // Any column that picks p, from the expected table.
  static int32_t ColumnFor(uint8_t p) {
    // Gives the leftmost matching column, for instance 331 for position 10, or -1 if no column
    // picks p.
    for (int32_t X = 25; X <= 457; ++X)
      if (ExpectedPick(X) == p) return X;
    return -1;
  }

  bool ShowsAt(int slot, Card card) {
    const Point p = f.data.CardPos[slot];
    return Shows(f.Table(), p.X, p.Y, pictures(card));
  }

  TMainForm f;
  CardPictures pictures;
  std::vector<uint32_t> calls, offers;
};

TEST_F(WhoFirst, StartLaysOutTheFanOverTheTrumpCard) {
  // A leftover value, so the 0 expected below shows that the start resets it.
  f.data.MyPlayed = 5;
  f.WhoFirstStart();
  EXPECT_EQ(f.Status(0), "We're choosing who's gonna lead first");
  EXPECT_EQ(f.Status(1), "Click the pack to choose your card");
  EXPECT_EQ(f.data.MyPlayed, 0);
  EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick);
  EXPECT_FALSE(f.Button3.Visible);

  const Canvas& t = f.Table();
  // QImage finds images of different formats unequal, so the back is brought to the table's format
  // before comparing.
  const QImage back = f.PackBack().convertToFormat(t.Image().format());
  // Every back but the last shows a 12-column strip of its left edge, unframed.
  for (int j = 0; j < 28; ++j)
    EXPECT_EQ(Region(t, FanLeft + FanStep * j, FanTop, FanStep, BackHeight), back.copy(0, 0, FanStep, BackHeight))
        << "strip " << j;
  // 28 strips of 12 columns from column 25 put the top back at 25 + 336 = 361.
  EXPECT_TRUE(Shows(t, 361, 10, f.PackBack())) << "the top back lies whole";
  // Only the trump card's lower part shows, rows 81 to 140.
  const QImage trump = pictures(f.data.Pack[36]);
  // The trump card's corner is at row 45, so row 81 on the table is row 36 of its picture.
  EXPECT_EQ(Region(t, 37, 81, CardWidth, 60), trump.copy(0, 36, CardWidth, 60));
  // Green all round the fan.
  for (int x = 24; x <= 457; x += 433) EXPECT_EQ(t.Pixel(x, 40), TableGreen) << x;
  EXPECT_EQ(t.Pixel(200, 9), TableGreen);
  EXPECT_EQ(t.Pixel(200, 81), TableGreen);
  EXPECT_TRUE(test::SaveArtifact(t, "who_first_fan.png"));
}

TEST_F(WhoFirst, EveryColumnOfTheFanPicksItsPosition) {
  const int32_t rows[] = {10, 50, 81};  // top, middle and the row under the fan
  for (int32_t X = 25; X <= 457; ++X) {
    // The row changes with the column, so the three heights are tried across the fan without a
    // second loop.
    const int32_t Y = rows[X % 3];
    Start();
    f.PaintBoxMouseUp(X, Y);
    const uint8_t pick = ExpectedPick(X);
    // An assertion that stops at the first wrong column, since one shifted range would otherwise
    // fail at many.
    ASSERT_TRUE(ShowsAt(11, f.data.Pack[pick])) << "X " << X << " should pick " << int(pick);
    ASSERT_EQ(f.PaintBoxOnMouseUp, nullptr) << "X " << X;
  }
}

struct HitRow {
  const char* label;
  int32_t X, Y;
  uint8_t pick;
};
// The rows sit on both sides of a change: 31 and 32 part positions 36 and 35, 361 and 362 part 8
// and 7. The corners are the outermost points that still count.
const HitRow kHitRows[] = {
    {"top left of the strips", 25, 10, 36},       {"last column of 36", 31, 50, 36},
    {"first column of 35", 32, 50, 35},           {"bottom right of the strips", 361, 81, 8},
    {"top left of the top back", 362, 10, 7},     {"bottom right of the top back", 457, 81, 7},
};

class HitAreasAtTheirEdges : public WhoFirst, public ::testing::WithParamInterface<HitRow> {};

TEST_P(HitAreasAtTheirEdges, Row) {
  const HitRow& r = GetParam();
  Start();
  f.PaintBoxMouseUp(r.X, r.Y);
  EXPECT_TRUE(ShowsAt(11, f.data.Pack[r.pick]));
}
INSTANTIATE_TEST_SUITE_P(WhoFirst, HitAreasAtTheirEdges, ::testing::ValuesIn(kHitRows), test::ByLabel());

struct MissRow {
  const char* label;
  int32_t X, Y;
};
// Each point lies one pixel outside the area that counts, columns 25 to 457 and rows 10 to 81.
const MissRow kMissRows[] = {{"left of the fan", 24, 50},
                             {"right of the fan", 458, 50},
                             {"above the fan", 200, 9},
                             {"below the fan", 200, 82}};

class ReleasesBesideTheFanChangeNothing : public WhoFirst,
                                          public ::testing::WithParamInterface<MissRow> {};

TEST_P(ReleasesBesideTheFanChangeNothing, Row) {
  const MissRow& r = GetParam();
  Start();
  const QImage before = f.Table().Image().copy();
  f.PaintBoxMouseUp(r.X, r.Y);
  EXPECT_EQ(f.Table().Image(), before);
  EXPECT_EQ(f.data.MyPlayed, 0);
  EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick);
  EXPECT_FALSE(f.Button3.Visible);
  // A miss must not ask for a random number either, or it would shift the draws that follow.
  EXPECT_TRUE(calls.empty());
  // Column 200 picks position 21; the release shows that the misses left the draw open.
  f.PaintBoxMouseUp(200, 50);
  EXPECT_TRUE(ShowsAt(11, f.data.Pack[ExpectedPick(200)])) << "a later release still counts";
  EXPECT_TRUE(f.Button3.Visible);
}
INSTANTIATE_TEST_SUITE_P(WhoFirst, ReleasesBesideTheFanChangeNothing, ::testing::ValuesIn(kMissRows),
                         test::ByLabel());

TEST_F(WhoFirst, LowerDrawValueLeadsForEveryPairOfRanks) {
  const uint8_t ranks[] = {6, 7, 8, 9, Jack, Queen, King, Ten, Ace};
  for (uint8_t his : ranks)
    for (uint8_t mine : ranks) {
      // Equal ranks never reach a verdict, because the computer draws again until the ranks
      // differ.
      if (his == mine) continue;
      const std::string label = "his " + std::to_string(his) + " mine " + std::to_string(mine);
      // The pack is changed before Start, and the two positions are then forced: the human's by
      // the column, the computer's by the offer.
      f.data.Pack[10] = Card{Spades, his};
      f.data.Pack[20] = Card{Hearts, mine};
      Start();
      Offer({20});
      f.PaintBoxMouseUp(ColumnFor(10), 40);
      // The lower value leads: a computer's ace, 1, against a human's ten, 10, makes the computer
      // lead.
      const bool iLead = Value(mine) < Value(his);
      EXPECT_EQ(f.data.MyMove, iLead ? 1 : 0) << label;
      // During the draw MyPlayed holds the value of the human's card, not a number of cards laid.
      EXPECT_EQ(f.data.MyPlayed, Value(his)) << label;
      EXPECT_EQ(f.Status(0), iLead ? "I am leading first" : "You are leading first") << label;
      EXPECT_EQ(f.Status(1), " ") << label;
      // A single request with bound 28 shows that the first offer was accepted.
      EXPECT_EQ(calls, std::vector<uint32_t>{28}) << label;
      EXPECT_TRUE(ShowsAt(10, f.data.Pack[20])) << label;
      EXPECT_TRUE(ShowsAt(11, f.data.Pack[10])) << label;
    }
}

struct VerdictRow {
  const char* label;
  Card his, mine;
  const char* verdict;
};
// The verdicts are written out, so these rows do not lean on Value. They pin the ace as lowest and
// the ten above the nine.
const VerdictRow kVerdictRows[] = {
    {"human ace against a six", {Clubs, Ace}, {Spades, 6}, "You are leading first"},
    {"human ace against a jack", {Clubs, Ace}, {Spades, Jack}, "You are leading first"},
    {"human ten against a nine", {Clubs, Ten}, {Spades, 9}, "I am leading first"},
    {"human ten against an ace", {Clubs, Ten}, {Spades, Ace}, "I am leading first"},
    {"human king against a jack", {Clubs, King}, {Spades, Jack}, "I am leading first"},
};

class VerdictExamples : public WhoFirst, public ::testing::WithParamInterface<VerdictRow> {};

TEST_P(VerdictExamples, Row) {
  const VerdictRow& r = GetParam();
  f.data.Pack[33] = r.his;
  // Position 7 is the lowest the computer can be offered; it is queued as 0.
  f.data.Pack[7] = r.mine;
  f.data.MyMove = r.verdict[0] == 'I' ? 0 : 1;  // the opposite, so the draw must set it
  Start();
  Offer({7});
  f.PaintBoxMouseUp(ColumnFor(33), 60);
  EXPECT_EQ(f.Status(0), r.verdict);
  EXPECT_TRUE(f.Label1.Visible);
  EXPECT_TRUE(f.Button3.Visible && f.Button3.Focused);
  EXPECT_EQ(f.Button3OnClick, &TMainForm::WhoFirstPress);
  // One row's picture is kept, chosen by its label, so renaming that row means changing this text
  // too.
  if (std::string(r.label) == "human king against a jack") {
    EXPECT_TRUE(test::SaveArtifact(f.Table(), "who_first_result.png"));
  }
}
INSTANTIATE_TEST_SUITE_P(WhoFirst, VerdictExamples, ::testing::ValuesIn(kVerdictRows), test::ByLabel());

TEST_F(WhoFirst, ComputerSkipsTheHumansRankUntilAnotherComesUp) {
  // The human takes the trump card; three more nines lie among 7..34.
  f.data.Pack[36] = Card{Clubs, 9};
  f.data.Pack[8] = Card{Spades, 9};
  f.data.Pack[15] = Card{Hearts, 9};
  f.data.Pack[34] = Card{Diamonds, 9};
  f.data.Pack[12] = Card{Hearts, King};
  Start();
  // Three nines and a repeat are refused before the king at 12 is taken, which makes five
  // requests. Position 34 is the highest on offer, queued as 27.
  Offer({8, 15, 34, 8, 12});
  f.PaintBoxMouseUp(25, 10);
  EXPECT_EQ(calls, (std::vector<uint32_t>{28, 28, 28, 28, 28}));
  EXPECT_TRUE(ShowsAt(10, f.data.Pack[12]));
  EXPECT_EQ(f.data.MyMove, 1);  // king 4 against nine 9
}

TEST_F(WhoFirst, ComputerNeverDrawsFromTheBottomTwoNorTheHumansRank) {
  // Without a script the seeded generator supplies the positions, so the limits are tested on
  // ordinary draws.
  f.random.Script = nullptr;
  f.random.Seed(2024);
  std::vector<QImage> at(37);
  for (int p = 7; p <= 36; ++p) at[p] = pictures(f.data.Pack[p]);
  const Point mine = f.data.CardPos[10];
  for (int round = 0; round < 150; ++round) {
    // 433 is prime, so steps of 37 reach a different column in each of the 150 rounds, all within
    // 25 to 457.
    const int32_t X = 25 + (round * 37) % 433;
    const uint8_t his = ExpectedPick(X);
    f.WhoFirstStart();
    f.PaintBoxMouseUp(X, 30);
    int found = 0;
    // The drawn position is found by matching the picture in slot 10, which is unambiguous because
    // the 36 cards differ.
    for (int p = 7; p <= 36 && !found; ++p)
      if (Shows(f.Table(), mine.X, mine.Y, at[p])) found = p;
    ASSERT_GE(found, 7) << "round " << round;
    EXPECT_LE(found, 34) << "round " << round;
    EXPECT_NE(f.data.Pack[found].Rank, f.data.Pack[his].Rank) << "round " << round;
  }
}

TEST_F(WhoFirst, AfterTheResultTheTableIgnoresClicks) {
  Start();
  f.PaintBoxMouseUp(100, 40);
  const QImage picture = f.Table().Image().copy();
  const uint8_t played = f.data.MyPlayed, move = f.data.MyMove;
  const std::string panel0 = f.Status(0), panel1 = f.Status(1);
  calls.clear();
  // Three of the points lie on the fan's area, where a release counted before the result, and two
  // lie outside it.
  for (auto [X, Y] : {std::pair{25, 10}, {200, 50}, {400, 40}, {250, 180}, {0, 0}})
    f.PaintBoxMouseUp(X, Y);
  EXPECT_EQ(f.Table().Image(), picture);
  EXPECT_EQ(f.data.MyPlayed, played);
  EXPECT_EQ(f.data.MyMove, move);
  EXPECT_EQ(f.Status(0), panel0);
  EXPECT_EQ(f.Status(1), panel1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(f.Button3OnClick, &TMainForm::WhoFirstPress);
}

// The draw neither shows nor hides the counters: they stay as the start of
// the deal left them, emptied, up only when the match was interrupted.
struct CountersRow {
  const char* label;
  bool shown;
  const char* myPts;
  const char* hisPts;
};
const CountersRow kCountersRows[] = {
    {"the program's first match", false, "", ""},
    {"after a verdict", false, "I've got 35 points", "You've got 85 points"},
    {"\"&New deal\" in the middle of a match", true, "I've got 8 points", "You've got 4 points"},
};

class TheDrawLeavesTheCounters : public ::testing::TestWithParam<CountersRow> {};

TEST_P(TheDrawLeavesTheCounters, Row) {
  const CountersRow& r = GetParam();
  int draws = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    TMainForm f;
    ASSERT_TRUE(f.FormCreate(seed));
    f.MyPts.Visible = f.HisPts.Visible = r.shown;
    f.MyPts.Caption = r.myPts;
    f.HisPts.Caption = r.hisPts;
    f.mnStartClick();
    // A hand of one suit skips the draw; such a seed checks that play shows the counters and is
    // not counted in draws.
    if (f.PaintBoxOnMouseUp != &TMainForm::WhoFirstClick) {
      EXPECT_TRUE(f.MyPts.Visible && f.HisPts.Visible) << "seed " << seed << ": play without the draw shows them";
      continue;
    }
    ++draws;
    const std::string at = "seed " + std::to_string(seed);
    EXPECT_EQ(f.MyPts.Visible, r.shown) << at << ": waiting for the pick";
    EXPECT_EQ(f.HisPts.Visible, r.shown) << at << ": waiting for the pick";
    EXPECT_EQ(f.MyPts.Caption, "") << at;
    EXPECT_EQ(f.HisPts.Caption, "") << at;
    f.PaintBoxMouseUp(400, 50);
    EXPECT_EQ(f.MyPts.Visible && f.HisPts.Visible, r.shown) << at << ": both cards shown";
    // Continue ends the draw and starts play, which must show the counters whatever the row began
    // with.
    f.Button3Click();
    EXPECT_TRUE(f.MyPts.Visible && f.HisPts.Visible) << at << ": play has begun";
  }
  // Without this the test could pass with each seed skipping the draw and the row's expectations
  // never checked.
  EXPECT_GT(draws, 0) << "no seed opened the draw";
}
INSTANTIATE_TEST_SUITE_P(WhoFirstCounters, TheDrawLeavesTheCounters,
                         ::testing::ValuesIn(kCountersRows), test::ByLabel());

TEST_F(WhoFirst, ContinueLeavesThePackAsAfterADeal) {
  Start();
  f.PaintBoxMouseUp(40, 40);
  f.Button3Click();
  EXPECT_FALSE(f.Label1.Visible);
  EXPECT_TRUE(f.MyPts.Visible);
  EXPECT_TRUE(f.HisPts.Visible);

  // What a deal without the draw shows: plain green and the pack. The first
  // move paints only the hands and the middle band.
  TMainForm dealt;
  ASSERT_TRUE(dealt.FormCreate(1));
  // The same pack gives the reference table the same trump card, so any difference comes from the
  // draw.
  dealt.data.Pack = f.data.Pack;
  dealt.FillGreen(0, 0, 522, 390);
  dealt.DrawPack();
  // Left out of the comparison: the middle band and the six hand slots, which the first move has
  // already painted on f but not on dealt.
  std::vector<Rect> moveArea{{210, 145, 476, 261}};
  for (int slot : {1, 2, 3, 7, 8, 9}) moveArea.push_back(CardAt(f.data.CardPos[slot]));
  const auto difference = test::FirstDifference(f.Table(), dealt.Table(), moveArea);
  // The message is built only when the check fails, so difference is dereferenced only when it
  // holds a pixel.
  EXPECT_FALSE(difference) << "first differing pixel " << *difference;
}

}  // namespace
}  // namespace vesk
