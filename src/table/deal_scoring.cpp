// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a deal: penalty windows, their marks, and the end of a match.
#include "rules/scoring.h"
#include "table/tmainform.h"

namespace vesk {

void TMainForm::EndParty() {
  // Both hands and both table rows.
  const Point myHand1 = data.CardPos[7], hisTable3 = data.CardPos[6], hisHand3 = data.CardPos[3];
  FillGreen(myHand1.X, myHand1.Y, hisTable3.X + CardWidth, hisHand3.Y + CardHeight);

  // Both hands always hold as many cards, so the computer's tells.
  for (int k = 1; k <= 3; ++k) {
    if (data.MyHand[k].Rank > 5) {
      MakeMove();
      return;
    }
  }

  const uint16_t myGiven = WindowsFor(data.MyPoints, data.MyTookTrick);
  const uint16_t hisGiven = WindowsFor(data.HisPoints, data.HisTookTrick);
  data.MyWindows = static_cast<uint16_t>(data.MyWindows + myGiven);
  data.HisWindows = static_cast<uint16_t>(data.HisWindows + hisGiven);

  // The computer's marks start level with its hand, the human's 10 above.
  const Point myRow = data.CardPos[7];
  const Point hisRow{data.CardPos[1].X, data.CardPos[1].Y - 10};
  for (uint16_t i = 1; i <= data.MyWindows; ++i) {
    const Point p = WindowMarkCorner(myRow, i);
    Table().Draw(p.X, p.Y, WindowMark(), WindowMarkId);
  }
  for (uint16_t i = 1; i <= data.HisWindows; ++i) {
    const Point p = WindowMarkCorner(hisRow, i);
    Table().Draw(p.X, p.Y, WindowMark(), WindowMarkId);
  }

  ++data.DealNo;
  SetStatus(0, DealEndText(data.DealNo));
  SetStatus(1, data.MyPoints == 60 ? EggsText : " ");
  if (!Button3.Visible) ShowButton3();
  Button3OnClick = &TMainForm::EndGame;
  play.Listeners.DealScored(data, DealScore{myGiven, hisGiven, {Status(0), Status(1)}});
}

void TMainForm::EndGame() {
  if (data.MyWindows < LosingWindows && data.HisWindows < LosingWindows) {
    InitThisDeal();
    return;
  }
  HideButton3();
  MyPts.Visible = false;
  HisPts.Visible = false;
  FillGreen(0, 0, Table().Width(), Table().Height());
  SetStatus(1, " ");
  SetStatus(0, data.MyWindows >= LosingWindows ? "I HAVE LOST" : "YOU HAVE LOST");
  if (data.MyWindows >= AdditionalWindows || data.HisWindows >= AdditionalWindows)
    SetStatus(1, "WITH ADDITIONAL WINDOWS!");
  matchRunning_ = false;
  play.Listeners.MatchEnded(data, StatusTexts{Status(0), Status(1)});
}

}  // namespace vesk
