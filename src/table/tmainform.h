// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's logic: its components, its pictures and every handler
// and drawing routine of the card table. It runs without a display; the Qt
// window in the widget layer owns one, shows its components and forwards
// mouse releases, Continue presses and menu commands to it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ahead/work_ahead.h"
#include "rules/data.h"
#include "rules/honest_opponent.h"
#include "rules/opponent.h"
#include "rules/play.h"
#include "rules/random.h"
#include "canvas/paint_log.h"
#include "table/components.h"
#include "table/picture_set.h"

namespace vesk {

class TMainForm : public TablePort {
 public:
  // dpr: the integer device pixel ratio the pictures are painted at.
  // Its canvases take the shortcuts as told: the picture is the same either way.
  explicit TMainForm(int dpr = 1, Shortcuts shortcuts = Shortcuts::On);
  ~TMainForm() override = default;
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // --- the window and its components ---------------------------------------
  std::string Caption = "Vesk";
  static constexpr int ClientWidth = 522, ClientHeight = 410;
  TImage PaintBox, BG0, BG1;
  TLabel Label1;
  TLabel MyPts, HisPts;  // static texts with a sunken border
  TButton Button3;
  TStatusBar StBar;

  // The card pictures (38, see the index rule in DrawCard), the sideways back
  // (96 x 71) and a penalty window (70 x 50), at the form's ratio.
  const PictureList& CardIL() const { return pictures_.Cards(); }
  const QImage& PackBack() const { return pictures_.PackBack(); }
  const QImage& WindowMark() const { return pictures_.WindowMark(); }
  static constexpr uint16_t PackBackId = PictureSet::PackBackId, WindowMarkId = PictureSet::WindowMarkId;

  Data data;
  Random random;
  // What the rules are handed beside data; listeners are added to play.Listeners.
  Play play{*this, random};

  // Who plays the computer's seat from the next "&New deal" on; the match
  // in play keeps the one it began with (CurrentOpponent).
  Opponent NextOpponent = Opponent::Standard;
  Opponent CurrentOpponent() const { return current_; }
  // Hears every deal; plays only in a match begun with Opponent::Honest.
  HonestOpponent Honest;

  // --- seams to the outside -------------------------------------------------
  // Pictures by resource name in place of our own art; tests set it to make
  // one fail. Either way each card picture is painted at its first use, the
  // others in FormCreate.
  PictureSet::Source LoadPicture;
  // The pictures FormCreate makes at once with our own art: the sideways back
  // and the window mark, painted on another thread while the form and its
  // table are made.
  using FixedPictures = PictureSet::Fixed;
  using FixedPicturesAhead = WorkAhead<&PictureSet::PaintFixed>;
  // A modal message box with OK. Without one the text is only recorded.
  std::function<void(const std::string&)> MessageBox;
  std::vector<std::string> Messages;  // every message shown, in order
  // Called once when the window is to close ("&Exit", the close box, a fatal path).
  std::function<void()> OnClose;
  bool Closed = false;
  // Told after every change a handler has made, so a view can refresh.
  std::function<void()> OnChanged;

  // --- creation and closing -------------------------------------------------
  // False when a picture could not be made: "System is out of resources!" has
  // been shown and the table must not be shown.
  // The fixed pictures are taken from ahead when they were painted at the
  // form's ratio; not at all when LoadPicture is set.
  bool FormCreate(std::optional<uint64_t> seed = std::nullopt, FixedPicturesAhead ahead = {});
  void FormClose();

  // --- events the window forwards ---------------------------------------------
  void PaintBoxMouseUp(int32_t X, int32_t Y);  // release of any button
  void Button3Click();                         // click, Enter or Space; ignored while hidden
  void mnStartClick();                         // "&New deal"
  void mnQuitClick();                          // "&Exit"
  // The window is closing ("&Exit", the close box): later events are ignored.
  void WindowClosing();

  // --- bindings: re-pointed from phase to phase; null ignores the event ------
  using MouseUpHandler = void (TMainForm::*)(int32_t X, int32_t Y);
  using ClickHandler = void (TMainForm::*)();
  MouseUpHandler PaintBoxOnMouseUp = nullptr;
  ClickHandler Button3OnClick = nullptr;

  // --- drawing ----------------------------------------------------------------
  void DrawCard(int32_t x, int32_t y, Card card) override;
  void MoveCard(uint8_t player, uint8_t handSlot, uint8_t tableSlot, Card card) override;
  void DrawPack();
  void DrawMy() override;
  void FillGreen(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void DrawPackBack(int32_t x, int32_t y) override;
  Canvas& Table() { return PaintBox.Picture; }

  // --- the pixel ratio ------------------------------------------------------------
  int Dpr() const { return dpr_; }
  // Makes the pictures again at dpr and paints PaintBox, BG0 and BG1 at it
  // exactly as if every drawing so far had been done there: the game goes on
  // as before. False, with nothing changed, when a picture cannot be made.
  bool SetPixelRatio(int dpr);
  const PaintLog& Paints() const { return paints_; }

  // --- status texts and messages (TablePort) --------------------------------
  void SetStatus(int panel, const std::string& text) override;
  std::string Status(int panel) const override;
  void ShowMessage(const std::string& text) override;
  void Quit() override { mnQuitClick(); }

  // --- match and deal start ---------------------------------------------------
  void InitThisDeal();

  // --- turn flow ----------------------------------------------------------------
  void MakeMove();
  void EndMove() override;

  // --- the human's card choice ------------------------------------------------
  void PrepareHisLead();
  void PromptHisMove() override;
  void ChooseCard(int32_t X, int32_t Y);
  void EndChoosing();
  static bool InRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t X,
                     int32_t Y);

  // --- deal scoring and match end -------------------------------------------
  void EndParty();
  void EndGame();

  // --- who leads first ----------------------------------------------------------
  void WhoFirstStart();
  void WhoFirstClick(int32_t X, int32_t Y);
  void WhoFirstResult();
  void WhoFirstPress();

  // Shows Button3 and gives it the keyboard focus.
  void ShowButton3();
  void HideButton3();

 private:
  void Changed();
  template <typename F>
  void Guarded(F&& handler);
  int dpr_ = 1;
  PaintLog paints_;  // of PaintBox, BG0 and BG1, in that order
  PictureSet pictures_;
  PictureSet spare_;  // the pictures at the ratio before
  Point drawClick_{};  // the release that picked from the fan, for the listeners
  bool matchRunning_ = false;  // a match has begun and its verdict is not shown
  Opponent current_ = Opponent::Standard;  // who plays in the match begun last
};

}  // namespace vesk
