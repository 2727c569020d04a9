// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the table shows, thing by thing, for a player who cannot see it: each
// card with its name and place, the pack and the trump card, the fan of the
// draw, a combination laid whole, the windows of a deal's end, and the
// release a click on each makes. Read from the game state and the bindings;
// the two things the state no longer holds once they are painted (the cards
// of the draw, the six cards of a combination) are kept from the play events.
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/card.h"
#include "rules/data.h"
#include "rules/geometry.h"
#include "rules/play_events.h"

namespace vesk {

class TMainForm;

struct SceneItem {
  enum class Kind : uint8_t {
    HisCard,  // in his hand or laid by him on the table
    MyCard,   // laid by the computer on the table
    MyHand,   // the computer's cards, face down
    Trump,
    Pack,
    Fan,  // the pack spread for the draw
    DrawnMine,
    DrawnHis,
    Combination,
    MyWindows,
    HisWindows,
  };
  Kind kind{};
  Card card{};  // the card it names, for the cards; else none
  QString name;
  Rect area{};        // where it lies on the table picture; empty when nowhere
  bool laid = false;  // his card lies on the table, not in his hand
  // The releases its actions stand for; none while a click on it does nothing.
  std::vector<Point> presses;
  // The table key that makes each of them, as the window reads keys.
  std::vector<QString> keys;

  // The same while it names the same thing, however its name or state change.
  uint32_t Key() const { return static_cast<uint32_t>(kind) << 16 | card.Word(); }
  bool operator==(const SceneItem&) const = default;
};

class TableScene : public PlayListener {
  Q_DECLARE_TR_FUNCTIONS(vesk::TableScene)

 public:
  // In reading order: the pack, the computer's side, then the player's.
  std::vector<SceneItem> Items(const TMainForm& form) const;

  static QString CardName(Card c);
  static QString SuitName(uint8_t suit);

  void MatchStarted() override;
  void DealStarted() override;
  void DrawDecided(const Data&, const DrawDecision&) override;
  void MoveStarted(const Data&, const std::string&) override;
  void CombinationShown(const Data&, const Combination&) override;
  void ChoiceAccepted(const Data&) override;

 private:
  static QString RankName(uint8_t rank);
  void AddPack(const Data& d, std::vector<SceneItem>& out) const;
  struct Drawn {
    Card mine, his;
  };
  std::optional<Drawn> drawn_;
  struct Laid {
    bool mine = false;
    std::string name;  // in English, as the rules and the trace name it
    Hand my, his;
  };
  std::optional<Laid> combination_;
  // His cards as he laid them: the computer's answer may pair them the other
  // way round without painting them again.
  std::optional<Hand> hisLaid_;
};

}  // namespace vesk
