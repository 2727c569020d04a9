// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "rules/trace.h"
#include "rules/trick.h"
#include "cards.h"
#include "fake_table.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::FakeTable;
using test::H;
using test::Name;
using test::Ordered;

// Tests how a trick is judged, scored, collected and replaced from the pack. The fixture holds a
// deal with a pack in known order, so a drawn card can be named by its position, and a FakeTable
// that records the drawing calls and messages. A test sets the hands with the played slots empty,
// puts the trick down with Lay, and calls JudgeHisAnswer, FinishTrick or TakePair. MyMove names
// the taker: JudgeHisAnswer works it out, while the other two need it set beforehand.
class TrickTest : public ::testing::Test {
 protected:
  TrickTest() { Reset(); }

  // Assigns to the members in place, because play was built on this very table and must go on
  // reporting to it. Listeners added to play are not removed.
  void Reset() {
    d = Data{};
    table = FakeTable{};
    play.ErrorLog = {};
    for (std::size_t k = 1; k <= 36; ++k) d.Pack[k] = Ordered(k);
    // Positions 37 to 42 stand for draws after the pack has run out: three last pairs of two cards
    // each, all giving empty slots.
    for (std::size_t k = 37; k <= 42; ++k) d.Pack[k] = EmptyCard;
    d.PackPos = 6;
    d.Trump = Clubs;
  }

  // A trick of one or two pairs on the table, the played slots emptied.
  void Lay(const std::vector<std::string>& mine, const std::vector<std::string>& his) {
    // LeadCount says how many pairs lie on the table, so both lists should have the same length.
    // Slots past the end of a list become empty.
    d.LeadCount = static_cast<uint8_t>(mine.size());
    for (std::size_t i = 1; i <= 3; ++i) {
      d.MyTable[i] = i <= mine.size() ? C(mine[i - 1]) : EmptyCard;
      d.HisTable[i] = i <= his.size() ? C(his[i - 1]) : EmptyCard;
    }
  }

  FakeTable table;
  Random rnd{1};
  Play play{table, rnd};
  Data d;
};

// The points are those of the whole trick, both sides' cards together, and the side that does not
// take must stay at 0.
struct JudgeRow {
  const char* label;
  std::vector<std::string> mine, his;
  uint8_t myMove;
  uint16_t points;
};
// With two pairs the answer takes only if some pairing beats both cards. For KS and 7H against 10S
// and 9D, the ten beats the king but 9D is of another plain suit than 7H, so the leader keeps the
// trick and scores 4 + 0 + 10 + 0 = 14.
const JudgeRow kJudgeRows[] = {
    {"lower card of the led suit stays with the leader", {"KS"}, {"9S"}, 1, 4},
    {"card of another plain suit stays with the leader", {"7H"}, {"AD"}, 1, 11},
    {"higher card of the led suit takes", {"KS"}, {"10S"}, 0, 14},
    {"trump over a plain card takes", {"AH"}, {"6C"}, 0, 11},
    {"plain card never beats a trump", {"6C"}, {"AH"}, 1, 11},
    {"straight pairing beats both", {"KS", "7H"}, {"10S", "8H"}, 0, 14},
    {"crossed pairing beats both", {"KS", "7H"}, {"8H", "10S"}, 0, 14},
    {"one card beaten on either pairing is not enough", {"KS", "7H"}, {"10S", "9D"}, 1, 14},
    {"one trump cannot beat two cards", {"KS", "7H"}, {"6C", "6D"}, 1, 4},
};

// JudgeHisAnswer decides the taker, who scores the whole trick.
class JudgingHisAnswer
    : public TrickTest, public ::testing::WithParamInterface<JudgeRow> {};

TEST_P(JudgingHisAnswer, Row) {
  const JudgeRow& r = GetParam();
  SCOPED_TRACE(r.label);
  Reset();
  Lay(r.mine, r.his);
  // As many slots are empty as cards were played, so that the refill has a place for each card
  // drawn.
  d.MyHand = r.mine.size() == 1 ? H("E", "9C", "7D") : H("E", "E", "7D");
  d.HisHand = r.mine.size() == 1 ? H("E", "QD", "JD") : H("E", "E", "JD");

  JudgeHisAnswer(d, play);

  EXPECT_EQ(d.MyMove, r.myMove);
  EXPECT_EQ(r.myMove ? d.MyPoints : d.HisPoints, r.points);
  EXPECT_EQ(r.myMove ? d.HisPoints : d.MyPoints, 0);
  // Two cards leave the pack for each pair: from 6 to 8 after one pair, to 10 after two.
  EXPECT_EQ(d.PackPos, 6 + 2 * r.mine.size()) << "the trick was collected";
  ASSERT_FALSE(table.calls.empty());
  EXPECT_EQ(table.calls.back(), "EndMove");
  // EndMove must come once for the whole trick, after all other table calls, and not once per
  // pair.
  EXPECT_EQ(std::count(table.calls.begin(), table.calls.end(), "EndMove"), 1);
}
INSTANTIATE_TEST_SUITE_P(TrickTest, JudgingHisAnswer,
                         ::testing::ValuesIn(kJudgeRows), test::ByLabel());

struct RefillRow {
  const char* label;
  uint16_t packPos;
  uint8_t myMove;
  std::vector<std::size_t> emptySlots;  // the slots the trick was played from
};
// The two-card rows empty slots 1 and 3, leaving a gap between them, so a refill that simply
// counted slots from 1 would be caught.
const RefillRow kRefillRows[] = {
    {"human takes a one-card trick", 6, 0, {2}},
    {"computer takes a one-card trick", 6, 1, {2}},
    {"human takes a two-card trick", 10, 0, {1, 3}},
    {"computer takes a two-card trick", 10, 1, {1, 3}},
};

class TheTakerDrawsFirstOfEveryPair
    : public TrickTest, public ::testing::WithParamInterface<RefillRow> {};

TEST_P(TheTakerDrawsFirstOfEveryPair, Row) {
  const RefillRow& r = GetParam();
  SCOPED_TRACE(r.label);
  Reset();
  d.PackPos = r.packPos;
  d.MyMove = r.myMove;
  d.MyHand = H("9C", "7D", "8D");
  d.HisHand = H("QD", "JD", "9D");
  // Copied before the slots are emptied, to prove later that the refill leaves the other cards
  // alone.
  const Hand myBefore = d.MyHand, hisBefore = d.HisHand;
  for (std::size_t s : r.emptySlots) d.MyHand[s] = d.HisHand[s] = EmptyCard;
  if (r.emptySlots.size() == 1) Lay({"KH"}, {"AH"});
  else Lay({"KH", "6H"}, {"AH", "7H"});

  FinishTrick(d, play);

  Hand& taker = r.myMove ? d.MyHand : d.HisHand;
  Hand& other = r.myMove ? d.HisHand : d.MyHand;
  // Draws alternate within each pair, lowest empty slot first. From PackPos 10 with slots 1 and 3
  // empty, the taker gets positions 11 and 13 and the other side 12 and 14.
  for (std::size_t j = 0; j < r.emptySlots.size(); ++j) {
    const std::size_t s = r.emptySlots[j];
    EXPECT_EQ(Name(taker[s]), Name(Ordered(r.packPos + 1 + 2 * j))) << "taker, slot " << s;
    EXPECT_EQ(Name(other[s]), Name(Ordered(r.packPos + 2 + 2 * j))) << "other, slot " << s;
  }
  for (std::size_t s = 1; s <= 3; ++s) {
    if (std::find(r.emptySlots.begin(), r.emptySlots.end(), s) != r.emptySlots.end()) continue;
    EXPECT_EQ(d.MyHand[s], myBefore[s]) << "untouched slot " << s;
    EXPECT_EQ(d.HisHand[s], hisBefore[s]) << "untouched slot " << s;
  }
  const uint16_t end = static_cast<uint16_t>(r.packPos + 2 * r.emptySlots.size());
  EXPECT_EQ(d.PackPos, end);
  // A drawn position is emptied in the pack, so no card is in two places. The position after the
  // last draw must be untouched.
  for (std::size_t k = r.packPos + 1; k <= end; ++k) EXPECT_EQ(d.Pack[k], EmptyCard) << k;
  EXPECT_EQ(d.Pack[end + 1], Ordered(end + 1)) << "the next card stays";
}
INSTANTIATE_TEST_SUITE_P(TrickTest, TheTakerDrawsFirstOfEveryPair,
                         ::testing::ValuesIn(kRefillRows), test::ByLabel());

TEST_F(TrickTest, FinishTrickSetsFlagsAndSnapshotsBeforeTheRefill) {
  // Set beforehand although the human takes this trick: the flags gather over the deal, so his
  // trick must set HisTookTrick without clearing this one.
  d.MyTookTrick = 1;
  d.MyMove = 0;
  d.MyHand = H("E", "9C", "7D");
  d.HisHand = H("QD", "E", "JD");
  Lay({"KH"}, {"AH"});

  FinishTrick(d, play);

  EXPECT_EQ(d.MyTookTrick, 1) << "an earlier trick is not forgotten";
  EXPECT_EQ(d.HisTookTrick, 1);
  EXPECT_EQ(Name(d.MyHandAfterTrick), "[E, 9C, 7D]");
  EXPECT_EQ(Name(d.HisHandAfterTrick), "[QD, E, JD]");
  // The snapshot above still has E in slot 2, while the hand itself already has position 7, the
  // taker's first draw.
  EXPECT_EQ(Name(d.HisHand), "[QD, " + Name(Ordered(7)) + ", JD]");

  // A trick of no pairs collects nothing but still counts who took it.
  d.MyMove = 1;
  // Cleared so that the check below proves that this call sets the flag, even with no pair to
  // take.
  d.MyTookTrick = 0;
  d.LeadCount = 0;
  table.calls.clear();
  FinishTrick(d, play);
  EXPECT_EQ(d.MyTookTrick, 1);
  EXPECT_EQ(d.PackPos, 8);
  EXPECT_TRUE(table.calls.empty());
}

struct PackPictureRow {
  const char* label;
  uint16_t packPos;
  std::vector<std::string> calls;
};
// The pair drawn at PackPos p lies on layers 34 - p and 33 - p, so 32 gives layers 2 and 1. The
// lower layer is cleared first, with two fills per layer. A card back is drawn again only up to
// PackPos 34, where one more fill clears the trump card.
const PackPictureRow kPackPictureRows[] = {
    {"first pair of a deal",
     6,
     {"FillGreen 8 0 106 4", "FillGreen 8 4 12 73", "FillGreen 7 -1 105 3",
      "FillGreen 7 3 11 72", "DrawPackBack 11 3"}},
    {"layers 1 and 2",
     32,
     {"FillGreen 21 6 119 10", "FillGreen 21 10 25 79", "FillGreen 20 6 118 10",
      "FillGreen 20 10 24 79", "DrawPackBack 24 10"}},
    // Layers below 0 go on to the right and down: layer -1 lies at (26, 11).
    {"last face-down card and the trump card",
     34,
     {"FillGreen 22 7 120 11", "FillGreen 22 11 26 80", "FillGreen 21 6 119 10",
      "FillGreen 21 10 25 79", "DrawPackBack 25 10", "FillGreen 24 9 122 155"}},
    {"pack used up: layers -3 and -2", 36,
     {"FillGreen 23 7 121 11", "FillGreen 23 11 27 80", "FillGreen 22 7 120 11",
      "FillGreen 22 11 26 80"}},
    {"last pair of the deal: layers -7 and -6", 40,
     {"FillGreen 25 8 123 12", "FillGreen 25 12 29 81", "FillGreen 24 8 122 12",
      "FillGreen 24 12 28 81"}},
};

// The pack's picture shrinks by two layers and is cleared with the trump card.
class PackShrinksByTwoLayers
    : public TrickTest, public ::testing::WithParamInterface<PackPictureRow> {};

TEST_P(PackShrinksByTwoLayers, Row) {
  const PackPictureRow& r = GetParam();
  SCOPED_TRACE(r.label);
  Reset();
  d.PackPos = r.packPos;
  d.MyMove = 1;
  d.MyHand = H("E", "9C", "7D");
  d.HisHand = H("E", "QD", "JD");
  Lay({"KH"}, {"AH"});
  // TakePair is called directly, as FinishTrick would add further table calls. The whole list is
  // compared, so both the order and any extra call matter.
  TakePair(d, play, 1);
  EXPECT_EQ(table.calls, r.calls);
  EXPECT_EQ(d.PackPos, r.packPos + 2);
}
INSTANTIATE_TEST_SUITE_P(TrickTest, PackShrinksByTwoLayers,
                         ::testing::ValuesIn(kPackPictureRows), test::ByLabel());

// The last pair from the pack gives the trump card to the other side; then
// the hands get empty slots.
TEST_F(TrickTest, LastPairGivesTheTrumpCardToTheOtherSideThenSlotsEmpty) {
  d.PackPos = 34;
  // Both cards are copied first, because drawing them empties their positions. Position 36 is the
  // trump card, the last one to be drawn.
  const Card p35 = d.Pack[35], trumpCard = d.Pack[36];
  d.MyMove = 0;
  d.MyHand = H("E", "9C", "7D");
  d.HisHand = H("E", "QD", "JD");
  Lay({"KH"}, {"AH"});
  FinishTrick(d, play);
  EXPECT_EQ(d.HisHand[1], p35);
  EXPECT_EQ(d.MyHand[1], trumpCard);
  EXPECT_EQ(d.PackPos, 36);

  // Played out past the pack: every emptied slot stays empty, positions 37..42 too.
  d.MyHand = H("E", "E", "7D");
  d.HisHand = H("E", "E", "JD");
  Lay({"KH", "6H"}, {"AH", "7H"});
  FinishTrick(d, play);
  EXPECT_EQ(Name(d.MyHand), "[E, E, 7D]");
  EXPECT_EQ(Name(d.HisHand), "[E, E, JD]");
  EXPECT_EQ(d.PackPos, 40);
  for (std::size_t k = 35; k <= 42; ++k) EXPECT_EQ(d.Pack[k], EmptyCard) << k;
  // The king and ace of the first trick give 4 + 11, and the four cards of the second 4 + 0 + 11 +
  // 0, so 30 in all for the human.
  EXPECT_EQ(d.HisPoints, 4 + 11 + 4 + 0 + 11 + 0);
}

// Gives each test a directory of its own for the error log, so that whether the file exists
// depends on that test alone.
class TrickErrorLogTest : public TrickTest {
 protected:
  TrickErrorLogTest() {
    dir = std::filesystem::temp_directory_path() /
          ("vesk-trick-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Has to follow the base constructor, whose Reset puts ErrorLog back to its defaults. Calling
    // Reset in a test would lose this path.
    play.ErrorLog.Path = (dir / "VeskErr.Log").string();
  }
  ~TrickErrorLogTest() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
};

TEST_F(TrickErrorLogTest, ImpossibleTableCardIsLoggedOncePerPairAndStillTaken) {
  d.MyMove = 1;
  d.MyHand = H("E", "E", "7D");
  d.HisHand = H("E", "E", "JD");
  // Pair 1: an empty slot (1 point) against a king. Pair 2: a card back (255)
  // against an ace; the 8-bit sum wraps to 10.
  d.LeadCount = 2;
  d.MyTable = H("E", "6H", "E");
  d.HisTable = H("KS", "AS", "E");
  // Replaces the 6H, which only held the place: a card back is built from its word.
  d.MyTable[2] = Card::FromWord(0x0100);
  std::ostringstream traceText;
  TraceWriter trace(traceText);
  play.Listeners.Add(trace);

  FinishTrick(d, play);

  // Each of the two pairs has one impossible card and gives one entry, one message and one trace
  // line. The trick is still scored and the hands refilled, although the program has been told to
  // quit.
  EXPECT_EQ(play.ErrorLog.Entries, 2);
  EXPECT_TRUE(std::filesystem::exists(play.ErrorLog.Path));
  EXPECT_EQ(table.messages.size(), 2u);
  EXPECT_TRUE(table.quit);
  const std::string lines = traceText.str();
  std::size_t logged = 0;
  for (auto at = lines.find("\"ev\":\"error_log\""); at != std::string::npos;
       at = lines.find("\"ev\":\"error_log\"", at + 1))
    ++logged;
  EXPECT_EQ(logged, 2u) << lines;
  EXPECT_EQ(d.MyPoints, (1 + 4) + ((255 + 11) & 0xFF));
  EXPECT_EQ(d.PackPos, 10);
  EXPECT_EQ(Name(d.MyHand), "[" + Name(Ordered(7)) + ", " + Name(Ordered(9)) + ", 7D]");
  EXPECT_EQ(Name(d.HisHand), "[" + Name(Ordered(8)) + ", " + Name(Ordered(10)) + ", JD]");
}

TEST_F(TrickErrorLogTest, RealCardsWriteNoLog) {
  d.MyMove = 0;
  d.MyHand = H("E", "9C", "7D");
  d.HisHand = H("E", "QD", "JD");
  // Both cards are worth 0 points, so a pair that scores nothing must not be taken for an
  // impossible one.
  Lay({"6S"}, {"7S"});
  FinishTrick(d, play);
  EXPECT_EQ(play.ErrorLog.Entries, 0);
  EXPECT_FALSE(std::filesystem::exists(play.ErrorLog.Path));
  EXPECT_TRUE(table.messages.empty());
  EXPECT_FALSE(table.quit);
}

}  // namespace
}  // namespace vesk
