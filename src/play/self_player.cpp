// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/self_player.h"

#include <algorithm>

#include "rules/hand.h"
#include "rules/trace.h"

namespace vesk {

namespace {

const char* const Refusal = "Choose another card or cancel the lead";
const char* const Prompt = "Choose the card to play with";

// The value of a drawn card, the lower one leading: written out again here so
// the player checks the game against its own reading of the rule.
int DrawValue(uint8_t rank) {
  switch (rank) {
    case Ace: return 1;
    case Jack: return 2;
    case Queen: return 3;
    case King: return 4;
    case Ten: return 10;
    default: return rank;
  }
}

// The pack position a release at column X of the fan picks.
int FanPick(int32_t X, int32_t Y) {
  if (Hits(FanStrips, X, Y)) {
    const int q = (X - 25) / 12, r = (X - 25) % 12;
    const int v = r < 6 ? q : r > 6 ? q + 1 : (q % 2 == 0 ? q : q + 1);
    return 36 - v;
  }
  if (Hits(FanLastBack, X, Y)) return 7;
  return 0;
}

}  // namespace

SelfPlayer::SelfPlayer(TMainForm& form, uint64_t seed) : f_(form), d_(form.data), rnd_(seed) {}

SelfPlayer::Snapshot SelfPlayer::Take() const {
  return {d_.MyHand,   d_.HisHand,  d_.MyTable,   d_.HisTable,       d_.HisChosen,
          d_.MyPlayed, d_.PackPos,  d_.MyPoints,  d_.HisPoints,      CurrentPhase(f_),
          f_.Status(0), f_.Status(1), f_.Button3.Visible};
}

void SelfPlayer::Expect(bool holds, const std::string& what) {
  if (!holds) Problems.push_back(what);
}

void SelfPlayer::Release(int32_t x, int32_t y) { f_.PaintBoxMouseUp(x, y); }
void SelfPlayer::Press() { f_.Button3Click(); }

void SelfPlayer::PointIn(Point p, int32_t& x, int32_t& y) {
  // The hit area is one column and one row wider than the picture: try its edges too.
  x = p.X + static_cast<int32_t>(rnd_(4) == 0 ? (rnd_(2) ? CardWidth : 0) : rnd_(CardWidth + 1));
  y = p.Y + static_cast<int32_t>(rnd_(4) == 0 ? (rnd_(2) ? CardHeight : 0) : rnd_(CardHeight + 1));
}

void SelfPlayer::PointNowhere(int32_t& x, int32_t& y) {
  for (;;) {
    // Anywhere on the picture and a little past it, also just beside a card.
    if (rnd_(3) == 0) {
      const Point p = d_.CardPos[1 + rnd_(6)];
      if (rnd_(2)) {
        x = p.X + (rnd_(2) ? 72 : -1);
        y = p.Y + static_cast<int32_t>(rnd_(97));
      } else {
        x = p.X + static_cast<int32_t>(rnd_(72));
        y = p.Y + (rnd_(2) ? 97 : -1);
      }
    } else {
      x = static_cast<int32_t>(rnd_(532)) - 5;
      y = static_cast<int32_t>(rnd_(400)) - 5;
    }
    bool onCard = false;
    for (std::size_t k = 1; k <= 6; ++k) {
      const Point p = d_.CardPos[k];
      onCard = onCard || Hits(CardAt(p), x, y);
    }
    if (!onCard) return;
  }
}

bool SelfPlayer::Step(Event& made) {
  const Phase phase = CurrentPhase(f_);
  if (phase != Phase::Choosing) planned_ = false;
  switch (phase) {
    case Phase::DrawPick:
      made = Event::Release;
      PickFromFan();
      return true;
    case Phase::Choosing:
      Choose(made);
      return true;
    case Phase::DrawShown:
    case Phase::TrickShown:
    case Phase::DealScored:
      if (rnd_(12) == 0) {
        // Nothing is bound to the table now: a release must change nothing.
        made = Event::Release;
        const Snapshot before = Take();
        Release(static_cast<int32_t>(rnd_(522)), static_cast<int32_t>(rnd_(390)));
        Expect(Take() == before, "a release with no handler bound changed the state");
      } else {
        made = Event::Continue;
        Press();
      }
      return true;
    default:
      return false;
  }
}

void SelfPlayer::PickFromFan() {
  int32_t X, Y;
  const uint32_t kind = rnd_(10);
  if (kind == 0) {
    // Just outside the fan, or far from it: the draw must wait.
    static const int32_t xs[] = {24, 458, 200, 200, 0, 521};
    static const int32_t ys[] = {50, 50, 9, 82, 300, 389};
    const uint32_t i = rnd_(6);
    X = xs[i], Y = ys[i];
    const Snapshot before = Take();
    Release(X, Y);
    Expect(Take() == before && CurrentPhase(f_) == Phase::DrawPick,
           "a release beside the fan at (" + std::to_string(X) + ", " + std::to_string(Y) +
               ") picked a card");
    return;
  }
  // Every column of the fan, with its edges and the ends of the rounding ranges more often.
  static const int32_t edges[] = {25, 31, 32, 42, 43, 55, 56, 331, 343, 344, 354, 355, 361, 362, 456, 457};
  X = kind <= 2 ? edges[rnd_(std::size(edges))] : 25 + static_cast<int32_t>(rnd_(433));
  Y = rnd_(5) == 0 ? (rnd_(2) ? 10 : 81) : 10 + static_cast<int32_t>(rnd_(72));
  const int pick = FanPick(X, Y);
  const uint8_t rank = d_.Pack[static_cast<std::size_t>(pick)].Rank;
  Release(X, Y);
  Expect(CurrentPhase(f_) == Phase::DrawShown && d_.MyPlayed == DrawValue(rank),
         "a release at (" + std::to_string(X) + ", " + std::to_string(Y) + ") did not draw Pack[" +
             std::to_string(pick) + "] (draw value " + std::to_string(d_.MyPlayed) + ")");
}

bool SelfPlayer::Laid(Card c) const {
  return c == d_.HisTable[1] || c == d_.HisTable[2];
}

bool SelfPlayer::Wanted(Card c) const {
  return std::find(target_.begin(), target_.end(), c) != target_.end();
}

// The limits of laying one more card, as the human meets them.
bool SelfPlayer::Refused(Card c) const {
  const int laid = d_.HisChosen;
  if (d_.MyMove) return laid >= d_.LeadCount;  // answering: exactly as many as led
  if (d_.LeadCount == 1) return laid >= 1;
  if (laid >= 2) return true;
  if (laid == 1) {
    const Card on = IsRealCard(d_.HisTable[1]) ? d_.HisTable[1] : d_.HisTable[2];
    return c.Suit != on.Suit;  // a lead of two is of one suit
  }
  return false;
}

void SelfPlayer::Plan() {
  planned_ = true;
  target_.clear();
  std::vector<Card> hand;
  for (const Card& c : d_.HisHand)
    if (IsRealCard(c)) hand.push_back(c);
  if (d_.MyMove) {
    // Answering: as many cards as led; half the time try to beat each led card.
    std::vector<Card> left = hand;
    for (std::size_t i = 1; i <= d_.LeadCount && !left.empty(); ++i) {
      std::size_t pick = rnd_(static_cast<uint32_t>(left.size()));
      if (rnd_(2)) {
        for (std::size_t j = 0; j < left.size(); ++j)
          if (Beats(left[j], d_.MyTable[i], d_.Trump)) {
            pick = j;
            break;
          }
      }
      target_.push_back(left[pick]);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return;
  }
  // Leading: a pair of one suit when the hand has one and the coin says so.
  if (d_.LeadCount == 3 && rnd_(5) < 3) {
    std::vector<std::pair<Card, Card>> pairs;
    for (std::size_t i = 0; i < hand.size(); ++i)
      for (std::size_t j = i + 1; j < hand.size(); ++j)
        if (hand[i].Suit == hand[j].Suit) pairs.emplace_back(hand[i], hand[j]);
    if (!pairs.empty()) {
      const auto& p = pairs[rnd_(static_cast<uint32_t>(pairs.size()))];
      target_ = {p.first, p.second};
      return;
    }
  }
  if (!hand.empty()) target_.push_back(hand[rnd_(static_cast<uint32_t>(hand.size()))]);
}

void SelfPlayer::LayCard(std::size_t slot) {
  const Card c = d_.HisHand[slot];
  const bool refused = Refused(c);
  const Snapshot before = Take();
  const std::size_t to = IsRealCard(d_.HisTable[1]) ? 2 : 1;
  int32_t x, y;
  PointIn(d_.CardPos[slot], x, y);
  Release(x, y);
  if (refused) {
    Snapshot expect = before;
    expect.status1 = Refusal;
    Snapshot now = Take();
    now.button = expect.button;  // a refusal may leave Continue as the count made it
    Expect(now == expect, "the refused card " + TraceCardName(c) + " changed the state");
  } else {
    Expect(d_.HisTable[to] == c && d_.HisHand[slot] == EmptyCard &&
               d_.HisChosen == before.hisChosen + 1,
           "laying " + TraceCardName(c) + " from hand slot " + std::to_string(slot) +
               " did not put it in table slot " + std::to_string(to));
  }
}

void SelfPlayer::TakeBack(std::size_t slot) {
  const Card c = d_.HisTable[slot];
  const uint8_t back = FirstEmptySlot(d_.HisHand);
  const uint8_t chosen = d_.HisChosen;
  int32_t x, y;
  PointIn(d_.CardPos[3 + slot], x, y);
  Release(x, y);
  Expect(back >= 1 && d_.HisHand[back] == c && d_.HisTable[slot] == EmptyCard &&
             d_.HisChosen == chosen - 1 && f_.Status(1) == Prompt,
         "taking back " + TraceCardName(c) + " did not return it to hand slot " +
             std::to_string(back));
}

bool SelfPlayer::TryRefused() {
  std::vector<std::size_t> refusable;
  for (std::size_t k = 1; k <= 3; ++k)
    if (IsRealCard(d_.HisHand[k]) && Refused(d_.HisHand[k])) refusable.push_back(k);
  if (refusable.empty()) return false;
  LayCard(refusable[rnd_(static_cast<uint32_t>(refusable.size()))]);
  return true;
}

void SelfPlayer::Choose(Event& made) {
  if (!planned_) Plan();
  made = Event::Release;
  const uint32_t r = rnd_(100);
  int32_t x, y;
  if (r < 6) {
    const Snapshot before = Take();
    PointNowhere(x, y);
    Release(x, y);
    Snapshot now = Take();
    now.button = before.button;
    Expect(now == before, "a release at (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") beside every card changed the state");
    return;
  }
  if (r < 9) {
    // An empty slot of his hand or of his table row holds nothing to click.
    std::vector<Point> empty;
    for (std::size_t k = 1; k <= 3; ++k) {
      if (!IsRealCard(d_.HisHand[k])) empty.push_back(d_.CardPos[k]);
      if (!IsRealCard(d_.HisTable[k])) empty.push_back(d_.CardPos[3 + k]);
    }
    const Snapshot before = Take();
    PointIn(empty[rnd_(static_cast<uint32_t>(empty.size()))], x, y);
    Release(x, y);
    Expect(Take() == before, "a release on an empty slot changed the state");
    return;
  }
  if (r < 15 && TryRefused()) return;
  if (r < 21 && d_.HisChosen > 0) {
    std::vector<std::size_t> on;
    for (std::size_t k = 1; k <= 2; ++k)
      if (IsRealCard(d_.HisTable[k])) on.push_back(k);
    TakeBack(on[rnd_(static_cast<uint32_t>(on.size()))]);
    return;
  }
  const bool enough = d_.HisChosen == d_.LeadCount || (d_.LeadCount == 3 && d_.HisChosen >= 1);
  if (r < 24 && f_.Button3.Visible && !enough) {
    // Continue still shows after one of two answer cards went back: it must wait.
    made = Event::Continue;
    const Snapshot before = Take();
    Press();
    Expect(Take() == before, "Continue with too few cards laid was taken");
    return;
  }
  // Towards the planned choice: back with strays, out with what is wanted, then Continue.
  for (std::size_t k = 1; k <= 2; ++k)
    if (IsRealCard(d_.HisTable[k]) && !Wanted(d_.HisTable[k])) {
      TakeBack(k);
      return;
    }
  std::vector<std::size_t> toLay;
  for (std::size_t k = 1; k <= 3; ++k)
    if (IsRealCard(d_.HisHand[k]) && Wanted(d_.HisHand[k])) toLay.push_back(k);
  if (!toLay.empty()) {
    LayCard(toLay[rnd_(static_cast<uint32_t>(toLay.size()))]);
    return;
  }
  made = Event::Continue;
  Expect(f_.Button3.Visible, "Continue is hidden with the whole choice laid");
  Press();
  Expect(CurrentPhase(f_) != Phase::Choosing, "Continue did not accept a legal choice");
}

}  // namespace vesk
