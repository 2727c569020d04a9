// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/combination.h"

#include <string>

#include "rules/hand.h"
#include "rules/trick.h"

namespace vesk {

void ShowCombination(Data& d, Play& play, Hand& other, Hand& holder, bool holderIsMine) {
  const char* const name = IsMoscow(holder, d.Trump)  ? "MOSCOW VESK"
                           : holder[1].Suit == d.Trump ? "VESK"
                                                       : "MOLODKA";
  const std::string announcement =
      std::string(holderIsMine ? "I HAVE GOT " : "YOU HAVE GOT ") + name;

  // Two trumps and one card of the holder's suit: the suited card goes against
  // the holder's lowest card, the trumps against the two higher ones.
  ArrangeHand(other);
  if (other[1].Suit == d.Trump && other[2].Suit == d.Trump && other[3].Suit == holder[1].Suit &&
      holder[1].Suit != d.Trump)
    SwapCards(other[1], other[3]);

  const uint8_t holderPlayer = holderIsMine ? 1 : 0;
  const uint8_t otherPlayer = holderIsMine ? 0 : 1;
  for (uint8_t i = 1; i <= 3; ++i) play.Table.MoveCard(holderPlayer, i, i, holder[i]);
  for (uint8_t i = 1; i <= 3; ++i) play.Table.MoveCard(otherPlayer, i, i, other[i]);

  bool beaten = true;
  for (uint8_t i = 1; i <= 3 && beaten; ++i) beaten = Beats(other[i], holder[i], d.Trump);
  const bool mineTakes = beaten ? !holderIsMine : holderIsMine;
  d.MyMove = mineTakes ? 1 : 0;
  play.Listeners.CombinationShown(d, Combination{holderIsMine, name, beaten});

  // The six cards are collected as a trick of two pairs, then one of one pair.
  for (uint8_t i = 1; i <= 2; ++i) {
    d.MyTable[i] = d.MyHand[i];
    d.HisTable[i] = d.HisHand[i];
    d.MyHand[i] = EmptyCard;
    d.HisHand[i] = EmptyCard;
  }
  d.LeadCount = 2;
  FinishTrick(d, play);

  d.MyTable[1] = d.MyHand[3];
  d.HisTable[1] = d.HisHand[3];
  d.MyHand[3] = EmptyCard;
  d.HisHand[3] = EmptyCard;
  d.LeadCount = 1;
  // The refill goes to the first empty slot: make that slot 1.
  SwapCards(d.MyHand[1], d.MyHand[3]);
  SwapCards(d.HisHand[1], d.HisHand[3]);
  FinishTrick(d, play);

  play.Table.SetStatus(0, announcement);
  // A standing combination must not inherit the verdict of an earlier beaten one.
  if (beaten)
    play.Table.SetStatus(1, holderIsMine ? "BUT YOU HAVE BEATEN IT!" : "BUT I HAVE BEATEN IT!");
  else
    play.Table.SetStatus(1, " ");
  play.Table.EndMove();
}

}  // namespace vesk
