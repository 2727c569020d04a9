// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trick.h"

#include "rules/error_log.h"
#include "rules/hand.h"

namespace vesk {

namespace {

// Clears what showed of one layer above and to the left of the layer below.
// Below the bottom card the layers go on to the right and down; the strips of
// layer -1 clear the last column the stack's left edge left behind.
void ClearLayerStrips(TablePort& table, int n) {
  const Point p = PackLayerCorner(n);
  table.FillGreen(p.X - 4, p.Y - 4, p.X + BackWidth - 2, p.Y);
  table.FillGreen(p.X - 4, p.Y, p.X, p.Y + BackHeight - 2);
}

bool IsImpossible(uint8_t points) { return points == 1 || points == 255; }

}  // namespace

void JudgeHisAnswer(Data& d, Play& play) {
  bool hisWins;
  if (d.LeadCount == 1) {
    hisWins = Beats(d.HisTable[1], d.MyTable[1], d.Trump);
  } else {
    hisWins = (Beats(d.HisTable[1], d.MyTable[1], d.Trump) &&
               Beats(d.HisTable[2], d.MyTable[2], d.Trump)) ||
              (Beats(d.HisTable[1], d.MyTable[2], d.Trump) &&
               Beats(d.HisTable[2], d.MyTable[1], d.Trump));
  }
  d.MyMove = hisWins ? 0 : 1;
  FinishTrick(d, play);
  play.Table.EndMove();
}

void FinishTrick(Data& d, Play& play) {
  d.MyTookTrick = (d.MyTookTrick || d.MyMove) ? 1 : 0;
  d.HisTookTrick = (d.HisTookTrick || !d.MyMove) ? 1 : 0;
  d.MyHandAfterTrick = d.MyHand;
  d.HisHandAfterTrick = d.HisHand;
  play.Listeners.TrickCollected(d);
  for (uint8_t i = 1; i <= d.LeadCount; ++i) TakePair(d, play, i);
}

void TakePair(Data& d, Play& play, uint8_t i) {
  const uint8_t p1 = CardPoints(d.MyTable[i]);
  const uint8_t p2 = CardPoints(d.HisTable[i]);
  // The log records the state; the pair is still collected so the trick
  // finishes before the window closes.
  if (IsImpossible(p1) || IsImpossible(p2)) {
    WriteErrorLog(d, play);
    play.Listeners.ErrorLogWritten(d);
  }
  const uint8_t points = static_cast<uint8_t>(p1 + p2);

  // Both slots are found before either hand changes.
  const uint8_t m = FirstEmptySlot(d.MyHand);
  const uint8_t h = FirstEmptySlot(d.HisHand);
  d.MyHand[m] = d.Pack[d.PackPos + 1];
  d.HisHand[h] = d.Pack[d.PackPos + 2];
  d.Pack[d.PackPos + 1] = EmptyCard;
  d.Pack[d.PackPos + 2] = EmptyCard;
  if (d.MyMove) {
    d.MyPoints = static_cast<uint16_t>(d.MyPoints + points);
  } else {
    d.HisPoints = static_cast<uint16_t>(d.HisPoints + points);
    SwapCards(d.MyHand[m], d.HisHand[h]);
  }

  // The two top layers go; one back is drawn again on the layer below them,
  // so the picture keeps one layer more than the face-down cards left.
  const int top = 34 - static_cast<int>(d.PackPos);
  ClearLayerStrips(play.Table, top - 1);
  ClearLayerStrips(play.Table, top);
  if (d.PackPos < 36) {
    const Point p = PackLayerCorner(top);
    play.Table.DrawPackBack(p.X, p.Y);
  }

  d.PackPos = static_cast<uint16_t>(d.PackPos + 2);
  if (d.PackPos == 36) play.Table.FillGreen(24, 9, 122, 155);
}

}  // namespace vesk
