// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_scene.h"

#include "table/keyboard.h"
#include "table/status_texts.h"
#include "table/tmainform.h"

namespace vesk {

namespace {

using Kind = SceneItem::Kind;

// What shows of the trump card below the pack or the fan, and the stack itself.
constexpr Rect TrumpShown{TrumpCardCorner.X, 81, TrumpCardCorner.X + CardWidth, TrumpCardCorner.Y + CardHeight};
// Its bottom, 81, is where TrumpShown begins, so the two areas meet without overlapping.
constexpr Rect PackShown{11, 3, 121, 81};
constexpr Rect FanShown{FanStrips.Left, FanStrips.Top, FanLastBack.Right, FanLastBack.Bottom};

// The item starts with no presses or keys; Items adds them where a click would be answered.
SceneItem Thing(Kind kind, QString name, Rect area, Card card = {}) {
  SceneItem item;
  item.kind = kind;
  item.card = card;
  item.name = std::move(name);
  item.area = area;
  return item;
}

// The same offset KeyPoint adds, so a press listed for a card and the key for its slot land on one
// point.
Point Middle(Point corner) { return {corner.X + SlotMiddle.X, corner.Y + SlotMiddle.Y}; }

// The first corner must be the upper left one and the last the lower right: CardPos[7] to
// CardPos[9] covers one row, CardPos[10] to CardPos[6] both table rows.
Rect Span(Point first, Point last) { return {first.X, first.Y, last.X + CardWidth, last.Y + CardHeight}; }

int RealCards(const Hand& h) {
  int n = 0;
  for (int k = 1; k <= 3; ++k) n += IsReal(h[k]) ? 1 : 0;
  return n;
}

// The rows of a side's window marks, four to a row.
Rect MarkRows(Point rowOrigin, uint16_t n) {
  // With 6 marks, the right edge comes from mark 4 and the bottom from mark 6. With 2 marks, mark
  // 2 gives both. No marks give an empty area.
  if (n == 0) return {};
  const Point first = WindowMarkCorner(rowOrigin, 1);
  const Point last = WindowMarkCorner(rowOrigin, static_cast<uint16_t>(n < 4 ? n : 4));
  const Point bottom = WindowMarkCorner(rowOrigin, n);
  return {first.X, first.Y, last.X + WindowMarkWidth, bottom.Y + WindowMarkHeight};
}

}  // namespace

QString TableScene::SuitName(uint8_t suit) {
  switch (suit) {
    case Spades: return tr("spades");
    case Hearts: return tr("hearts");
    case Clubs: return tr("clubs");
    case Diamonds: return tr("diamonds");
    default: return tr("no suit");
  }
}

// Any rank not listed reads as an ace, the back's and the empty slot's too, so CardName tests for
// a real card before it asks.
QString TableScene::RankName(uint8_t rank) {
  switch (rank) {
    case 6: return tr("six");
    case 7: return tr("seven");
    case 8: return tr("eight");
    case 9: return tr("nine");
    case Jack: return tr("jack");
    case Queen: return tr("queen");
    case King: return tr("king");
    case Ten: return tr("ten");
    default: return tr("ace");
  }
}

QString TableScene::CardName(Card c) {
  if (!IsRealCard(c)) return tr("no card");
  //: a card's name: its rank, then its suit, as in "nine of hearts"
  return tr("%1 of %2").arg(RankName(c.Rank), SuitName(c.Suit));
}

// Forgets what earlier events left behind, so that Items cannot describe cards of a table already
// cleared.
void TableScene::MatchStarted() {
  drawn_.reset();
  combination_.reset();
  hisLaid_.reset();
}

void TableScene::DealStarted() { MatchStarted(); }

// Keeps the cards themselves, since the picks are known only during this event and Items runs
// later.
void TableScene::DrawDecided(const Data& d, const DrawDecision& e) {
  drawn_ = Drawn{d.Pack[e.myPick], d.Pack[e.hisPick]};
}

void TableScene::MoveStarted(const Data&, const std::string&) {
  drawn_.reset();
  combination_.reset();
  hisLaid_.reset();
}

// Copies the human's table row as it was when the choice was accepted; Items prefers this copy
// once the trick is shown.
void TableScene::ChoiceAccepted(const Data& d) { hisLaid_ = d.HisTable; }

// Both hands are copied here because the form's own are empty by the time Items describes the
// combination.
void TableScene::CombinationShown(const Data& d, const Combination& c) {
  combination_ = Laid{c.holderIsMine, c.name, d.MyHand, d.HisHand};
}

void TableScene::AddPack(const Data& d, std::vector<SceneItem>& out) const {
  // PackPos counts the cards gone from the pack. After the deal it is 6, which leaves 30 with the
  // trump card, the last one, included. At 36 there is no card to point at, so the trump item has
  // an empty area.
  if (d.PackPos < 36) {
    const Card trump = d.Pack[36];
    out.push_back(Thing(Kind::Trump, tr("trump: %1").arg(CardName(trump)), TrumpShown));
    out.push_back(Thing(Kind::Pack, tr("pack: %n cards", "", 36 - d.PackPos), PackShown));
  } else {
    // The trump card has been drawn; its suit still rules the deal.
    out.push_back(Thing(Kind::Trump, tr("trump: %1").arg(SuitName(d.Trump)), {}));
  }
}

// Tells the phase from the handlers the form has bound, then lists what that phase shows: the draw
// for the lead, the window marks at a deal's end, or a move with its trick. The first phase that
// fits returns, and with none the list is empty.
std::vector<SceneItem> TableScene::Items(const TMainForm& form) const {
  const Data& d = form.data;
  std::vector<SceneItem> out;
  // A bound button handler is not enough to tell a phase: EndGame hides the button when the match
  // is over without resetting the handler itself.
  const bool continueShown = form.Button3.Visible;
  const bool picking = form.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick;

  if (picking || (form.Button3OnClick == &TMainForm::WhoFirstPress && continueShown)) {
    out.push_back(Thing(Kind::Trump, tr("trump: %1").arg(CardName(d.Pack[36])), TrumpShown));
    SceneItem fan = Thing(Kind::Fan, tr("pack spread face down: %n cards", "", 36 - d.PackPos), FanShown);
    if (picking)
      for (int k = 1; k <= 9; ++k) {
        // Presses and keys are filled in step, so entry k - 1 of each belongs to digit k, the
        // digit KeyPoint maps to this same point.
        fan.presses.push_back(FanPoint(k));
        fan.keys.push_back(QString::number(k));
      }
    out.push_back(fan);
    if (drawn_ && !picking) {
      // Named as the label above them names them.
      out.push_back(
          Thing(Kind::DrawnMine, tr("My card: %1").arg(CardName(drawn_->mine)), CardAt(d.CardPos[10]), drawn_->mine));
      out.push_back(
          Thing(Kind::DrawnHis, tr("Your one: %1").arg(CardName(drawn_->his)), CardAt(d.CardPos[11]), drawn_->his));
    }
    return out;
  }

  if (form.Button3OnClick == &TMainForm::EndGame && continueShown) {
    // These origins repeat those EndParty draws the marks from, the 10 above included; a change
    // there has to be made here too.
    const Point myRow = d.CardPos[7];
    const Point hisRow{d.CardPos[1].X, d.CardPos[1].Y - 10};
    out.push_back(Thing(Kind::MyWindows, tr("my windows: %n", "", d.MyWindows), MarkRows(myRow, d.MyWindows)));
    out.push_back(Thing(Kind::HisWindows, tr("your windows: %n", "", d.HisWindows), MarkRows(hisRow, d.HisWindows)));
    return out;
  }

  // An open choice comes first: a trick counts as shown only when no card is being chosen and the
  // button waits for EndParty.
  const bool choosing = form.PaintBoxOnMouseUp == &TMainForm::ChooseCard;
  const bool trickShown = !choosing && form.Button3OnClick == &TMainForm::EndParty && continueShown;
  if (!choosing && !trickShown) return out;  // a plain green table
  const bool laidWhole = trickShown && combination_.has_value();

  AddPack(d, out);

  // A combination empties both hands at once; a trick shows them as they were
  // before the cards drawn after it, which the next move shows.
  const int mine = laidWhole ? 0 : RealCards(trickShown ? d.MyHandAfterTrick : d.MyHand);
  if (mine > 0)
    out.push_back(Thing(Kind::MyHand,
                        mine == 1 ? tr("my hand: one card face down") : tr("my hand: %n cards face down", "", mine),
                        Span(d.CardPos[7], d.CardPos[9])));

  // Slots past the count stay empty and give no item: with a LeadCount of 2, slot 3 is not read
  // from MyTable at all.
  Hand myTable = EmptyHand();
  const int myCount = laidWhole ? 3 : trickShown ? d.LeadCount : d.MyPlayed;
  for (int t = 1; t <= myCount && t <= 3; ++t) myTable[t] = laidWhole ? combination_->my[t] : d.MyTable[t];
  for (int t = 1; t <= 3; ++t)
    if (IsReal(myTable[t]))
      out.push_back(
          Thing(Kind::MyCard, tr("my card: %1").arg(CardName(myTable[t])), CardAt(d.CardPos[9 + t]), myTable[t]));

  if (laidWhole)
    out.push_back(Thing(Kind::Combination,
                        (combination_->mine ? tr("my combination: %1") : tr("your combination: %1"))
                            .arg(ShownText(combination_->name)),
                        Span(d.CardPos[10], d.CardPos[6])));

  Hand hand = EmptyHand();
  Hand table = EmptyHand();
  if (laidWhole) {
    // The three cards all lie on the table now, so hand stays empty and no card is listed twice.
    table = combination_->his;
  } else {
    hand = trickShown ? d.HisHandAfterTrick : d.HisHand;
    // Without a recorded choice the form's own table row is used.
    const Hand& laid = trickShown && hisLaid_ ? *hisLaid_ : d.HisTable;
    // While choosing, all three slots are read, as a laid card can still be pressed; a finished
    // trick has just LeadCount of them.
    for (int t = 1; t <= (trickShown ? d.LeadCount : 3) && t <= 3; ++t) table[t] = laid[t];
  }
  const auto his = [&](Card c, Point corner, bool laid, QString key) {
    SceneItem item = Thing(Kind::HisCard, CardName(c), CardAt(corner), c);
    item.laid = laid;
    // Once the trick is shown the cards are still named, but they offer nothing to press.
    if (choosing) {
      item.presses.push_back(Middle(corner));
      item.keys.push_back(key);
    }
    out.push_back(item);
  };
  for (int k = 1; k <= 3; ++k)
    if (IsReal(hand[k])) his(hand[k], d.CardPos[k], false, QString::number(k));
  // Shift with the digit is how KeyPoint tells a table slot from the hand slot of the same number.
  for (int t = 1; t <= 3; ++t)
    if (IsReal(table[t])) his(table[t], d.CardPos[3 + t], true, QStringLiteral("Shift+%1").arg(t));
  return out;
}

}  // namespace vesk
