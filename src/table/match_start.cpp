// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a match and dealing one deal.
#include <exception>

#include "rules/deal.h"
#include "rules/hand.h"
#include "table/tmainform.h"

namespace vesk {

void TMainForm::mnStartClick() {
  if (Closed) return;
  try {
    if (matchRunning_) play.Listeners.MatchAbandoned(data, LeftBy::NewDeal, Status(1));
    matchRunning_ = true;
    current_ = NextOpponent;
    if (current_ == Opponent::Honest) Honest.Reseed(random.StreamSeed(1));
    play.Listeners.MatchStarted();
    data.MyWindows = 0;
    data.HisWindows = 0;
    data.DealNo = 0;
    // Whatever phase was running is abandoned: nothing answers until a step binds again.
    HideButton3();
    // The draw's label would otherwise stay over the new table.
    Label1.Visible = false;
    Button3OnClick = nullptr;
    PaintBoxOnMouseUp = nullptr;
    InitThisDeal();
  } catch (...) {
    ShowMessage("System is out of resources!");
    mnQuitClick();
    return;
  }
  Changed();
}

void TMainForm::InitThisDeal() {
  play.Listeners.DealStarted();
  // The brush is set solid on purpose: card frames leave it hollow, and the
  // whole picture has to become plain green.
  FillGreen(0, 0, ClientWidth, ClientHeight);
  Table().BrushSolid = false;

  SetStatus(0, "Dealing...");
  MyPts.Caption = "";
  HisPts.Caption = "";

  data.PackPos = 0;
  data.LeadCount = 0;
  data.MyPoints = 0;
  data.HisPoints = 0;
  data.MyTookTrick = 0;
  data.HisTookTrick = 0;

  InitPack(data);
  DealHands(data, play);
  data.PackPos = 6;

  // A hand of one suit is shown at once, so only a plain first deal has the draw.
  const bool draw = !ArrangeHand(data.MyHand) && !ArrangeHand(data.HisHand) && data.DealNo == 0;
  play.Listeners.DealDealt(data, draw);
  if (draw) {
    WhoFirstStart();
    return;
  }
  DrawPack();
  MyPts.Visible = true;
  HisPts.Visible = true;
  MakeMove();
}

}  // namespace vesk
