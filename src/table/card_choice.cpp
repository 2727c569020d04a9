// SPDX-License-Identifier: GPL-3.0-or-later
// The human chooses cards by releases on the table and confirms with Continue.
#include "rules/computer_answer.h"
#include "rules/hand.h"
#include "rules/trick.h"
#include "table/tmainform.h"

namespace vesk {

namespace {

constexpr uint8_t Human = 0;

const char* const ChooseText = "Choose the card to play with";
const char* const RefusedText = "Choose another card or cancel the lead";

Rect PictureAt(Point p) { return CardAt(p); }

bool Hits(Point corner, int32_t X, int32_t Y) { return vesk::Hits(CardAt(corner), X, Y); }

void LayHisCard(TMainForm& f, uint8_t k) {
  Data& data = f.data;
  const uint8_t before = data.HisChosen;
  data.HisChosen = static_cast<uint8_t>(before + 1);
  if (data.HisChosen == data.LeadCount || data.LeadCount == 3) f.ShowButton3();

  // The suit of the card already lying; it is kept only when this card is
  // laid, so that a refused card leaves the whole state as it was.
  uint8_t t = 2;
  uint8_t leadSuit = data.LeadSuit;
  if (data.HisTable[1].Rank == 5) {
    t = 1;
    if (data.HisChosen == 2) leadSuit = data.HisTable[2].Suit;
  } else {
    leadSuit = data.HisTable[1].Suit;
  }

  const bool offSuitLead =
      data.HisChosen == 2 && data.HisHand[k].Suit != leadSuit && !data.MyMove;
  if (offSuitLead || data.HisChosen == data.LeadCount + 1 || data.HisChosen == 3) {
    f.SetStatus(1, RefusedText);
    data.HisChosen = before;
    return;
  }
  data.LeadSuit = leadSuit;

  const Point slot = data.CardPos[3 + t];
  (t == 1 ? f.BG0 : f.BG1).Picture.CopyRect(CardRect, f.Table(), PictureAt(slot));
  f.MoveCard(Human, k, t, data.HisHand[k]);
  data.HisTable[t] = data.HisHand[k];
  data.HisHand[k] = EmptyCard;
}

void TakeHisCardBack(TMainForm& f, uint8_t k) {
  Data& data = f.data;
  f.SetStatus(1, ChooseText);
  // The card came from the hand, so the hand has room for it.
  const uint8_t h = FirstEmptySlot(data.HisHand);
  SwapCards(data.HisHand[h], data.HisTable[k]);
  const Point home = data.CardPos[h];
  f.DrawCard(home.X, home.Y, data.HisHand[h]);
  // What lay under the card: green, or the part of the led card it covered.
  f.Table().CopyRect(PictureAt(data.CardPos[3 + k]), (k == 1 ? f.BG0 : f.BG1).Picture, CardRect);
  data.HisChosen = static_cast<uint8_t>(data.HisChosen - 1);
  if (data.HisChosen == 0) f.HideButton3();
}

void MoveLoneCardToSlot1(TMainForm& f) {
  Data& data = f.data;
  const Point from = data.CardPos[5], to = data.CardPos[4];
  f.Table().CopyRect(PictureAt(from), f.BG1.Picture, CardRect);
  f.BG0.Picture.CopyRect(CardRect, f.Table(), PictureAt(to));
  f.DrawCard(to.X, to.Y, data.HisTable[2]);
  data.HisTable[1] = data.HisTable[2];
  data.HisTable[2] = EmptyCard;
}

}  // namespace

bool TMainForm::InRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t X,
                       int32_t Y) {
  return vesk::Hits(Rect{left, top, right, bottom}, X, Y);
}

void TMainForm::PrepareHisLead() {
  // Two empty slots share a suit too; they are no pair.
  const bool pair = GroupSameSuit(data.HisHand) && data.HisHand[1].Rank > 5;
  data.LeadCount = pair ? 3 : 1;
  PromptHisMove();
}

void TMainForm::PromptHisMove() {
  data.HisChosen = 0;
  for (int k = 1; k <= 3; ++k) {
    const Point p = data.CardPos[k];
    DrawCard(p.X, p.Y, data.HisHand[k]);
    data.HisTable[k] = EmptyCard;
  }
  SetStatus(1, ChooseText);
  PaintBoxOnMouseUp = &TMainForm::ChooseCard;
}

void TMainForm::ChooseCard(int32_t X, int32_t Y) {
  Button3OnClick = &TMainForm::EndChoosing;
  for (uint8_t k = 1; k <= 3; ++k) {
    if (Hits(data.CardPos[k], X, Y) && data.HisHand[k].Rank > 5) {
      LayHisCard(*this, k);
      return;
    }
    if (Hits(data.CardPos[3 + k], X, Y) && IsReal(data.HisTable[k])) {
      TakeHisCardBack(*this, k);
      return;
    }
  }
}

void TMainForm::EndChoosing() {
  // An empty table is no choice, whatever the count allows.
  if ((data.HisChosen != data.LeadCount && data.LeadCount != 3) || data.HisChosen == 0) return;
  // Slot 1 taken back while slot 2 still holds a card: what is played has to
  // lie in slot 1, for the answer and the collection both read from there.
  if (data.HisChosen == 1 && IsEmpty(data.HisTable[1]) && IsReal(data.HisTable[2]))
    MoveLoneCardToSlot1(*this);
  data.LeadCount = data.HisChosen;

  PaintBoxOnMouseUp = nullptr;
  Button3OnClick = &TMainForm::EndParty;
  HideButton3();
  play.Listeners.ChoiceAccepted(data);
  if (data.MyMove)
    JudgeHisAnswer(data, play);
  else if (current_ == Opponent::Honest)
    Honest.Answer(data, play);
  else
    MakeMyAnswer(data, play);
}

}  // namespace vesk
