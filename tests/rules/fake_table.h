// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card table for rules tests: records what the rules asked of it.
#include <cstdio>
#include <string>
#include <vector>

#include "rules/data.h"
#include "rules/play.h"
#include "rules/table_port.h"

namespace vesk::test {

// Takes the place of a table while rules code runs, and keeps what it was told so that a test can
// check it afterwards. Drawing, moving, prompting and end-of-move calls go into one list of
// strings as they arrive, so their sequence can be compared as well as their arguments. Status
// texts overwrite each other per panel, messages gather in a list of their own, and quitting sets
// a flag; none of these three shows in the call list.
class FakeTable : public TablePort {
 public:
  std::vector<std::string> calls;  // e.g. "MoveCard 1 3 1 0d01", "EndMove", "PromptHisMove"
  std::string panels[2] = {" ", " "};
  std::vector<std::string> messages;
  bool quit = false;

  void DrawCard(int32_t x, int32_t y, Card c) override {
    calls.push_back("DrawCard " + std::to_string(x) + " " + std::to_string(y) + " " + Hex(c));
  }
  void MoveCard(uint8_t player, uint8_t hand, uint8_t table, Card c) override {
    calls.push_back("MoveCard " + std::to_string(player) + " " + std::to_string(hand) + " " +
                    std::to_string(table) + " " + Hex(c));
  }
  void DrawMy() override { calls.push_back("DrawMy"); }
  void FillGreen(int32_t l, int32_t t, int32_t r, int32_t b) override {
    calls.push_back("FillGreen " + std::to_string(l) + " " + std::to_string(t) + " " +
                    std::to_string(r) + " " + std::to_string(b));
  }
  void DrawPackBack(int32_t x, int32_t y) override {
    calls.push_back("DrawPackBack " + std::to_string(x) + " " + std::to_string(y));
  }
  // The panel number indexes the two-element array unchecked, so it must be 0 or 1.
  void SetStatus(int panel, const std::string& text) override { panels[panel] = text; }
  std::string Status(int panel) const override { return panels[panel]; }
  void EndMove() override { calls.push_back("EndMove"); }
  void PromptHisMove() override { calls.push_back("PromptHisMove"); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void Quit() override { quit = true; }

  static std::string Hex(Card c) {
    char buf[8];
    // Zero padding keeps a small card word at four digits, as in "0d01".
    std::snprintf(buf, sizeof buf, "%04x", c.Word());
    return buf;
  }
};

}  // namespace vesk::test
