// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing every move.
#include <string>

#include "rules/combination.h"
#include "rules/computer_lead.h"
#include "rules/move_opening.h"
#include "table/tmainform.h"

namespace vesk {

// Opens a move and hands it to a combination, the computer's lead or the player's; EndMove later
// closes it and leaves Continue bound to EndParty. Between the two, data.MyMove passes from naming
// who leads to naming who took the trick.
void TMainForm::MakeMove() {
  HideButton3();

  // The middle band: every card the previous move left on the table.
  const Point myTable1 = data.CardPos[10], hisTable3 = data.CardPos[6];
  // Runs from (210, 145) to one card beyond (405, 165), so it covers both table rows, slots 4 to 6
  // and 10 to 12.
  FillGreen(myTable1.X, myTable1.Y, hisTable3.X + CardWidth, hisTable3.Y + CardHeight);
  Table().BrushSolid = false;

  for (int k = 1; k <= 3; ++k) {
    const Point p = data.CardPos[k];
    DrawCard(p.X, p.Y, data.HisHand[k]);
    // Both hands are copied before ArrangeForMove is given data.
    data.MyHandAtMove[k] = data.MyHand[k];
    data.HisHandAtMove[k] = data.HisHand[k];
  }
  DrawMy();

  // Keeps who led, since EndMove reads MyMove as the trick's winner.
  data.MoveWasMine = data.MyMove;
  SetStatus(0, data.MyMove ? "My turn" : "Your turn");
  data.MyPlayed = 0;
  play.Listeners.MoveStarted(data, Status(1));

  using Kind = MoveKind;
  // Called first in each case, so listeners learn the kind before anything is played.
  auto tell = [this](Kind kind) { play.Listeners.MoveKindChosen(kind); };
  switch (ArrangeForMove(data)) {
    case MoveOpening::MyCombination:
      tell(Kind::Combination);
      ShowCombination(data, play, data.HisHand, data.MyHand, true);
      break;
    case MoveOpening::HisCombination:
      tell(Kind::Combination);
      ShowCombination(data, play, data.MyHand, data.HisHand, false);
      break;
    case MoveOpening::MyLead:
      tell(Kind::MyLead);
      if (current_ == Opponent::Honest)
        Honest.Lead(data, play);
      else
        MakeMyLead(data, play);
      break;
    case MoveOpening::HisLead:
      tell(Kind::HisLead);
      PrepareHisLead();
      break;
  }
}

void TMainForm::EndMove() {
  // A text beginning with "B" is the notice of a beaten combination: it stays.
  const std::string notice = Status(1);
  if (notice.empty() || notice[0] != 'B')
    SetStatus(1, data.MyMove ? "The trick is mine" : "The trick is yours");

  MyPts.Caption = "I've got " + std::to_string(data.MyPoints) + " points";
  HisPts.Caption = "You've got " + std::to_string(data.HisPoints) + " points";

  ShowButton3();
  Button3OnClick = &TMainForm::EndParty;
  // Comes last and reads the status back, so listeners get the final texts, a kept notice
  // included.
  play.Listeners.MoveEnded(data, MoveTexts{{Status(0), Status(1)}, MyPts.Caption, HisPts.Caption});
}

}  // namespace vesk
