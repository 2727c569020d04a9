// SPDX-License-Identifier: GPL-3.0-or-later
// The draw for who leads the first deal of a match.
#include "rules/lead_draw.h"
#include "table/tmainform.h"

namespace vesk {

void TMainForm::WhoFirstStart() {
  SetStatus(0, "We're choosing who's gonna lead first");
  SetStatus(1, "Click the pack to choose your card");
  DrawCard(TrumpCardCorner.X, TrumpCardCorner.Y, data.Pack[36]);
  for (int32_t j = 0; j < FanBacks; ++j) DrawPackBack(FanLeft + FanStep * j, FanTop);
  data.MyPlayed = 0;
  // The counters stay as the deal start left them: emptied, and up only when
  // "&New deal" interrupted a match that had shown them.
  PaintBoxOnMouseUp = &TMainForm::WhoFirstClick;
}

void TMainForm::WhoFirstClick(int32_t X, int32_t Y) {
  if (Hits(FanStrips, X, Y))
    data.MyPlayed = StripPick(X);
  else if (Hits(FanLastBack, X, Y))
    data.MyPlayed = 7;
  if (data.MyPlayed > 0) {
    drawClick_ = {X, Y};
    WhoFirstResult();
  }
}

void TMainForm::WhoFirstResult() {
  PaintBoxOnMouseUp = nullptr;
  const uint8_t hisPick = data.MyPlayed;
  const Card his = data.Pack[hisPick];
  DrawCard(data.CardPos[11].X, data.CardPos[11].Y, his);
  // Positions 7..34 always hold at least two ranks, so this ends.
  uint32_t r = 0;
  do {
    r = play.Draw(28) + 7;
  } while (data.Pack[r].Rank == his.Rank);
  Label1.Visible = true;
  const Card mine = data.Pack[r];
  DrawCard(data.CardPos[10].X, data.CardPos[10].Y, mine);
  const uint8_t c = DrawValue(mine.Rank);
  data.MyPlayed = DrawValue(his.Rank);
  data.MyMove = c < data.MyPlayed ? 1 : 0;
  SetStatus(0, data.MyMove ? "I am leading first" : "You are leading first");
  SetStatus(1, " ");
  ShowButton3();
  Button3OnClick = &TMainForm::WhoFirstPress;
  play.Listeners.DrawDecided(data, DrawDecision{drawClick_.X, drawClick_.Y, hisPick,
                                                static_cast<uint8_t>(r), {Status(0), Status(1)}});
}

void TMainForm::WhoFirstPress() {
  Label1.Visible = false;
  HideButton3();
  // From the first back's right edge on: everything left of it lies under the
  // pack that DrawPack paints next, so no sliver of the fan stays behind.
  const Point lastSlot = data.CardPos[12];
  FillGreen(FanLeft + BackWidth, FanTop, lastSlot.X + CardWidth, lastSlot.Y + CardHeight);
  DrawPack();
  MyPts.Visible = true;
  HisPts.Visible = true;
  MakeMove();
}

}  // namespace vesk
