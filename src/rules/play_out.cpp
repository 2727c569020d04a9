// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/play_out.h"

#include "rules/combination.h"
#include "rules/computer_answer.h"
#include "rules/computer_lead.h"
#include "rules/move_opening.h"
#include "rules/other_side.h"
#include "rules/trick.h"

namespace vesk {

namespace {

// Plays whole moves by the standard rules for both seats. PlayOutDeal repeats PlayOneMove, which
// arranges the hands and then shows a combination or runs a lead and its answer. The human's part
// runs the computer's own code on swapped sides.
bool HoldsCards(const Hand& h) { return IsReal(h[1]) || IsReal(h[2]) || IsReal(h[3]); }

}  // namespace

void AnswerAsHim(Data& d, Play& play) {
  // Chosen on a turned copy; judged and collected with the sides as they
  // are, so listeners hear the trick as it is.
  Data turned = d;
  SilentTable quiet;
  // Shares the random source but has no listeners, so its draws move the stream on unheard.
  Play chooser(quiet, play.Source());
  AsOtherSide(turned, [&] {
    turned.MyPlayed = 0;
    MakeMyAnswer(turned, chooser);
  });
  // The swap back has put what the chooser left in its My fields under His; only the hand and the
  // table are taken over.
  d.HisHand = turned.HisHandAfterTrick;
  d.HisTable = turned.HisTable;
  JudgeHisAnswer(d, play);
}

void LeadAsHim(Data& d, Play& play) {
  AsOtherSide(d, [&] {
    d.MyPlayed = 0;
    MakeMyLead(d, play);
  });
}

void PlayOneMove(Data& d, Play& play) {
  d.MoveWasMine = d.MyMove;
  d.MyPlayed = 0;
  switch (ArrangeForMove(d)) {
    case MoveOpening::MyCombination:
      ShowCombination(d, play, d.HisHand, d.MyHand, true);
      break;
    case MoveOpening::HisCombination:
      ShowCombination(d, play, d.MyHand, d.HisHand, false);
      break;
    case MoveOpening::MyLead:
      MakeMyLead(d, play);
      AnswerAsHim(d, play);
      break;
    case MoveOpening::HisLead:
      LeadAsHim(d, play);
      d.MyPlayed = 0;
      MakeMyAnswer(d, play);
      break;
  }
}

void PlayOutDeal(Data& d, Play& play) {
  while (HoldsCards(d.MyHand)) PlayOneMove(d, play);
}

}  // namespace vesk
