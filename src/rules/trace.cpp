// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vesk {

namespace {

// Turns the events of play into trace lines. Quote, the card helpers, Side and Num give finished
// JSON values, Field joins a name to one of them, and Head opens a line with the running counters.
// Starts of a match, deal and move must arrive in that nesting, since each resets the counters
// below it. A move is gathered over several events in the record move, which MoveStarted renews
// and MoveEnded writes as one line. Random numbers collect in random_ until a line takes them.
// Line does the writing and drops what follows its first failure.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char ch : s) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  return out + "\"";
}

std::string CardJson(Card c) { return Quote(TraceCardName(c)); }

// Empty slots are written as "E" and not skipped, so a card's place in the array is its place in
// the hand or on the table.
template <typename Cards>
std::string CardsJson(const Cards& cards) {
  std::string out = "[";
  bool first = true;
  for (const Card& c : cards) {
    if (!first) out += ",";
    out += CardJson(c);
    first = false;
  }
  return out + "]";
}

std::string Side(bool mine) { return mine ? "\"me\"" : "\"you\""; }

// The value goes in as it is, so a string must have passed through Quote first. The leading comma
// means a field can stand only after Head or another field.
std::string Field(const char* name, const std::string& json) {
  return std::string(",\"") + name + "\":" + json;
}

std::string Num(long v) { return std::to_string(v); }

const char SuitLetters[] = {'S', 'H', 'C', 'D'};

}  // namespace

std::string TraceCardName(Card card) {
  if (card == EmptyCard) return "E";
  if (IsRealCard(card)) {
    // In the game's order of strength the ten stands between king and ace: Rank 13 is index 7, so
    // with Suit 1 the name is "10H".
    static const char* const ranks[] = {"6", "7", "8", "9", "J", "Q", "K", "10", "A"};
    return std::string(ranks[card.Rank - 6]) + SuitLetters[card.Suit];
  }
  char buf[8];
  std::snprintf(buf, sizeof buf, "?%04X", card.Word());
  return buf;
}

void TraceWriter::Line(const std::string& body) {
  if (failed_) return;
  // Cleared so that an error left by some earlier call is not reported as the reason for this one.
  errno = 0;
  out_ << "{" << body << "}\n";
  if (out_) out_.flush();
  if (out_) return;
  // File streams leave the system's reason in errno; other streams may not.
  const int err = errno;
  // Set before OnFailure is called, so a handler that asks Failed() already gets true, and a later
  // event cannot call it a second time.
  failed_ = true;
  failure_ = err ? std::strerror(err) : "the stream refused the data";
  if (OnFailure) OnFailure(failure_);
}

std::string TraceWriter::Head(const char* ev, bool withMove) const {
  std::string h = "\"ev\":" + Quote(ev) + Field("match", Num(match_)) + Field("deal", Num(deal_));
  if (withMove) h += Field("move", Num(move_));
  return h;
}

// Hands over the numbers and empties the buffer, so a number appears in one line at most. The
// buffer is emptied even when the trace has failed, which keeps it from growing.
std::string TraceWriter::TakeRandom() {
  std::string out = "[";
  for (std::size_t i = 0; i < random_.size(); ++i) out += (i ? "," : "") + Num(random_[i]);
  random_.clear();
  return out + "]";
}

void TraceWriter::MatchAbandoned(const Data&, LeftBy by, const std::string& status1) {
  if (by == LeftBy::NewDeal) Line(Head("abort", false) + Field("status1", Quote(status1)));
}

void TraceWriter::MatchStarted() {
  ++match_;
  deal_ = 0;
  move_ = 0;
}

// MatchStarted sets deal_ to 0, so the first deal of a match is number 1.
void TraceWriter::DealStarted() {
  ++deal_;
  move_ = 0;
  random_.clear();
}

void TraceWriter::DealDealt(const Data& d, bool drawFollows) {
  std::vector<Card> pack;
  // The pack's places count from 1 to 36; the array in the line keeps that order, with place 1
  // first.
  for (int i = 1; i <= 36; ++i) pack.push_back(d.Pack[static_cast<std::size_t>(i)]);
  // The mask keeps the index within the four letters whatever Trump holds.
  const char trump[] = {SuitLetters[d.Trump & 3], 0};
  // TakeRandom leaves the buffer empty here, so a "draw" line that follows lists just the numbers
  // drawn after the deal.
  Line(Head("deal", false) + Field("trump", Quote(trump)) + Field("pack", CardsJson(pack)) +
       Field("my_hand", CardsJson(d.MyHand)) + Field("his_hand", CardsJson(d.HisHand)) +
       Field("draw", drawFollows ? "true" : "false") + Field("random", TakeRandom()));
}

void TraceWriter::DrawDecided(const Data& d, const DrawDecision& draw) {
  Line(Head("draw", false) +
       Field("his_click", "[" + Num(draw.clickX) + "," + Num(draw.clickY) + "]") +
       Field("his_pick", Num(draw.hisPick)) + Field("my_pick", Num(draw.myPick)) +
       Field("his_card", CardJson(d.Pack[draw.hisPick])) +
       Field("my_card", CardJson(d.Pack[draw.myPick])) + Field("random", TakeRandom()) +
       Field("leader", Side(d.MyMove)) + Field("status0", Quote(draw.texts.status0)) +
       Field("status1", Quote(draw.texts.status1)));
}

void TraceWriter::MoveStarted(const Data& d, const std::string& status1) {
  ++move_;
  // Numbers drawn since the last line that took them are dropped, so that the "move" line lists
  // those of this move alone.
  random_.clear();
  move = MoveRecord{};
  // The leader and both hands are copied now because the trick changes MyMove and the hands before
  // MoveEnded writes them.
  move.leader = d.MyMove;
  move.myHand = d.MyHand;
  move.hisHand = d.HisHand;
  move.packPos = d.PackPos;
  for (int i = 0; i < 2; ++i) {
    const std::size_t pos = d.PackPos + 1u + static_cast<std::size_t>(i);
    move.packNext[i] = pos <= d.Pack.size() ? d.Pack[pos] : EmptyCard;
  }
  move.status1Before = status1;
  // A default until MoveKindChosen names the kind; that call has to come after this one or its
  // choice is lost.
  kind_ = MoveKind::HisLead;
}

void TraceWriter::CombinationShown(const Data& d, const Combination& c) {
  // Built as finished JSON at once, while the hands still hold the combination; MoveEnded puts the
  // text in unchanged.
  move.combination = "{\"holder\":" + Side(c.holderIsMine) + Field("name", Quote(c.name)) +
                     Field("beaten", c.beaten ? "true" : "false") +
                     Field("my_cards", CardsJson(d.MyHand)) +
                     Field("his_cards", CardsJson(d.HisHand)) + "}";
  move.leadCount = 3;
  move.myTable.assign(d.MyHand.begin(), d.MyHand.end());
  move.hisTable.assign(d.HisHand.begin(), d.HisHand.end());
  move.trickSeen = true;
}

void TraceWriter::ChoiceAccepted(const Data& d) {
  move.chosen = true;
  // Copied when the choice is accepted, since the refill from the pack later changes the hand.
  // Without this event MoveEnded writes null.
  move.hisHandChosen = d.HisHand;
}

void TraceWriter::TrickCollected(const Data& d) {
  if (kind_ == MoveKind::Combination) return;  // the cards were recorded as laid
  move.trickSeen = true;
  move.leadCount = d.LeadCount;
  move.myTable.clear();
  move.hisTable.clear();
  // Table slots count from 1. FinishTrick reports the trick before TakePair refills the hands.
  for (std::size_t i = 1; i <= d.LeadCount && i <= 3; ++i) {
    move.myTable.push_back(d.MyTable[i]);
    move.hisTable.push_back(d.HisTable[i]);
  }
}

void TraceWriter::MoveEnded(const Data& d, const MoveTexts& texts) {
  // Indexed by the number of the MoveKind, so the names must stay in the order of that enum.
  static const char* const kinds[] = {"combination", "my_lead", "his_lead"};
  const bool combination = kind_ == MoveKind::Combination;
  // Fields taken from move show the state before play, those from d the state after it: leader is
  // the side that led, taker is what MyMove says now.
  Line(Head("move", true) + Field("leader", Side(move.leader)) +
       Field("my_hand", CardsJson(move.myHand)) + Field("his_hand", CardsJson(move.hisHand)) +
       Field("pack_pos", Num(move.packPos)) +
       Field("pack_next", "[" + CardJson(move.packNext[0]) + "," + CardJson(move.packNext[1]) + "]") +
       Field("status1_before", Quote(move.status1Before)) +
       Field("kind", Quote(kinds[static_cast<int>(kind_)])) +
       Field("combination", combination ? move.combination : "null") +
       Field("random", TakeRandom()) + Field("lead_count", Num(move.leadCount)) +
       Field("his_hand_chosen", !combination && move.chosen ? CardsJson(move.hisHandChosen) : "null") +
       Field("my_table", CardsJson(move.myTable)) + Field("his_table", CardsJson(move.hisTable)) +
       Field("taker", Side(d.MyMove)) + Field("my_points", Num(d.MyPoints)) +
       Field("his_points", Num(d.HisPoints)) + Field("my_hand_after", CardsJson(d.MyHand)) +
       Field("his_hand_after", CardsJson(d.HisHand)) + Field("pack_pos_after", Num(d.PackPos)) +
       Field("status0", Quote(texts.status.status0)) +
       Field("status1", Quote(texts.status.status1)) + Field("my_pts", Quote(texts.myPts)) +
       Field("his_pts", Quote(texts.hisPts)));
}

void TraceWriter::DealScored(const Data& d, const DealScore& score) {
  Line(Head("deal_end", false) + Field("my_points", Num(d.MyPoints)) +
       Field("his_points", Num(d.HisPoints)) + Field("my_windows", Num(d.MyWindows)) +
       Field("his_windows", Num(d.HisWindows)) + Field("deal_no", Num(d.DealNo)) +
       Field("status0", Quote(score.texts.status0)) + Field("status1", Quote(score.texts.status1)));
}

void TraceWriter::MatchEnded(const Data& d, const StatusTexts& texts) {
  Line(Head("match_end", false) + Field("my_windows", Num(d.MyWindows)) +
       Field("his_windows", Num(d.HisWindows)) + Field("status0", Quote(texts.status0)) +
       Field("status1", Quote(texts.status1)));
}

// TakePair reports this for each pair with impossible points, so one move can write several of
// these lines.
void TraceWriter::ErrorLogWritten(const Data& d) {
  Line(Head("error_log", true) + Field("my_table", CardsJson(d.MyTable)) +
       Field("his_table", CardsJson(d.HisTable)));
}

}  // namespace vesk
