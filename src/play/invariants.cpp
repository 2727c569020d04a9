// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/invariants.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "rules/trace.h"

namespace vesk {

namespace {

// Tests the state of a card game against its rules and returns each broken rule as a line of text.
// CheckInvariants judges a single state: CurrentPhase works out where the play stands from the
// bound handlers, and that phase decides which groups of rules run. InvariantWatch::After compares
// the state with the snapshot taken by its previous call, so it has to see the events one by one
// and in order. Both collect failures through a Checker, so one broken rule does not stop the next
// from being tested. MyHand and MyPoints are the computer's, HisHand and HisPoints the human's.
const char* const Eggs = "We've got the eggs! Replaying...";

std::string Name(Card c) { return TraceCardName(c); }

// Index of a real card among the 36, for the where-is-it table.
int CardIndex(Card c) { return c.Suit * 9 + (c.Rank - 6); }

int CountReal(const Hand& h) {
  return static_cast<int>(std::count_if(h.begin(), h.end(), IsRealCard));
}

// Anything that is not a real card counts 0, so CardPoints is asked about real cards alone.
uint8_t Points(Card c) { return IsRealCard(c) ? CardPoints(c) : 0; }

// Has to match the status text letter for letter. Only 1, 2 and 3 get their own ending, so 21
// gives "21-th".
std::string Ordinal(unsigned n) {
  const char* end = n == 1 ? "-st" : n == 2 ? "-nd" : n == 3 ? "-rd" : "-th";
  return std::to_string(n) + end;
}

// Windows a side gets for its points of a deal.
unsigned WindowsFor(unsigned points, bool tookTrick) {
  // No points at all costs most: 3 windows without a trick, 2 if the side at least took a trick
  // worth nothing.
  if (points == 0) return tookTrick ? 2 : 3;
  // Windows count against the side that gets them. At 90-30 the side with 30 gets 2 and the side
  // with 90 falls through to 0.
  if (points >= 2 && points <= 30) return 2;
  if (points >= 31 && points <= 59) return 1;
  // Reached from 60 points up, so a 60-60 deal gives neither side a window.
  return 0;
}

// The cards that may lie in a hand: real ones, or the empty slot.
bool HandValue(Card c) { return IsRealCard(c) || c == EmptyCard; }

// Appends failures to a vector owned by the caller, which must outlive it. CHECK_RULE calls Fail
// on a variable named check, so a function using the macro needs a Checker of that name in scope.
class Checker {
 public:
  explicit Checker(std::vector<std::string>& out) : out_(out) {}
  void Fail(const char* rule, const std::string& found) {
    out_.push_back(std::string(rule) + ": " + found);
  }

 private:
  std::vector<std::string>& out_;
};

// The text of what was found is only built when the rule is broken: the
// checks run after every event of long self-play runs.
#define CHECK_RULE(holds, rule, found) \
  do {                                 \
    if (!(holds)) check.Fail(rule, found); \
  } while (0)

// Every real card in exactly one place; the rest have been collected.
void CheckCardPlaces(const TMainForm& f, Phase phase, Checker& check) {
  const Data& d = f.data;
  // Holds, for each card, the name of the place where it was first found. An entry still empty
  // after the scan means the card was found nowhere.
  std::array<std::string, 36> place{};
  auto put = [&](Card c, const std::string& where) {
    if (!IsRealCard(c)) {
      // Report and leave: CardIndex is meant for real cards, and another value could index outside
      // the table.
      CHECK_RULE(false, "every card is a real card where cards lie", where + " holds " + Name(c));
      return;
    }
    std::string& p = place[static_cast<std::size_t>(CardIndex(c))];
    // The message names both places. The first one is kept, so a third find is reported against it
    // too.
    CHECK_RULE(p.empty(), "every card in exactly one place",
               Name(c) + " is in " + p + " and in " + where);
    if (p.empty()) p = where;
  };

  // PackPos is the last position already drawn, so the pack still holds what lies after it. At
  // PackPos 6 that is positions 7 to 36, or 30 cards; from 36 on the loop does not run.
  for (std::size_t i = d.PackPos + 1u; i <= 36; ++i) put(d.Pack[i], "Pack[" + std::to_string(i) + "]");
  for (std::size_t k = 1; k <= 3; ++k) {
    CHECK_RULE(HandValue(d.MyHand[k]), "a hand slot holds a card or is empty",
               "MyHand[" + std::to_string(k) + "] = " + Name(d.MyHand[k]));
    CHECK_RULE(HandValue(d.HisHand[k]), "a hand slot holds a card or is empty",
               "HisHand[" + std::to_string(k) + "] = " + Name(d.HisHand[k]));
    // Empty slots are normal and skipped. A value that is neither a card nor the empty slot was
    // reported just above, so it is not passed to put to be reported twice.
    if (IsRealCard(d.MyHand[k])) put(d.MyHand[k], "MyHand[" + std::to_string(k) + "]");
    if (IsRealCard(d.HisHand[k])) put(d.HisHand[k], "HisHand[" + std::to_string(k) + "]");
  }
  // Only while the human chooses does a move leave cards on the table between
  // events: the computer's lead and the human's laid cards. Every other move
  // is collected within the event that finished it.
  if (phase == Phase::Choosing) {
    // The cap keeps a wrong MyPlayed from reading past slot 3.
    for (std::size_t k = 1; k <= std::min<std::size_t>(d.MyPlayed, 3); ++k)
      put(d.MyTable[k], "MyTable[" + std::to_string(k) + "]");
    // Goes by the slots and not by HisChosen, so a card in an unexpected slot is still found.
    // CheckChoice compares the count with HisChosen.
    for (std::size_t k = 1; k <= 3; ++k)
      if (d.HisTable[k] != EmptyCard) put(d.HisTable[k], "HisTable[" + std::to_string(k) + "]");
  }

  int collected = 0;
  unsigned collectedPoints = 0;
  for (int s = 0; s < 4; ++s)
    for (int r = 6; r <= 14; ++r) {
      const Card c{static_cast<uint8_t>(s), static_cast<uint8_t>(r)};
      // There is no list of collected cards to read, so a card found nowhere is taken as
      // collected. A card lost by mistake looks the same at this point; the two rules below are
      // there to expose it.
      if (place[static_cast<std::size_t>(CardIndex(c))].empty()) {
        ++collected;
        collectedPoints += Points(c);
      }
    }
  // PackPos is 6 after the deal, with nothing collected. A trick of one card each collects two and
  // moves PackPos to 8; at 42 all 36 are collected.
  CHECK_RULE(collected == d.PackPos - 6, "every collected card was paired with one drawn from the pack",
             std::to_string(collected) + " cards collected at PackPos " + std::to_string(d.PackPos));
  // The count alone would not notice the wrong card missing, so the points of the missing cards
  // must also add up to what the sides were credited with.
  CHECK_RULE(collectedPoints == static_cast<unsigned>(d.MyPoints + d.HisPoints),
             "the points of collected cards equal MyPoints + HisPoints",
             "collected " + std::to_string(collectedPoints) + ", MyPoints " +
                 std::to_string(d.MyPoints) + " + HisPoints " + std::to_string(d.HisPoints));
}

void CheckPack(const Data& d, Checker& check) {
  // It moves in steps of 2 because both sides draw together. It can end six past the last card,
  // since it keeps counting refills after the pack has run out.
  CHECK_RULE(d.PackPos % 2 == 0 && d.PackPos >= 6 && d.PackPos <= 42,
             "PackPos is 6 after the deal and grows by 2 up to 42", std::to_string(d.PackPos));
  for (std::size_t i = 37; i <= 42; ++i)
    CHECK_RULE(d.Pack[i] == EmptyCard, "pack positions past the last card hold the empty slot",
               "Pack[" + std::to_string(i) + "] = " + Name(d.Pack[i]));
  // Stops at 36 because positions 37 to 42 were covered by the loop above.
  for (std::size_t i = 7; i <= std::min<std::size_t>(d.PackPos, 36); ++i)
    CHECK_RULE(d.Pack[i] == EmptyCard, "a card drawn from the pack leaves the empty slot",
               "Pack[" + std::to_string(i) + "] = " + Name(d.Pack[i]));
  CHECK_RULE(d.Trump <= 3, "the trump is a suit", std::to_string(d.Trump));
  // The turned-up trump is the last card of the pack. Once PackPos reaches 36 it has been drawn
  // and its position is empty, so only Trump itself can still be checked.
  if (d.PackPos < 36) {
    const Card t = d.Pack[36];
    CHECK_RULE(IsRealCard(t) && t.Suit == d.Trump, "the trump card sets the trump suit",
               "Pack[36] = " + Name(t) + ", Trump " + std::to_string(d.Trump));
    CHECK_RULE(t.Rank != Ace, "the turned-up trump card is never an ace", Name(t));
  }
}

// Works out from PackPos how many cards a side should hold and compares that with the real cards
// counted. The expected number is 3 up to PackPos 36, then 2 at 38, 1 at 40 and 0 at 42.
void CheckHands(const TMainForm& f, Phase phase, Checker& check) {
  const Data& d = f.data;
  // Both hands hold three cards while the pack lasts, then one fewer per pair.
  const int full = std::min(3, (42 - static_cast<int>(d.PackPos)) / 2);
  const int mine = CountReal(d.MyHand), his = CountReal(d.HisHand);
  // While the human chooses, cards already laid have left the hand but have not been replaced, so
  // they are added back. In the other phases the counts must match without the table, and MyPlayed
  // must stay out of the sum: during the draw it holds a card's draw value.
  if (phase == Phase::Choosing) {
    CHECK_RULE(mine + d.MyPlayed == full && his + d.HisChosen == full,
               "each side holds its cards in hand or on the table of the move",
               "MyHand " + std::to_string(mine) + " + MyPlayed " + std::to_string(d.MyPlayed) +
                   ", HisHand " + std::to_string(his) + " + HisChosen " +
                   std::to_string(d.HisChosen) + ", expected " + std::to_string(full));
  } else {
    CHECK_RULE(mine == full && his == full, "both hands are refilled after every trick",
               "MyHand " + std::to_string(mine) + ", HisHand " + std::to_string(his) +
                   " cards at PackPos " + std::to_string(d.PackPos) + ", expected " +
                   std::to_string(full));
  }
}

// Rules for the time the human is laying cards. MoveWasMine splits them into answering the
// computer's lead and leading himself, and LeadCount says how many cards are wanted.
// CheckCardPlaces has already looked at whether the laid cards are real.
void CheckChoice(const TMainForm& f, Checker& check) {
  const Data& d = f.data;
  int laid = 0;
  // Counted afresh from the slots, so that HisChosen is tested against the table and not against
  // itself.
  for (std::size_t k = 1; k <= 3; ++k) laid += IsRealCard(d.HisTable[k]) ? 1 : 0;
  CHECK_RULE(laid == d.HisChosen, "HisChosen counts the human's cards on the table",
             "HisChosen " + std::to_string(d.HisChosen) + ", cards laid " + std::to_string(laid));
  CHECK_RULE(d.HisTable[3] == EmptyCard, "a human move fills only table slots 1 and 2",
             "HisTable[3] = " + Name(d.HisTable[3]));
  if (d.MoveWasMine) {
    CHECK_RULE(d.MyMove == 1, "the human answers only the computer's lead", "MyMove 0");
    CHECK_RULE((d.LeadCount == 1 || d.LeadCount == 2) && d.MyPlayed == d.LeadCount,
               "the computer leads one or two cards and the human answers as many",
               "LeadCount " + std::to_string(d.LeadCount) + ", MyPlayed " +
                   std::to_string(d.MyPlayed));
    CHECK_RULE(d.HisChosen <= d.LeadCount, "no more cards are laid than were led",
               std::to_string(d.HisChosen) + " laid to a lead of " + std::to_string(d.LeadCount));
    // Suits are compared only between real cards; anything else in these slots has been reported
    // by CheckCardPlaces.
    if (d.MyPlayed == 2 && IsRealCard(d.MyTable[1]) && IsRealCard(d.MyTable[2]))
      CHECK_RULE(d.MyTable[1].Suit == d.MyTable[2].Suit, "a lead of two is of one suit",
                 Name(d.MyTable[1]) + " " + Name(d.MyTable[2]));
  } else {
    CHECK_RULE(d.MyMove == 0 && d.MyPlayed == 0, "the computer plays nothing before the human leads",
               "MyMove " + std::to_string(d.MyMove) + ", MyPlayed " + std::to_string(d.MyPlayed));
    // When the human leads, LeadCount 3 is not a number of cards: it means that one or two may be
    // laid. 1 means exactly one.
    CHECK_RULE(d.LeadCount == 1 || d.LeadCount == 3, "the human leads one card, or one or two",
               "LeadCount " + std::to_string(d.LeadCount));
    CHECK_RULE(d.HisChosen <= (d.LeadCount == 3 ? 2 : 1), "the human leads no more cards than allowed",
               std::to_string(d.HisChosen) + " laid with LeadCount " + std::to_string(d.LeadCount));
    // Slots 1 and 2 are the pair, as slot 3 was required to be empty above.
    if (laid == 2)
      CHECK_RULE(d.HisTable[1].Suit == d.HisTable[2].Suit, "a lead of two is of one suit",
                 Name(d.HisTable[1]) + " " + Name(d.HisTable[2]));
  }
  // An exact match, or at least one card when LeadCount is 3. With LeadCount 2 and one card laid
  // this is false, and since HisChosen is not 0 either, neither rule about the button applies.
  const bool enough = d.HisChosen == d.LeadCount || (d.LeadCount == 3 && d.HisChosen >= 1);
  if (d.HisChosen == 0)
    CHECK_RULE(!f.Button3.Visible, "Continue is hidden while no card is laid", "it is shown");
  else if (enough)
    CHECK_RULE(f.Button3.Visible, "Continue is shown once enough cards are laid",
               "it is hidden with " + std::to_string(d.HisChosen) + " laid");
  // CurrentPhase recognises this phase by the mouse handler alone, so the handler behind the
  // button has to be checked separately.
  if (f.Button3.Visible)
    CHECK_RULE(f.Button3OnClick == &TMainForm::EndChoosing, "Continue confirms the choice",
               "Continue is bound elsewhere");
}

// Covers both the scored deal and the verdict, because the verdict still leaves the last deal's
// points and PackPos in place. The two phases differ in the texts they must show.
void CheckScored(const TMainForm& f, Phase phase, Checker& check) {
  const Data& d = f.data;
  CHECK_RULE(d.MyPoints + d.HisPoints == 120, "a played-out deal holds 120 points",
             std::to_string(d.MyPoints) + " + " + std::to_string(d.HisPoints));
  CHECK_RULE(d.PackPos == 42, "a deal ends when every pair has been taken",
             "PackPos " + std::to_string(d.PackPos));
  if (phase == Phase::DealScored) {
    CHECK_RULE(d.DealNo >= 1, "DealNo counts the deals finished", std::to_string(d.DealNo));
    const std::string s0 = Ordinal(d.DealNo) + " play is finished";
    CHECK_RULE(f.Status(0) == s0, "the deal end names the deal", "\"" + f.Status(0) + "\"");
    // The total was required to be 120 above, so 60 on one side means 60-60.
    const std::string s1 = d.MyPoints == 60 ? Eggs : " ";
    CHECK_RULE(f.Status(1) == s1, "a 60-60 deal is announced as replayed, others blank panel 1",
               "\"" + f.Status(1) + "\" at " + std::to_string(d.MyPoints) + " points");
  } else {
    // More than five windows loses the match, so the verdict names the side whose count went over.
    const bool iLost = d.MyWindows > 5;
    CHECK_RULE(iLost || d.HisWindows > 5, "a match ends when a side has more than five windows",
               std::to_string(d.MyWindows) + " / " + std::to_string(d.HisWindows));
    CHECK_RULE(f.Status(0) == (iLost ? "I HAVE LOST" : "YOU HAVE LOST"), "the verdict names the loser",
               "\"" + f.Status(0) + "\"");
    const bool extra = d.MyWindows > 6 || d.HisWindows > 6;
    CHECK_RULE(f.Status(1) == (extra ? "WITH ADDITIONAL WINDOWS!" : " "),
               "seven or more windows are announced as additional", "\"" + f.Status(1) + "\"");
    CHECK_RULE(!f.MyPts.Visible && !f.HisPts.Visible, "the verdict hides the point counters",
               "a counter is visible");
  }
}

// After a trick the texts on screen must agree with the stored points and with MyMove, which by
// now names the side that took the trick.
void CheckTrickShown(const TMainForm& f, Checker& check) {
  const Data& d = f.data;
  CHECK_RULE(f.MyPts.Caption == "I've got " + std::to_string(d.MyPoints) + " points" &&
                 f.HisPts.Caption == "You've got " + std::to_string(d.HisPoints) + " points",
             "the counters show the points after every move",
             "\"" + f.MyPts.Caption + "\", \"" + f.HisPts.Caption + "\"");
  const std::string s1 = f.Status(1);
  // These two texts replace the usual line about the taker. Either is accepted whatever MyMove
  // says.
  const bool beaten = s1 == "BUT I HAVE BEATEN IT!" || s1 == "BUT YOU HAVE BEATEN IT!";
  CHECK_RULE(beaten || s1 == (d.MyMove ? "The trick is mine" : "The trick is yours"),
             "panel 1 names the taker of the trick", "\"" + s1 + "\" with MyMove " +
                                                         std::to_string(d.MyMove));
}

void CheckDraw(const TMainForm& f, Phase phase, Checker& check) {
  const Data& d = f.data;
  // The draw comes after the hands are dealt and before the first trick, hence PackPos 6 and no
  // finished deal.
  CHECK_RULE(d.DealNo == 0 && d.PackPos == 6, "the draw opens only the first deal of a match",
             "DealNo " + std::to_string(d.DealNo) + ", PackPos " + std::to_string(d.PackPos));
  auto oneSuit = [](const Hand& h) {
    // Testing the first card is enough here, because CheckHands already requires three real cards
    // in each hand at PackPos 6.
    return IsRealCard(h[1]) && h[1].Suit == h[2].Suit && h[2].Suit == h[3].Suit;
  };
  CHECK_RULE(!oneSuit(d.MyHand) && !oneSuit(d.HisHand),
             "the draw is skipped when a hand holds three cards of one suit", "a hand does");
  if (phase == Phase::DrawShown) {
    CHECK_RULE(f.Label1.Visible, "both drawn cards are shown under their label", "Label1 hidden");
    // MyPlayed is borrowed during the draw for the value of a card. In the choosing phase it
    // counts the computer's cards on the table.
    CHECK_RULE(d.MyPlayed >= 1 && d.MyPlayed <= 10 && d.MyPlayed != 5,
               "MyPlayed holds the draw value of the human's card", std::to_string(d.MyPlayed));
  }
}

}  // namespace

// The order of the tests matters. The mouse handler comes first because Continue can be visible
// while cards are being chosen; the button's handler decides next; the game data is consulted only
// when neither is active.
Phase CurrentPhase(const TMainForm& f) {
  if (f.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick) return Phase::DrawPick;
  if (f.PaintBoxOnMouseUp == &TMainForm::ChooseCard) return Phase::Choosing;
  if (f.PaintBoxOnMouseUp != nullptr) return Phase::Stalled;
  if (f.Button3.Visible) {
    if (f.Button3OnClick == &TMainForm::WhoFirstPress) return Phase::DrawShown;
    if (f.Button3OnClick == &TMainForm::EndParty) return Phase::TrickShown;
    if (f.Button3OnClick == &TMainForm::EndGame) return Phase::DealScored;
    // A visible Continue bound to anything else counts as stalled, including EndChoosing once the
    // mouse handler is gone.
    return Phase::Stalled;
  }
  // A deal sets PackPos to at least 6, so 0 means that none has been made.
  if (f.data.PackPos == 0) return Phase::BeforeFirstMatch;
  if (f.data.MyWindows > 5 || f.data.HisWindows > 5) return Phase::MatchOver;
  return Phase::Stalled;
}

const char* PhaseName(Phase p) {
  switch (p) {
    case Phase::BeforeFirstMatch: return "before the first match";
    case Phase::DrawPick: return "draw: pick a card";
    case Phase::DrawShown: return "draw: result shown";
    case Phase::Choosing: return "human chooses cards";
    case Phase::TrickShown: return "trick shown";
    case Phase::DealScored: return "deal scored";
    case Phase::MatchOver: return "match over";
    case Phase::Stalled: return "stalled";
  }
  // Reached only by a value outside the enumerators, since the switch handles each of them.
  return "?";
}

std::vector<std::string> CheckInvariants(const TMainForm& f) {
  std::vector<std::string> out;
  Checker check(out);
  const Data& d = f.data;

  CHECK_RULE(f.play.ErrorLog.Entries == 0, "no impossible card is ever collected",
             std::to_string(f.play.ErrorLog.Entries) + " error-log entries");
  CHECK_RULE(f.Messages.empty(), "play shows no message box",
             f.Messages.empty() ? "" : "\"" + f.Messages.front() + "\"");
  CHECK_RULE(!f.Closed, "play never closes the window", "it was closed");
  CHECK_RULE(f.Status(1) != "", "status panel 1 is never empty", "it is \"\"");
  CHECK_RULE(d.MyMove <= 1 && d.MyTookTrick <= 1 && d.HisTookTrick <= 1,
             "flags are 0 or 1", "MyMove " + std::to_string(d.MyMove));
  // A side can enter a deal with at most 5 windows, as more would have ended the match, and one
  // deal adds at most 3.
  CHECK_RULE(d.MyWindows <= 8 && d.HisWindows <= 8, "windows stay within 5 + 3",
             std::to_string(d.MyWindows) + " / " + std::to_string(d.HisWindows));
  // A deal's points add up to 120, so at most one side is below 60 and gains windows. The two
  // sides therefore cannot pass five in the same deal.
  CHECK_RULE(!(d.MyWindows > 5 && d.HisWindows > 5), "only one side can lose a match",
             std::to_string(d.MyWindows) + " / " + std::to_string(d.HisWindows));

  const Phase phase = CurrentPhase(f);
  CHECK_RULE(phase != Phase::Stalled, "play always has a way forward",
             "no handler moves it on (Continue " + std::string(f.Button3.Visible ? "shown" : "hidden") + ")");
  // Nothing is dealt yet, so PackPos 0 and the unfilled pack would break the rules below. A
  // stalled state does go on, to show what else is wrong with it.
  if (phase == Phase::BeforeFirstMatch) return out;

  CheckPack(d, check);
  CheckCardPlaces(f, phase, check);
  CheckHands(f, phase, check);
  // Runs the rules that belong to one phase. Stalled has none and ends in the default.
  switch (phase) {
    case Phase::DrawPick:
    case Phase::DrawShown: CheckDraw(f, phase, check); break;
    case Phase::Choosing: CheckChoice(f, check); break;
    case Phase::TrickShown: CheckTrickShown(f, check); break;
    case Phase::DealScored:
    case Phase::MatchOver: CheckScored(f, phase, check); break;
    default: break;
  }
  return out;
}

// Compares the state with the one seen at the previous call. Skipping an event would make two
// changes look like one, for instance a deal scored and the next already dealt.
std::vector<std::string> InvariantWatch::After(const TMainForm& f, Event event) {
  std::vector<std::string> out;
  Checker check(out);
  const Data& d = f.data;
  const Phase phase = CurrentPhase(f);
  // Filled by position, so the values must follow the order of the members of Seen. Swapping two
  // of the same type would still compile.
  const Seen now{phase,        d.PackPos, d.MyPoints,    d.HisPoints,    d.MyWindows,
                 d.HisWindows, d.DealNo,  d.MyTookTrick, d.HisTookTrick};
  // The first call has no earlier state and is compared with a blank one: zeros, before the first
  // match.
  const Seen was = seen_ ? last_ : Seen{};
  seen_ = true;
  // Stored before any rule runs, so that the early return for a new match also leaves a fresh
  // snapshot for the next call.
  last_ = now;

  // Windows, points and PackPos all start over with a new match, so the comparisons below would
  // fail for good reason and are skipped.
  if (event == Event::NewDeal) {
    CHECK_RULE(d.MyWindows == 0 && d.HisWindows == 0 && d.DealNo == 0,
               "a new match starts with no windows and no deals",
               std::to_string(d.MyWindows) + "/" + std::to_string(d.HisWindows) + " windows, DealNo " +
                   std::to_string(d.DealNo));
    return out;
  }
  // Continue after a scored deal deals again, unless the match is over.
  const bool nextDeal = event == Event::Continue && was.phase == Phase::DealScored &&
                        phase != Phase::MatchOver;
  if (event == Event::Continue && was.phase == Phase::DealScored) {
    // Uses the old snapshot, because the windows were added when the deal was scored, one event
    // before this press of Continue.
    const bool over = was.myWindows > 5 || was.hisWindows > 5;
    CHECK_RULE(over == (phase == Phase::MatchOver),
               "the match goes on exactly while no side has more than five windows",
               std::string("went to ") + PhaseName(phase) + " at " + std::to_string(was.myWindows) +
                   "/" + std::to_string(was.hisWindows));
  }
  // A new deal resets the pack, the points and the trick marks, so the rules that they never go
  // back hold only in the other branch.
  if (nextDeal) {
    CHECK_RULE(phase != Phase::DrawPick, "only the first deal of a match opens with the draw",
               "a later deal did");
  } else {
    CHECK_RULE(d.PackPos >= was.packPos, "cards only leave the pack within a deal",
               std::to_string(was.packPos) + " became " + std::to_string(d.PackPos));
    CHECK_RULE(d.MyPoints >= was.myPoints && d.HisPoints >= was.hisPoints,
               "points taken in a deal are never lost",
               std::to_string(was.myPoints) + "/" + std::to_string(was.hisPoints) + " became " +
                   std::to_string(d.MyPoints) + "/" + std::to_string(d.HisPoints));
    // The marks are 0 or 1, so "not smaller" means that a mark once set stays set.
    CHECK_RULE(d.MyTookTrick >= was.myTookTrick && d.HisTookTrick >= was.hisTookTrick,
               "a side that took a trick keeps that mark for the deal", "a mark was cleared");
  }
  // Only the step into this phase adds windows; a further event that leaves the deal scored must
  // not be expected to add them again. From 3/1 at 90/30 points the result must be 3/3.
  if (phase == Phase::DealScored && was.phase != Phase::DealScored) {
    const unsigned myAdd = WindowsFor(d.MyPoints, d.MyTookTrick);
    const unsigned hisAdd = WindowsFor(d.HisPoints, d.HisTookTrick);
    CHECK_RULE(d.MyWindows == was.myWindows + myAdd && d.HisWindows == was.hisWindows + hisAdd,
               "a deal adds windows by the points of each side",
               std::to_string(was.myWindows) + "/" + std::to_string(was.hisWindows) + " became " +
                   std::to_string(d.MyWindows) + "/" + std::to_string(d.HisWindows) + " at " +
                   std::to_string(d.MyPoints) + "/" + std::to_string(d.HisPoints) + " points");
    // The sum is an int, so the cast wraps it as the one-byte counter does, from 255 to 0.
    CHECK_RULE(d.DealNo == static_cast<uint8_t>(was.dealNo + 1), "DealNo counts every deal scored",
               std::to_string(was.dealNo) + " became " + std::to_string(d.DealNo));
  } else {
    CHECK_RULE(d.MyWindows == was.myWindows && d.HisWindows == was.hisWindows,
               "windows change only when a deal is scored",
               std::to_string(was.myWindows) + "/" + std::to_string(was.hisWindows) + " became " +
                   std::to_string(d.MyWindows) + "/" + std::to_string(d.HisWindows));
    CHECK_RULE(d.DealNo == was.dealNo, "DealNo changes only when a deal is scored",
               std::to_string(was.dealNo) + " became " + std::to_string(d.DealNo));
  }
  return out;
}

std::string DescribeState(const TMainForm& f) {
  const Data& d = f.data;
  std::ostringstream s;
  auto cards = [&](const char* name, const Hand& h) {
    s << "  " << name << ":";
    for (const Card& c : h) s << " " << Name(c);
    s << "\n";
  };
  s << "  phase: " << PhaseName(CurrentPhase(f)) << "\n";
  s << "  Pack[1..42]:";
  // The bar stands before the next card to be drawn: between positions 6 and 7 after the deal, and
  // nowhere at PackPos 42.
  for (std::size_t i = 1; i <= 42; ++i) s << (i == d.PackPos + 1u ? " |" : " ") << Name(d.Pack[i]);
  // One-byte fields are cast to int because a stream would print them as characters.
  s << "\n  PackPos " << d.PackPos << ", Trump " << int(d.Trump) << ", MyMove " << int(d.MyMove)
    << ", MoveWasMine " << int(d.MoveWasMine) << ", LeadCount " << int(d.LeadCount)
    << ", HisChosen " << int(d.HisChosen) << ", MyPlayed " << int(d.MyPlayed) << ", LeadSuit "
    << int(d.LeadSuit) << "\n";
  cards("MyHand", d.MyHand);
  cards("HisHand", d.HisHand);
  cards("MyTable", d.MyTable);
  cards("HisTable", d.HisTable);
  cards("MyHandAtMove", d.MyHandAtMove);
  cards("HisHandAtMove", d.HisHandAtMove);
  cards("MyHandAfterTrick", d.MyHandAfterTrick);
  cards("HisHandAfterTrick", d.HisHandAfterTrick);
  s << "  MyPoints " << d.MyPoints << ", HisPoints " << d.HisPoints << ", MyTookTrick "
    << int(d.MyTookTrick) << ", HisTookTrick " << int(d.HisTookTrick) << ", MyWindows "
    << d.MyWindows << ", HisWindows " << d.HisWindows << ", DealNo " << int(d.DealNo) << "\n";
  s << "  status: \"" << f.Status(0) << "\" | \"" << f.Status(1) << "\"; counters \""
    << f.MyPts.Caption << "\" \"" << f.HisPts.Caption << "\"; Continue "
    << (f.Button3.Visible ? "shown" : "hidden") << "; error-log entries " << f.play.ErrorLog.Entries
    << "; messages " << f.Messages.size() << (f.Closed ? "; closed" : "") << "\n";
  return s.str();
}

}  // namespace vesk
