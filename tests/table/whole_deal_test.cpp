// SPDX-License-Identifier: GPL-3.0-or-later
// Whole deals played only through what a person reaches: "&New deal",
// releases on the table and Continue. After every trick each card has to be
// in exactly one place, and a played-out deal holds 120 points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/cards.h"
#include "play/invariants.h"
#include "table/tmainform.h"
#include "play/table_driver.h"

namespace vesk::test {
namespace {

// Where the cards are, checked against the one rule: every real card lies in
// the pack above PackPos, in a hand, or on the table of the move being
// chosen, once; every other card was collected and its points counted.
std::string WhereTheCardsAre(const TMainForm& f, bool tableInPlay) {
  const Data& d = f.data;
  std::vector<Card> live;
  for (std::size_t i = 1; i <= 42; ++i) {
    const Card c = d.Pack[i];
    if (i > d.PackPos && i <= 36) {
      if (!IsRealCard(c)) return "pack position " + std::to_string(i) + " holds " + Name(c);
      live.push_back(c);
    } else if (i > 6 && c != EmptyCard) {  // the dealt positions keep their cards
      return "pack position " + std::to_string(i) + " still holds " + Name(c);
    }
  }
  for (std::size_t k = 1; k <= 3; ++k)
    for (const Card c : {d.MyHand[k], d.HisHand[k]})
      if (c != EmptyCard) {
        if (!IsRealCard(c)) return "a hand holds " + Name(c);
        live.push_back(c);
      }
  if (tableInPlay) {
    for (std::size_t k = 1; k <= d.MyPlayed; ++k) live.push_back(d.MyTable[k]);
    for (std::size_t k = 1; k <= 3; ++k)
      if (IsRealCard(d.HisTable[k])) live.push_back(d.HisTable[k]);
  }
  int collected = 0;
  for (uint8_t suit = 0; suit <= 3; ++suit)
    for (uint8_t rank = 6; rank <= 14; ++rank) {
      const Card c{suit, rank};
      const auto n = std::count(live.begin(), live.end(), c);
      if (n > 1) return Name(c) + " is in " + std::to_string(n) + " places";
      if (n == 0) collected += CardPoints(c);
    }
  if (d.MyPoints + d.HisPoints != collected)
    return "points " + std::to_string(d.MyPoints) + " + " + std::to_string(d.HisPoints) +
           " but the collected cards carry " + std::to_string(collected);
  if (d.MyHand[1] == EmptyCard && d.MyHand[2] == EmptyCard && d.MyHand[3] == EmptyCard &&
      !tableInPlay && collected != 120)
    return "the hands are empty with " + std::to_string(collected) + " points collected";
  return {};
}

struct DealResult {
  int tricks = 0;
  bool drew = false;
};

// Plays from the present state until the deal is scored.
DealResult PlayDeal(TMainForm& f, TableDriver& drive, Random& person, const char* picture) {
  DealResult result;
  bool saved = picture == nullptr;
  for (int step = 0; step < 400 && !drive.DealScored(); ++step) {
    result.drew = result.drew || drive.Drawing();
    if (!saved && drive.Choosing() && f.data.MyMove && f.data.MyPlayed > 0 && f.data.PackPos > 6 &&
        f.data.PackPos < 30) {
      // A deal in progress: the pack, both hands, a lead and its answer.
      for (Card c : drive.Choose(person)) EXPECT_TRUE(drive.Click(c)) << Name(c);
      EXPECT_EQ(WhereTheCardsAre(f, true), "") << "step " << step;
      saved = f.PaintBox.Picture.Image().save(QString::fromUtf8(picture));
      EXPECT_TRUE(saved) << picture;
      drive.Continue();
    } else {
      const std::string failed = drive.Step(person);
      EXPECT_EQ(failed, "") << "step " << step;
      if (!failed.empty()) return result;
    }
    if (drive.TrickShown()) {
      ++result.tricks;
      EXPECT_EQ(WhereTheCardsAre(f, false), "") << "after trick " << result.tricks;
    } else if (drive.Choosing()) {
      EXPECT_EQ(WhereTheCardsAre(f, true), "") << "while choosing, step " << step;
    }
    const std::vector<std::string> broken = CheckInvariants(f);
    EXPECT_TRUE(broken.empty()) << "step " << step << ": " << broken.front();
    EXPECT_EQ(f.play.ErrorLog.Entries, 0) << "step " << step;
    EXPECT_TRUE(f.Messages.empty()) << "step " << step << ": " << f.Messages.front();
    if (f.play.ErrorLog.Entries || !f.Messages.empty()) return result;
  }
  EXPECT_TRUE(drive.DealScored()) << "the deal did not end";
  return result;
}

TEST(WholeDeal, EveryCardInOnePlaceAndAllPointsCollected) {
  const std::string picture = std::string(VESK_ARTIFACTS) + "/deal_in_progress.png";
  int drawn = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TMainForm f;
    ASSERT_TRUE(f.FormCreate(seed));
    f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
    TableDriver drive(f);
    Random person(seed * 7919);

    f.mnStartClick();
    const DealResult first = PlayDeal(f, drive, person, seed == 1 ? picture.c_str() : nullptr);
    drawn += first.drew ? 1 : 0;
    EXPECT_GE(first.tricks, 6) << "36 cards, at most six to a move";
    EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, 120);
    EXPECT_EQ(f.data.PackPos, 42) << "every pair of the pack and of the empties taken";
    EXPECT_EQ(f.data.DealNo, 1);
    if (::testing::Test::HasFailure()) return;

    // The next deal of the match is led by the taker of the last trick.
    const uint8_t lastTaker = f.data.MyMove;
    drive.Continue();
    EXPECT_FALSE(drive.Drawing()) << "only the first deal of a match has the draw";
    EXPECT_EQ(f.data.MoveWasMine, lastTaker);
    const DealResult second = PlayDeal(f, drive, person, nullptr);
    EXPECT_FALSE(second.drew);
    EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, 120);
    EXPECT_EQ(f.data.DealNo, 2);
  }
  EXPECT_GE(drawn, 6) << "most first deals open with the draw";
}

}  // namespace
}  // namespace vesk::test
