// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/computer_lead.h"

#include "rules/hand.h"

namespace vesk {

namespace {

constexpr uint8_t Computer = 1;

// Whether any card of the human's hand beats this one.
bool HeCanBeat(const Data& d, Card c) {
  for (uint8_t j = 1; j <= 3; ++j)
    if (Beats(d.HisHand[j], c, d.Trump)) return true;
  return false;
}

// Puts the human's hand against a plain pair of suit p: his pair lower card
// first, otherwise his card of suit p in front and a trump beside it.
void LineUpHisHand(Data& d, uint8_t p) {
  Hand& his = d.HisHand;
  if (GroupSameSuit(his)) {
    OrderByRank(his[1], his[2]);
    return;
  }
  if (his[2].Suit == p) SwapCards(his[1], his[2]);
  if (his[3].Suit == p) SwapCards(his[1], his[3]);
  if (his[3].Suit == d.Trump) SwapCards(his[2], his[3]);
}

// Whether the pair in slots 1 and 2 is led as a pair, after one draw.
bool LeadPlainPair(Data& d, Play& play) {
  const Hand& my = d.MyHand;
  const Hand& his = d.HisHand;
  const uint32_t r = play.Draw(4);
  if (r < 2) {
    const bool straight = Beats(his[1], my[1], d.Trump) && Beats(his[2], my[2], d.Trump);
    const bool shifted = Beats(his[2], my[1], d.Trump) && Beats(his[3], my[2], d.Trump);
    return !(straight || shifted);
  }
  return !(CardPoints(my[2]) < 10 || CardPoints(my[3]) > 4);
}

// One card from a hand holding a plain pair in slots 1 and 2.
void PlayOneBesidePlainPair(Data& d, Play& play) {
  const Hand& my = d.MyHand;
  d.LeadCount = 1;
  if (my[3].Rank <= 5)
    PlayMyCard(d, play, 1);
  else if (CardPoints(my[3]) < 3)
    PlayMyCard(d, play, 3);
  else if (my[3].Rank > my[1].Rank)
    PlayMyCard(d, play, 1);
  else
    PlayMyCard(d, play, 3);
}

void LeadFromPair(Data& d, Play& play) {
  Hand& my = d.MyHand;
  if (IsEmpty(my[1])) {  // two empty slots: the last card
    d.LeadCount = 1;
    PlayMyCard(d, play, 3);
    return;
  }
  OrderByRank(my[1], my[2]);
  if (my[1].Suit == d.Trump) {
    // Trumps go as a pair only beside a ten, an ace or nothing.
    if (my[3].Rank > King || IsEmpty(my[3])) {
      PlayMyTwo(d, play);
    } else {
      d.LeadCount = 1;
      PlayMyCard(d, play, 3);
    }
    return;
  }
  LineUpHisHand(d, my[1].Suit);
  if (LeadPlainPair(d, play))
    PlayMyTwo(d, play);
  else
    PlayOneBesidePlainPair(d, play);
}

void LeadWithoutPair(Data& d, Play& play) {
  Hand& my = d.MyHand;
  OrderByRank(my[1], my[2]);
  if (!TrumpToEnd(my, d.Trump)) {
    OrderByRank(my[1], my[3]);
    OrderByRank(my[2], my[3]);
    OrderByRank(my[1], my[2]);
  }
  if (my[3].Rank > 5) d.LeadCount = 3;

  // LeadCount counts the slots down while a safe card is looked for.
  do {
    const Card c = my[d.LeadCount];
    if (!HeCanBeat(d, c) && !IsEmpty(c)) {
      PlayMyCard(d, play, d.LeadCount);
      d.LeadCount = 1;
      return;
    }
    --d.LeadCount;
  } while (d.LeadCount != 0);

  d.LeadCount = 1;
  if (TrumpToEnd(my, d.Trump)) {
    OrderByRank(my[1], my[2]);
    // A high plain card is kept back when the trump is no better than it.
    if (my[1].Rank > Queen && my[1].Rank >= my[3].Rank)
      PlayMyCard(d, play, 3);
    else
      PlayMyCard(d, play, 1);
  } else {
    PlayMyCard(d, play, 1);
  }
}

}  // namespace

void PlayMyCard(Data& d, Play& play, uint8_t slot) {
  play.Table.DrawMy();
  d.MyTable[1] = d.MyHand[slot];
  d.MyHand[slot] = EmptyCard;
  play.Table.MoveCard(Computer, slot, static_cast<uint8_t>(d.MyPlayed + 1), d.MyTable[1]);
  ++d.MyPlayed;
}

void PlayMyTwo(Data& d, Play& play) {
  play.Table.DrawMy();
  for (uint8_t s = 1; s <= 2; ++s) {
    d.MyTable[s] = d.MyHand[s];
    d.MyHand[s] = EmptyCard;
    play.Table.MoveCard(Computer, s, static_cast<uint8_t>(d.MyPlayed + 1), d.MyTable[s]);
    ++d.MyPlayed;
  }
}

void MakeMyLead(Data& d, Play& play) {
  d.LeadCount = 2;
  if (GroupSameSuit(d.MyHand))
    LeadFromPair(d, play);
  else
    LeadWithoutPair(d, play);
  play.Table.PromptHisMove();
}

}  // namespace vesk
