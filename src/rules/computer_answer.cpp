// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/computer_answer.h"

#include "rules/computer_lead.h"
#include "rules/hand.h"
#include "rules/trick.h"

namespace vesk {

namespace {

bool IsTrump(const Data& d, Card c) { return c.Suit == d.Trump; }

// A pair of another suit than the led one: the computer plays its third card
// to win or to lose, whichever makes it draw a third card of the pair's suit.
// Returns false when the move is already settled and goes straight to its end.
bool AnswerBesideOtherPair(Data& d, Play& play) {
  const Hand& my = d.MyHand;
  const uint8_t p = my[1].Suit;
  const bool thirdBeats = Beats(my[3], d.HisTable[1], d.Trump);
  const bool wantToWin = d.Pack[d.PackPos + 1].Suit == p || my[3].Rank > Queen || d.LeadRank > Queen;
  if (wantToWin && thirdBeats) {
    PlayMyCard(d, play, 3);
    return true;
  }
  if (d.Pack[d.PackPos + 2].Suit == p && !thirdBeats) {
    d.MyMove = 0;
    PlayMyCard(d, play, 3);
    return false;
  }
  d.MyMove = 0;
  return true;
}

// Nothing played yet against one led card: a trump or a card given away.
void AnswerOneWithoutSuit(Data& d, Play& play) {
  Hand& my = d.MyHand;
  if (d.LeadSuit == d.Trump) {
    AnswerWithDiscard(d, play);
  } else if (d.LeadRank > Queen) {
    AnswerWithTrump(d, play);
  } else {
    const bool paired = GroupSameSuit(my);
    if ((paired && IsTrump(d, my[1]) && my[3].Rank > Jack) || my[1].Rank > King)
      AnswerWithTrump(d, play);
    else
      AnswerWithDiscard(d, play);
  }
}

void AnswerOne(Data& d, Play& play) {
  Hand& my = d.MyHand;
  if (GroupSameSuit(my)) {
    if (my[1].Suit == d.LeadSuit) {
      OrderByRank(my[1], my[2]);
      // The higher card of the pair beats the lead only if it is worth points.
      if (CardPoints(my[2]) > 0 && my[2].Rank > d.LeadRank)
        PlayMyCard(d, play, 2);
      else
        d.MyMove = 0;
    } else if (!AnswerBesideOtherPair(d, play)) {
      return;
    }
  } else {
    uint8_t slot = 0;
    for (uint8_t s = 3; s >= 1 && slot == 0; --s)
      if (my[s].Suit == d.LeadSuit && my[s].Rank > d.LeadRank) slot = s;
    if (slot != 0)
      PlayMyCard(d, play, slot);
    else
      d.MyMove = 0;
  }
  DiscardToFront(d);
  if (d.MyMove) return;
  AnswerOneWithoutSuit(d, play);
}

// Beats both led cards with a pair or with a trump and one other card.
void BeatTwo(Data& d, Play& play) {
  Hand& my = d.MyHand;
  const Hand& his = d.HisTable;
  if (GroupSameSuit(my)) {
    OrderByRank(my[1], my[2]);
    const bool beatsBoth = Beats(my[1], his[1], d.Trump) && Beats(my[2], his[2], d.Trump);
    // Small cards are not spent on a small lead.
    const bool worthIt = d.LeadRank > 9 || his[2].Rank > 9 || my[1].Rank > Queen || my[2].Rank > Queen;
    if (beatsBoth && worthIt) {
      PlayMyTwo(d, play);
      d.MyMove = 1;
    }
    return;
  }
  if (!TrumpToEnd(my, d.Trump) || !Beats(my[3], his[2], d.Trump)) return;
  if (Beats(my[1], his[1], d.Trump)) {
    SwapCards(my[2], my[3]);
  } else if (Beats(my[2], his[1], d.Trump)) {
    SwapCards(my[1], my[3]);
  } else {
    return;
  }
  PlayMyTwo(d, play);
  d.MyMove = 1;
}

// Two cards given away: the first choice to table slot 2, the second to slot 1.
void GiveTwo(Data& d, Play& play) {
  Hand& my = d.MyHand;
  const Hand& his = d.HisTable;
  DiscardToFront(d);
  const Card first = my[1];
  my[1] = EmptyCard;
  DiscardToFront(d);
  if (my[3].Rank == 5) SwapCards(my[2], my[3]);
  my[2] = first;
  d.MyMove = ((Beats(my[1], his[1], d.Trump) && Beats(my[2], his[2], d.Trump)) ||
              (Beats(my[2], his[1], d.Trump) && Beats(my[1], his[2], d.Trump)))
                 ? 1
                 : 0;
  PlayMyTwo(d, play);
}

void AnswerTwo(Data& d, Play& play) {
  d.MyMove = 0;
  if (d.LeadRank > d.HisTable[2].Rank) SwapCards(d.HisTable[1], d.HisTable[2]);
  BeatTwo(d, play);
  if (!d.MyMove) GiveTwo(d, play);
}

}  // namespace

void MakeMyAnswer(Data& d, Play& play) {
  d.MyMove = 1;
  d.LeadSuit = d.HisTable[1].Suit;
  d.LeadRank = d.HisTable[1].Rank;
  ArrangeHand(d.MyHand);
  if (d.LeadCount == 1)
    AnswerOne(d, play);
  else
    AnswerTwo(d, play);
  FinishTrick(d, play);
  play.Table.EndMove();
}

void DiscardToFront(Data& d) {
  Hand& my = d.MyHand;
  const bool paired = GroupSameSuit(my);
  bool trumpLast = false;
  if (paired) OrderByRank(my[1], my[2]);
  if (!(paired && IsTrump(d, my[1]))) trumpLast = TrumpToEnd(my, d.Trump);

  if (paired) {
    if (my[3].Rank <= 5) return;
    if (IsTrump(d, my[1])) {
      // A ten or an ace beside a low trump pair is kept; the low trump goes.
      if (my[3].Rank < Ten || my[1].Rank > Queen) SwapCards(my[1], my[3]);
      return;
    }
    if (!trumpLast && (my[3].Rank < Jack || my[3].Rank < my[1].Rank)) {
      SwapCards(my[1], my[3]);
      return;
    }
    if (my[1].Suit == NoSuit) SwapCards(my[1], my[3]);
    return;
  }

  if (my[1].Rank == 5) SwapCards(my[1], my[3]);
  if (my[1].Rank == 5) SwapCards(my[1], my[2]);
  if (!IsTrump(d, my[1])) OrderByRank(my[1], my[2]);
  if (my[3].Rank == 5 && my[1].Rank > 5 && my[2].Rank > 5) {
    if (IsTrump(d, my[1]) &&
        ((my[1].Rank > Queen && my[2].Rank < Ten) || my[1].Rank >= my[2].Rank)) {
      SwapCards(my[1], my[2]);
      return;
    }
    if (my[2].Rank < King) {
      SwapCards(my[1], my[2]);
      return;
    }
  }
  if (trumpLast) {
    if (IsTrump(d, my[1])) SwapCards(my[1], my[3]);
    OrderByRank(my[1], my[2]);
    // A high plain card is kept when the trump to give is small.
    if (my[1].Rank > Queen && my[3].Rank < King) SwapCards(my[1], my[3]);
    return;
  }
  OrderByRank(my[1], my[2]);
  OrderByRank(my[1], my[3]);
}

void AnswerWithDiscard(Data& d, Play& play) {
  DiscardToFront(d);
  PlayMyCard(d, play, 1);
  d.MyMove = Beats(d.MyTable[1], d.HisTable[1], d.Trump) ? 1 : 0;
}

void AnswerWithTrump(Data& d, Play& play) {
  Hand& my = d.MyHand;
  if (GroupSameSuit(my) && IsTrump(d, my[1])) {
    OrderByRank(my[1], my[2]);
    PlayMyCard(d, play, CardPoints(my[2]) == 0 ? 1 : 2);
    d.MyMove = 1;
  } else if (TrumpToEnd(my, d.Trump)) {
    PlayMyCard(d, play, 3);
    d.MyMove = 1;
  } else {
    AnswerWithDiscard(d, play);
  }
}

}  // namespace vesk
