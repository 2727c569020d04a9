// The end of a deal: penalty windows, their marks, and the end of a match.
#include "rules/scoring.h"
#include "rules/trace.h"
#include "table/tmainform.h"

namespace vesk {

void TMainForm::EndParty() {
  // Both hands and both table rows.
  const Point myHand1 = data.CardPos[7], hisTable3 = data.CardPos[6], hisHand3 = data.CardPos[3];
  FillGreen(myHand1.X, myHand1.Y, hisTable3.X + 71, hisHand3.Y + 96);

  // Both hands always hold as many cards, so the computer's tells.
  for (int k = 1; k <= 3; ++k) {
    if (data.MyHand[k].Rank > 5) {
      MakeMove();
      return;
    }
  }

  data.MyWindows = static_cast<uint16_t>(data.MyWindows + WindowsFor(data.MyPoints, data.MyTookTrick));
  data.HisWindows =
      static_cast<uint16_t>(data.HisWindows + WindowsFor(data.HisPoints, data.HisTookTrick));

  // The computer's marks start level with its hand, the human's 10 above.
  const Point myRow = data.CardPos[7];
  const Point hisRow{data.CardPos[1].X, data.CardPos[1].Y - 10};
  for (uint16_t i = 1; i <= data.MyWindows; ++i) {
    const Point p = WindowMarkCorner(myRow, i);
    Table().Draw(p.X, p.Y, WindowMark, WindowMarkId);
  }
  for (uint16_t i = 1; i <= data.HisWindows; ++i) {
    const Point p = WindowMarkCorner(hisRow, i);
    Table().Draw(p.X, p.Y, WindowMark, WindowMarkId);
  }

  ++data.DealNo;
  SetStatus(0, DealEndText(data.DealNo));
  SetStatus(1, data.MyPoints == 60 ? EggsText : " ");
  if (!Button3.Visible) ShowButton3();
  Button3OnClick = &TMainForm::EndGame;
  if (data.Trace) data.Trace->DealEnded(data, Status(0), Status(1));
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
  if (data.Trace) data.Trace->MatchEnded(data, Status(0), Status(1));
}

}  // namespace vesk
