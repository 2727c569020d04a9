// SPDX-License-Identifier: GPL-3.0-or-later
// What the table says to a screen reader, read from fixed positions of the
// game state and the bindings, and the releases its presses stand for.
#include "table/table_scene.h"

#include <gtest/gtest.h>

#include "table/tmainform.h"

namespace vesk {
namespace {

Card C(uint8_t rank, uint8_t suit) { return Card{suit, rank}; }

Hand H(Card a, Card b, Card c) {
  Hand h;
  h[1] = a, h[2] = b, h[3] = c;
  return h;
}

std::vector<std::string> Names(const std::vector<SceneItem>& items) {
  std::vector<std::string> out;
  for (const SceneItem& i : items) out.push_back(i.name.toStdString() + (i.laid ? " (laid)" : ""));
  return out;
}

const SceneItem* Find(const std::vector<SceneItem>& items, const std::string& name) {
  for (const SceneItem& i : items)
    if (i.name.toStdString() == name) return &i;
  return nullptr;
}

// The computer has led two cards; the human has laid one of his and holds two.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.FormCreate(1));
    Data& d = form.data;
    d.Pack[36] = C(9, Clubs);
    d.Trump = Clubs;
    d.PackPos = 12;
    d.MyMove = 1;
    d.MyPlayed = 2;
    d.LeadCount = 2;
    d.HisChosen = 1;
    d.MyHand = H(EmptyCard, C(7, Hearts), EmptyCard);
    d.MyTable = H(C(King, Spades), C(6, Diamonds), EmptyCard);
    d.HisHand = H(C(9, Hearts), EmptyCard, C(Queen, Spades));
    d.HisTable = H(C(Ace, Spades), EmptyCard, EmptyCard);
    form.PaintBoxOnMouseUp = &TMainForm::ChooseCard;
    form.Button3OnClick = &TMainForm::EndChoosing;
  }
  TMainForm form;
  TableScene scene;
};

TEST_F(SceneTest, AnswerBeingChosenNamesEveryCardInReadingOrder) {
  EXPECT_EQ(Names(scene.Items(form)),
            (std::vector<std::string>{"trump: nine of clubs", "pack: 24 cards", "my hand: one card face down",
                                      "my card: king of spades", "my card: six of diamonds", "nine of hearts",
                                      "queen of spades", "ace of spades (laid)"}));
}

TEST_F(SceneTest, PressesGoThroughTheReleaseAClickMakes) {
  const auto before = scene.Items(form);
  const SceneItem* laid = Find(before, "ace of spades");
  ASSERT_NE(laid, nullptr);
  ASSERT_EQ(laid->presses.size(), 1u);
  EXPECT_TRUE(Hits(laid->area, laid->presses[0].X, laid->presses[0].Y));
  // Taken back: the same card, the same key, now in the hand.
  form.PaintBoxMouseUp(laid->presses[0].X, laid->presses[0].Y);
  const auto after = scene.Items(form);
  const SceneItem* back = Find(after, "ace of spades");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->laid);
  EXPECT_EQ(back->Key(), laid->Key());
  // A second card laid answers the lead: Continue shows.
  const SceneItem* nine = Find(after, "nine of hearts");
  form.PaintBoxMouseUp(nine->presses[0].X, nine->presses[0].Y);
  form.PaintBoxMouseUp(back->presses[0].X, back->presses[0].Y);
  EXPECT_TRUE(form.Button3.Visible);
  EXPECT_TRUE(Find(scene.Items(form), "nine of hearts")->laid);
}

TEST_F(SceneTest, TrickShownReadsTheHandsAsTheyWereBeforeTheDraw) {
  Data& d = form.data;
  d.HisTable = H(C(Ace, Spades), C(9, Hearts), EmptyCard);
  scene.ChoiceAccepted(d);
  // The answer pairs them the other way round; the picture keeps them as laid.
  SwapCards(d.HisTable[1], d.HisTable[2]);
  d.HisHandAfterTrick = H(EmptyCard, EmptyCard, C(Queen, Spades));
  d.MyHandAfterTrick = H(EmptyCard, C(7, Hearts), EmptyCard);
  // Refilled already; the table still shows the hands before it.
  d.HisHand = H(C(8, Diamonds), C(Jack, Clubs), C(Queen, Spades));
  d.PackPos = 16;
  form.PaintBoxOnMouseUp = nullptr;
  form.Button3OnClick = &TMainForm::EndParty;
  form.ShowButton3();
  const auto items = scene.Items(form);
  EXPECT_EQ(Names(items),
            (std::vector<std::string>{"trump: nine of clubs", "pack: 20 cards", "my hand: one card face down",
                                      "my card: king of spades", "my card: six of diamonds", "queen of spades",
                                      "ace of spades (laid)", "nine of hearts (laid)"}));
  EXPECT_EQ(Find(items, "ace of spades")->area, CardAt(d.CardPos[4]));
  for (const SceneItem& i : items) EXPECT_TRUE(i.presses.empty()) << i.name.toStdString();
}

TEST_F(SceneTest, PackUsedUpLeavesTheTrumpSuit) {
  form.data.PackPos = 36;
  const auto names = Names(scene.Items(form));
  EXPECT_EQ(names.front(), "trump: clubs");
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("pack"); }), 0);
}

TEST_F(SceneTest, DealEndShowsBothSidesWindowsAndMatchOverNothing) {
  form.data.MyWindows = 5;
  form.data.HisWindows = 0;
  form.PaintBoxOnMouseUp = nullptr;
  form.Button3OnClick = &TMainForm::EndGame;
  form.ShowButton3();
  const auto items = scene.Items(form);
  EXPECT_EQ(Names(items), (std::vector<std::string>{"my windows: 5", "your windows: 0"}));
  // Five marks: a row of four and one below, at the computer's hand.
  EXPECT_EQ(items[0].area, (Rect{200, 30, 510, 135}));
  form.HideButton3();
  EXPECT_TRUE(scene.Items(form).empty());
}

TEST(SceneNames, CardNamesSaySuitAndRank) {
  EXPECT_EQ(TableScene::CardName(Card{Hearts, 9}).toStdString(), "nine of hearts");
  EXPECT_EQ(TableScene::CardName(Card{Spades, Ten}).toStdString(), "ten of spades");
  EXPECT_EQ(TableScene::CardName(Card{Diamonds, Ace}).toStdString(), "ace of diamonds");
  EXPECT_EQ(TableScene::CardName(EmptyCard).toStdString(), "no card");
}

}  // namespace
}  // namespace vesk
