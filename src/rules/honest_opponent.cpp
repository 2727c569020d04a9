// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/honest_opponent.h"

#include <stdexcept>
#include <vector>

#include "rules/computer_lead.h"
#include "rules/other_side.h"
#include "rules/play_out.h"
#include "rules/scoring.h"
#include "rules/trick.h"
#include "rules/unseen_deal.h"

namespace vesk {

namespace {

// Puts the chosen cards on the table: one card, or two brought into slots 1
// and 2 first.
void PlayChosen(Data& d, Play& play, uint8_t count, uint8_t first, uint8_t second) {
  if (count == 1) {
    PlayMyCard(d, play, first);
    return;
  }
  // The first exchange moves the card of slot 1 to slot `first`, so a second choice from slot 1
  // has to be picked up there.
  if (second == 1) second = first;
  SwapCards(d.MyHand[1], d.MyHand[first]);
  SwapCards(d.MyHand[2], d.MyHand[second]);
  PlayMyTwo(d, play);
}

// Who takes the trick the computer has answered: the human's answer judged
// with the sides turned round, on a copy that shows nothing.
bool AnswerTakes(const Data& d) {
  Data probe = d;
  SilentTable quiet;
  Random unused;
  Play silent(quiet, unused);
  AsOtherSide(probe, [&] { JudgeHisAnswer(probe, silent); });
  return probe.MyMove != 0;
}

// A side nearer its sixth window has more to lose from each one.
double WindowWeight(uint16_t w) {
  if (w >= LosingWindows) return 1.0;
  // The weight grows faster with each window: 1 gives about 0.10, 4 about 0.56, 5 about 0.76, and
  // 6 would give exactly 1.
  return (w + w * w / 6.0) / 12.0;
}

}  // namespace

// Values the match for the computer from -1 (lost) to 1 (won), counting the windows this deal
// would add without changing d. A lead of 120 points adds only 0.002, far less than one window, so
// points merely separate results with equal windows.
double MatchValue(const Data& d) {
  const auto my = static_cast<uint16_t>(d.MyWindows + WindowsFor(d.MyPoints, d.MyTookTrick));
  const auto his = static_cast<uint16_t>(d.HisWindows + WindowsFor(d.HisPoints, d.HisTookTrick));
  if (my >= LosingWindows) return -1.0;
  if (his >= LosingWindows) return 1.0;
  return WindowWeight(his) - WindowWeight(my) + 0.002 * (d.MyPoints - d.HisPoints) / 120.0;
}

HonestOpponent::Choice HonestOpponent::Decide(const Data& d, bool answering) {
  std::vector<Choice> choices;
  const Hand& my = d.MyHand;
  // 0 stands for a lead, which may be one card or two of one suit. An answer must match the led
  // count, and its two cards may differ in suit.
  const uint8_t want = answering ? d.LeadCount : 0;
  for (uint8_t a = 1; a <= 3; ++a) {
    if (!IsRealCard(my[a])) continue;
    if (want != 2) choices.push_back({1, a, 0});
    for (uint8_t b = static_cast<uint8_t>(a + 1); b <= 3; ++b)
      if (IsRealCard(my[b]) && (answering ? want == 2 : my[a].Suit == my[b].Suit))
        choices.push_back({2, a, b});
  }
  // A forced move is returned at once, without sampling or drawing from stream_.
  if (choices.size() <= 1) return choices.empty() ? Choice{} : choices.front();
  ++decisions_;

  const Unseen unseen = Sight.Look(d, answering);
  // All choices are played out on the same sampled deals, so their totals can be compared directly
  // and differ less by luck.
  std::vector<Data> worlds;
  worlds.reserve(static_cast<std::size_t>(Samples));
  for (int s = 0; s < Samples; ++s) worlds.push_back(DealUnseen(d, unseen, stream_));

  SilentTable quiet;
  Play silent(quiet, stream_);
  silent.ErrorLog.Path.clear();  // a play-out never writes the player's log
  std::size_t best = 0;
  double bestTotal = 0;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& c = choices[i];
    double total = 0;
    for (const Data& world : worlds) {
      // Each play-out changes its state, so it works on a fresh copy and leaves the sampled deal
      // intact for the next choice.
      Data x = world;
      x.MyPlayed = 0;
      PlayChosen(x, silent, c.count, c.first, c.second);
      if (answering) {
        AsOtherSide(x, [&] { JudgeHisAnswer(x, silent); });
      } else {
        x.LeadCount = c.count;
        AnswerAsHim(x, silent);
      }
      PlayOutDeal(x, silent);
      total += MatchValue(x);
    }
    // Totals can be negative, so the first choice sets the mark whatever its value; on a tie the
    // earlier choice stays.
    if (i == 0 || total > bestTotal) {
      best = i;
      bestTotal = total;
    }
  }
  if (silent.ErrorLog.Entries != 0) throw std::logic_error("a play-out met an impossible card");
  return choices[best];
}

void HonestOpponent::Lead(Data& d, Play& play) {
  const Choice c = Decide(d, false);
  d.LeadCount = c.count;
  PlayChosen(d, play, c.count, c.first, c.second);
  play.Table.PromptHisMove();
}

void HonestOpponent::Answer(Data& d, Play& play) {
  d.LeadSuit = d.HisTable[1].Suit;
  d.LeadRank = d.HisTable[1].Rank;
  const Choice c = Decide(d, true);
  PlayChosen(d, play, c.count, c.first, c.second);
  // The verdict needs the answer already on the table, and MyMove has to be set before the trick
  // is collected.
  d.MyMove = AnswerTakes(d) ? 1 : 0;
  FinishTrick(d, play);
  play.Table.EndMove();
}

}  // namespace vesk
