// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing a move, the bindings of each phase, and starting a
// match and a deal.
#include <gtest/gtest.h>

#include <stdexcept>

#include "table_fixture.h"
#include "support/row_name.h"

namespace vesk::test {
namespace {

// Drives the form through its move and deal handlers and checks status texts, bindings, counters
// and pixels afterwards. Tests about a move lay out known hands with Deal and then call MakeMove,
// or call EndMove directly on a few fields set by hand. Tests about a match or deal seed the
// random source and start through mnStartClick or InitThisDeal, so the hands come from the seed.
// Where nothing may happen, a TableSnapshot is taken before and after the action. In the card data
// "my" is the computer's side and "his" the human's.
class TurnFlow : public TableTest {
 protected:
  // Right and bottom are exclusive: {210, 145, 476, 261} covers columns 210 to 475 and rows 145 to
  // 260. Returning a count lets a failure show how much paint was left.
  int NonGreenIn(Rect r) const {
    int n = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) n += Green(x, y) ? 0 : 1;
    return n;
  }
  // Whether the three dealt cards of a side (pack positions first, first + 2,
  // first + 4) share one suit.
  static int HandPoints(const Hand& h) {
    // Hands are indexed from 1, so slots 1 to 3 are the whole hand.
    return CardPoints(h[1]) + CardPoints(h[2]) + CardPoints(h[3]);
  }
  // The deal alternates between the sides, hence the step of two: first = 1 reads the human's
  // cards at 1, 3 and 5, first = 2 the computer's at 2, 4 and 6.
  bool DealtOneSuit(std::size_t first) const {
    const PackCards& p = f.data.Pack;
    return p[first].Suit == p[first + 2].Suit && p[first].Suit == p[first + 4].Suit;
  }
};

// The hands and trump card are handed to Deal as they stand; myMove is 1 when the computer leads
// and 0 when the human does.
struct MakeMoveRow {
  const char* name;
  Hand my, his;
  const char* trumpCard;
  uint8_t myMove;
  const char* panel0;  // what the move shows first
};
// The trump is hearts in each row, so 6H 9H KH counts as a vesk while three spades are a molodka.
// When both sides hold one suit, the leader's is announced. Three aces give way to a suit on the
// other side, and AS AC AD announce nothing because the ace of hearts is missing.
const MakeMoveRow kMakeMoveRows[] = {
    {"both of one suit, I lead", H("6S", "9S", "KS"), H("7D", "JD", "AD"), "8H", 1,
     "I HAVE GOT MOLODKA"},
    {"both of one suit, he leads", H("6S", "9S", "KS"), H("7D", "JD", "AD"), "8H", 0,
     "YOU HAVE GOT MOLODKA"},
    {"three trumps and a suit, I lead", H("6H", "9H", "KH"), H("7D", "JD", "AD"), "8H", 1,
     "I HAVE GOT VESK"},
    {"only mine, he leads", H("6S", "9S", "KS"), H("7D", "JH", "AC"), "8H", 0,
     "I HAVE GOT MOLODKA"},
    {"only his, I lead", H("7D", "JH", "AC"), H("6S", "9S", "KS"), "8H", 1,
     "YOU HAVE GOT MOLODKA"},
    {"my three aces against his suit", H("AS", "AH", "AC"), H("7D", "JD", "KD"), "8H", 1,
     "YOU HAVE GOT MOLODKA"},
    {"his three aces against my suit", H("7C", "9C", "JC"), H("AS", "AH", "AD"), "8H", 0,
     "I HAVE GOT MOLODKA"},
    {"my three aces, no suit", H("AS", "AH", "AC"), H("7D", "JS", "KC"), "8H", 0,
     "I HAVE GOT MOSCOW VESK"},
    {"his three aces, no suit", H("7C", "9S", "JD"), H("AS", "AH", "AD"), "8H", 1,
     "YOU HAVE GOT MOSCOW VESK"},
    {"my three aces without the trump ace", H("AS", "AC", "AD"), H("7D", "JS", "KC"), "8H", 1,
     "My turn"},
    {"nothing to show, I lead", H("7C", "9S", "JD"), H("8C", "10S", "QD"), "8H", 1,
     "My turn"},
    {"nothing to show, he leads", H("7C", "9S", "JD"), H("8C", "10S", "QD"), "8H", 0,
     "Your turn"},
};

// MakeMove shows the side to lead first, then three aces.
class MakeMoveShowsLeaderThenAces
    : public TurnFlow, public ::testing::WithParamInterface<MakeMoveRow> {};

TEST_P(MakeMoveShowsLeaderThenAces, Row) {
  const MakeMoveRow& r = GetParam();
  Deal(r.my, r.his, C(r.trumpCard), r.myMove);
  f.MakeMove();
  EXPECT_EQ(f.Status(0), r.panel0) << r.name;
  // MoveWasMine has to keep the leader even when a combination has already ended the move.
  EXPECT_EQ(f.data.MoveWasMine, r.myMove) << r.name;
  EXPECT_EQ(f.play.ErrorLog.Entries, 0) << r.name;
  // The expected text itself picks the branch: a row announcing a combination must be a finished
  // move, while the others must be waiting for the human's card.
  const std::string shown = r.panel0;
  if (shown.find(" HAVE GOT ") != std::string::npos) {
    EXPECT_TRUE(f.Button3.Visible) << r.name << ": a combination ends the move at once";
    EXPECT_EQ(f.Button3OnClick, &TMainForm::EndParty) << r.name;
    // The sum covers both sides, so the check holds whichever of them takes the cards.
    EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, HandPoints(r.my) + HandPoints(r.his))
        << r.name << ": all six cards are collected";
  } else {
    EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::ChooseCard) << r.name;
    EXPECT_FALSE(f.Button3.Visible) << r.name;
    EXPECT_EQ(f.Status(1), "Choose the card to play with") << r.name;
    // Compares two conditions: cards are laid exactly when the computer leads.
    EXPECT_EQ(f.data.MyPlayed > 0, r.myMove == 1) << r.name << ": only my lead lays cards";
  }
}
INSTANTIATE_TEST_SUITE_P(TurnFlow, MakeMoveShowsLeaderThenAces, ::testing::ValuesIn(kMakeMoveRows),
                         [](const ::testing::TestParamInfo<MakeMoveRow>& p) {
                           const MakeMoveRow& r = p.param;
                           // googletest takes only letters, digits and underscores in a parameter
                           // name, so the row's sentence goes through RowName; the results must
                           // also differ from row to row.
                           return test::RowName(r.name);
                         });

TEST_F(TurnFlow, MakeMoveClearsTheMiddleAndDrawsBothHands) {
  Deal(H("7C", "9S", "JD"), H("QD", "8C", "10S"), C("8H"), 0);
  // Leftovers of a move in the middle band, and a Continue still shown.
  f.DrawCard(210, 145, C("AS"));
  // The two leftovers lie at opposite ends of the band checked below, so clearing just one place
  // would not pass.
  f.DrawCard(405, 165, C("AC"));
  f.ShowButton3();
  // A count left from an earlier move. The human leads here and the computer lays nothing, so the
  // later 0 can come only from a reset.
  f.data.MyPlayed = 2;

  f.MakeMove();
  EXPECT_FALSE(f.Button3.Visible);
  EXPECT_EQ(NonGreenIn({210, 145, 476, 261}), 0);
  EXPECT_EQ(f.data.MyHandAtMove, H("7C", "9S", "JD"));
  EXPECT_EQ(f.data.HisHandAtMove, H("QD", "8C", "10S")) << "copied before the hands are arranged";
  EXPECT_EQ(f.data.MyPlayed, 0);
  for (std::size_t k = 1; k <= 3; ++k) {
    // Reads the hand from the data rather than from the dealt literal, because MakeMove may have
    // rearranged it.
    EXPECT_TRUE(drive.Shows(f.data.CardPos[k], f.data.HisHand[k])) << "his slot " << k;
    // Slots 7 to 9 are the computer's hand, which has to lie face down.
    EXPECT_TRUE(drive.Shows(f.data.CardPos[6 + k], f.data.BackCard)) << "my slot " << k;
  }
}

// The texts before and after belong to status panel 1; myMove decides between "mine" and "yours"
// when the text is replaced.
struct EndMoveRow {
  const char* label;
  const char* before;
  uint8_t myMove;
  const char* after;
};
// The two "BEATEN IT!" notices must survive. A prompt, a refusal, a single space and an empty
// string all have to be replaced, so a test for emptiness alone would not do.
const EndMoveRow kEndMoveRows[] = {
    {"the computer's notice stands", "BUT I HAVE BEATEN IT!", 0, "BUT I HAVE BEATEN IT!"},
    {"the human's notice stands", "BUT YOU HAVE BEATEN IT!", 1, "BUT YOU HAVE BEATEN IT!"},
    {"the prompt gives way", "Choose the card to play with", 1, "The trick is mine"},
    {"the refusal gives way", "Choose another card or cancel the lead", 0, "The trick is yours"},
    {"a blank gives way", " ", 0, "The trick is yours"},
    {"an empty text gives way", "", 1, "The trick is mine"},
};

// EndMove writes the result unless a notice stands.
class EndMoveWritesUnlessANoticeStands
    : public TurnFlow, public ::testing::WithParamInterface<EndMoveRow> {};

TEST_P(EndMoveWritesUnlessANoticeStands, Row) {
  const EndMoveRow& r = GetParam();
  // Continue starts hidden, so finding it visible and focused afterwards is EndMove's own doing.
  f.HideButton3();
  f.PaintBoxOnMouseUp = nullptr;
  f.SetStatus(1, r.before);
  f.data.MyMove = r.myMove;
  f.EndMove();
  EXPECT_EQ(f.Status(1), r.after);
  EXPECT_TRUE(f.Button3.Visible && f.Button3.Focused);
  EXPECT_EQ(f.Button3OnClick, &TMainForm::EndParty);
  EXPECT_EQ(f.PaintBoxOnMouseUp, nullptr);
}
INSTANTIATE_TEST_SUITE_P(TurnFlow, EndMoveWritesUnlessANoticeStands, ::testing::ValuesIn(kEndMoveRows),
                         ByLabel());

struct CountersRow {
  const char* label;
  uint16_t mine, his;
  const char *myText, *hisText;
};
// Covers zero on both sides, a split of 27 and 93, and the same total of 120 held by one side.
const CountersRow kCountersRows[] = {{"none yet", 0, 0, "I've got 0 points", "You've got 0 points"},
                                     {"both under way", 27, 93, "I've got 27 points", "You've got 93 points"},
                                     {"all to the computer", 120, 0, "I've got 120 points", "You've got 0 points"}};

class EndMoveCounters : public TurnFlow, public ::testing::WithParamInterface<CountersRow> {};

// No cards are laid out: the captions have to follow from the two point fields alone.
TEST_P(EndMoveCounters, Row) {
  const CountersRow& r = GetParam();
  f.data.MyPoints = r.mine;
  f.data.HisPoints = r.his;
  f.EndMove();
  EXPECT_EQ(f.MyPts.Caption, r.myText);
  EXPECT_EQ(f.HisPts.Caption, r.hisText);
}
INSTANTIATE_TEST_SUITE_P(TurnFlow, EndMoveCounters, ::testing::ValuesIn(kCountersRows), ByLabel());

TEST_F(TurnFlow, HiddenContinueAndUnboundTableDoNothing) {
  // A human lead begins with Continue hidden and still bound to the end of the
  // previous move.
  Deal(H("7C", "9S", "JD"), H("QD", "8C", "10S"), C("8H"), 0);
  f.Button3OnClick = &TMainForm::EndParty;
  f.MakeMove();
  ASSERT_EQ(f.Button3OnClick, &TMainForm::EndParty);
  {
    const TableSnapshot before(f);
    // The click handler is still bound, so this shows that a hidden button must not run it.
    f.Button3Click();
    EXPECT_EQ(Join(TableSnapshot(f).Differences(before)), "nothing");
  }

  // After the trick nothing is bound to the table.
  ReleaseOn(1);
  // One card laid and confirmed plays the trick to its end, which leaves the table unbound.
  f.Button3Click();
  ASSERT_EQ(f.PaintBoxOnMouseUp, nullptr);
  for (std::size_t k = 1; k <= 12; ++k) {
    // Taken anew for each slot, so a change is reported against the slot that caused it and not
    // against later ones.
    const TableSnapshot before(f);
    const Point m = TableDriver::Middle(f.data.CardPos[k]);
    f.PaintBoxMouseUp(m.X, m.Y);
    EXPECT_EQ(Join(TableSnapshot(f).Differences(before)), "nothing") << "slot " << k;
  }
}

TEST_F(TurnFlow, NewDealInTheMiddleOfAChoiceStartsCleanly) {
  Deal(H("7C", "9S", "JD"), H("QD", "8C", "10S"), C("8H"), 1);
  // Values other than zero, so the zeros expected after the new match prove a reset.
  f.data.MyWindows = 4;
  f.data.HisWindows = 2;
  f.data.DealNo = 3;
  f.MakeMove();
  ReleaseOn(1);
  ASSERT_TRUE(f.Button3.Visible);
  ASSERT_EQ(f.Button3OnClick, &TMainForm::EndChoosing);

  // Seeded right before the start because a hand of one suit would skip the draw that the later
  // checks expect.
  f.random.Seed(5);
  f.mnStartClick();
  ASSERT_FALSE(DealtOneSuit(1) || DealtOneSuit(2)) << "the seed has to give a plain deal";
  EXPECT_EQ(f.data.MyWindows, 0);
  EXPECT_EQ(f.data.HisWindows, 0);
  EXPECT_EQ(f.data.DealNo, 0);
  EXPECT_EQ(f.data.MyMove, 1) << "a new match keeps who led last";
  EXPECT_EQ(f.data.PackPos, 6);
  EXPECT_FALSE(f.Button3.Visible);
  EXPECT_EQ(f.Button3OnClick, nullptr);
  EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick) << "the first deal opens with the draw";
  EXPECT_EQ(NonGreenIn({210, 145, 476, 261}), 0) << "the laid card is gone";
  EXPECT_EQ(NonGreenIn({210, 290, 461, 386}), 0) << "no hand is shown before the draw";

  // Neither the old Continue nor the old card answer any more.
  const TableSnapshot before(f);
  f.Button3Click();
  // Table slot 4 is where the card lay that the human had chosen before the new match.
  ReleaseOn(4);
  EXPECT_EQ(Join(TableSnapshot(f).Differences(before)), "nothing");
}

TEST_F(TurnFlow, NewDealMakesTheWholePictureGreenWhateverTheBrush) {
  // White everywhere, and the brush left hollow by a card frame.
  Canvas& c = f.Table();
  // White pen and brush cover the whole table, so a pixel the new deal fails to paint shows up as
  // not green.
  c.BrushColor = Qt::white;
  c.BrushSolid = true;
  c.PenColor = Qt::white;
  c.Rectangle(0, 0, 522, 390);
  f.DrawCard(300, 200, C("AS"));
  // Makes sure the case is real: a hollow brush would draw a rectangle's outline and leave its
  // inside white.
  ASSERT_FALSE(c.BrushSolid);

  f.mnStartClick();
  // Strips that nothing of a deal, a draw or a first move paints.
  EXPECT_EQ(NonGreenIn({0, 0, 10, 390}), 0) << "left edge";
  // The middle band ends before column 476, so nothing is laid from 477 on.
  EXPECT_EQ(NonGreenIn({477, 0, 522, 390}), 0) << "right edge";
  // These rows lie between the end of the middle band at 261 and the top of the hand at 290.
  EXPECT_EQ(NonGreenIn({0, 262, 522, 290}), 0) << "between the table row and the hand";
  EXPECT_EQ(NonGreenIn({0, 387, 522, 390}), 0) << "below the hand";
}

TEST_F(TurnFlow, FirstDealOpensWithTheDrawExactlyWhenNoHandIsOfOneSuit) {
  int draws = 0, straight = 0;
  // Stops once each kind of deal has come up three times; the limit of 400 keeps the search
  // finite, and the counts checked at the end fail if it was too short.
  for (uint64_t seed = 1; seed <= 400 && (draws < 3 || straight < 3); ++seed) {
    const uint8_t myMove = seed % 2;
    f.data.MyMove = myMove;
    // Stale captions and hidden labels make the clearing and the showing visible as changes.
    f.MyPts.Caption = f.HisPts.Caption = "stale";
    f.MyPts.Visible = f.HisPts.Visible = false;
    f.random.Seed(seed);
    f.mnStartClick();
    const bool oneSuit = DealtOneSuit(1) || DealtOneSuit(2);
    if (!oneSuit) {
      ++draws;
      EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick) << seed;
      EXPECT_EQ(f.MyPts.Caption, "") << seed;
      EXPECT_EQ(f.HisPts.Caption, "") << seed;
      EXPECT_EQ(f.data.MyMove, myMove) << seed;
      EXPECT_EQ(f.data.PackPos, 6) << seed;
    } else {
      ++straight;
      EXPECT_NE(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick) << seed;
      EXPECT_TRUE(f.MyPts.Visible && f.HisPts.Visible) << seed;
      EXPECT_EQ(f.data.MoveWasMine, myMove) << seed << ": the move is led by whoever led last";
      EXPECT_NE(f.Status(0).find(" HAVE GOT "), std::string::npos) << seed;
    }
    EXPECT_EQ(f.play.ErrorLog.Entries, 0) << seed;
  }
  EXPECT_GE(draws, 3);
  EXPECT_GE(straight, 3);
}

TEST_F(TurnFlow, LaterDealsGoStraightToTheFirstMove) {
  f.random.Seed(5);
  // A deal number other than 0 is what skips the draw. InitThisDeal is called directly because
  // mnStartClick would set the number back to 0.
  f.data.DealNo = 1;
  f.data.MyMove = 0;
  f.MyPts.Visible = f.HisPts.Visible = false;
  f.InitThisDeal();
  ASSERT_FALSE(DealtOneSuit(1) || DealtOneSuit(2));
  EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::ChooseCard);
  EXPECT_EQ(f.Status(0), "Your turn");
  EXPECT_TRUE(f.MyPts.Visible && f.HisPts.Visible);
  EXPECT_EQ(f.MyPts.Caption, "");
  EXPECT_EQ(f.HisPts.Caption, "");
  // The trump card's corner is at (37, 45) and the pack hides its upper part, so the comparison
  // starts at row 81, which is row 36 of the card's picture.
  EXPECT_TRUE(ShowsPart({37, 45}, f.data.Pack[36], {38, 81, 107, 140})) << "the trump card";
  // The top back has its corner at (11, 3); one pixel well inside it, at (48, 35) of its picture,
  // stands for the rest.
  EXPECT_EQ(f.PaintBox.Picture.Image().pixel(11 + 48, 3 + 35), f.PackBack().pixel(48, 35))
      << "the top of the pack";
}

TEST_F(TurnFlow, AFailureWhileStartingAMatchEndsTheProgram) {
  std::vector<std::string> boxes;
  int closes = 0;
  f.MessageBox = [&](const std::string& text) { boxes.push_back(text); };
  f.OnClose = [&] { ++closes; };
  // The first random number asked for throws, so the failure arises inside the start of the match
  // and must be caught there: one message, one close.
  f.random.Script = [](uint32_t) -> uint32_t { throw std::runtime_error("no resources"); };
  f.mnStartClick();
  EXPECT_EQ(boxes, std::vector<std::string>{"System is out of resources!"});
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(f.Closed);
}

}  // namespace
}  // namespace vesk::test
