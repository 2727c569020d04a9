// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tmainform.h"

#include "card_art/card_art.h"

#include <algorithm>

namespace vesk {

namespace {
const char* const OutOfResources = "System is out of resources!";
}

TMainForm::TMainForm(int dpr, Shortcuts shortcuts) : dpr_(dpr < 1 ? 1 : dpr) {
  play.Listeners.Add(Honest.Sight);
  PaintBox = {};
  PaintBox.Left = 0, PaintBox.Top = 0, PaintBox.Width = 522, PaintBox.Height = 390;
  // Green at once: at 300 % a white pass first would cost 7 MB of writing.
  PaintBox.Picture = Canvas(paints_, 0, PaintBox.Width, PaintBox.Height, dpr_, false, shortcuts);
  PaintBox.Picture.BrushColor = TableGreen;
  PaintBox.Picture.PenColor = TableGreen;
  PaintBox.Picture.Rectangle(0, 0, PaintBox.Width, PaintBox.Height);

  uint8_t index = 1;
  for (TImage* bg : {&BG0, &BG1}) {
    bg->Top = 320, bg->Width = CardWidth, bg->Height = CardHeight, bg->Visible = false;
    bg->Picture = Canvas(paints_, index++, CardWidth, CardHeight, dpr_, true, shortcuts);
  }
  BG0.Left = 216;
  BG1.Left = 312;

  Label1.Left = 210, Label1.Top = 125, Label1.Width = 161, Label1.Height = 13;
  Label1.Visible = false;
  Label1.Caption = "My card                 Your one";

  MyPts.Left = 16, MyPts.Top = 188, MyPts.Width = 140, MyPts.Height = 20, MyPts.Visible = false;
  HisPts.Left = 16, HisPts.Top = 244, HisPts.Width = 140, HisPts.Height = 20, HisPts.Visible = false;

  Button3.Left = 16, Button3.Top = 323, Button3.Width = 137, Button3.Height = 46;
  Button3.Visible = false;
  Button3.Caption = "Continue";

  StBar.Left = 0, StBar.Top = 390, StBar.Width = 522, StBar.Height = 20;
}

bool TMainForm::FormCreate(std::optional<uint64_t> seed, FixedPicturesAhead ahead) {
  if (seed)
    random.Seed(*seed);
  else
    random.SeedFromTimeOfDay();

  static constexpr Point Positions[12] = {
      {210, 290}, {300, 290}, {390, 290}, {225, 165}, {315, 165}, {405, 165},
      {210, 30},  {300, 30},  {390, 30},  {210, 145}, {300, 145}, {390, 145}};
  for (int i = 1; i <= 12; ++i) data.CardPos[i] = Positions[i - 1];

  Label1.Left = data.CardPos[10].X;
  Label1.Top = data.CardPos[10].Y - 20;

  try {
    // What was painted ahead is ours only where no loader stands in for our art.
    pictures_ = LoadPicture ? PictureSet(dpr_, LoadPicture) : PictureSet(dpr_, nullptr, ahead.Take(dpr_));
    data.BackCard.Rank = 1;
  } catch (const std::exception&) {
    pictures_ = {};
    ShowMessage(OutOfResources);
    return false;
  }
  return true;
}

bool TMainForm::SetPixelRatio(int dpr) {
  dpr = std::max(1, dpr);
  if (dpr == dpr_) return true;
  // The spare is kept whatever happens here: a failed replay leaves it as it was.
  PictureSet fresh;
  const bool spare = !spare_.Empty() && spare_.Dpr() == dpr;
  if (!spare) {
    try {
      // The cards the replay shows are painted side by side while the rest
      // is made here: at ratio 6 a card takes milliseconds. Our own art
      // only; a loader set in its place may not be safe to share.
      std::vector<std::pair<std::size_t, WorkAhead<&PictureSet::PaintCard>>> ahead;
      if (!LoadPicture)
        for (const uint16_t id : paints_.PicturesShown(3))
          if (id < PictureSet::CardCount)
            ahead.emplace_back(id, WorkAhead<&PictureSet::PaintCard>::Start(std::size_t{id}, dpr));
      fresh = PictureSet(dpr, LoadPicture);
      for (auto& [id, card] : ahead) fresh.Put(id, card.Take(id, dpr));
    } catch (const std::exception&) {
      return false;
    }
  }
  const PictureSet& made = spare ? spare_ : fresh;
  Canvas* const canvases[] = {&PaintBox.Picture, &BG0.Picture, &BG1.Picture};
  try {
    paints_.Replay(dpr, canvases, [&made](uint16_t id) { return made.ById(id); });
  } catch (const std::exception&) {
    return false;
  }
  // Forms not yet made or closed keep no pictures.
  if (!pictures_.Empty()) {
    // Zooming back and forth between two steps paints no picture twice.
    PictureSet before = std::move(pictures_);
    pictures_ = spare ? std::move(spare_) : std::move(fresh);
    spare_ = std::move(before);
  } else {
    spare_ = {};
  }
  dpr_ = dpr;
  Changed();
  return true;
}

void TMainForm::FormClose() {
  pictures_ = {};
  spare_ = {};
}

void TMainForm::Changed() {
  if (OnChanged) OnChanged();
}

// Like a desktop's default handler for event code: a failure inside a handler
// is shown to the player instead of taking the program down.
template <typename F>
void TMainForm::Guarded(F&& handler) {
  try {
    // Every card is painted before a handler may need one: one that failed
    // half way would leave the play with no handler to move it on.
    if (!pictures_.AllPainted()) pictures_.PaintAll();
  } catch (const std::exception&) {
    ShowMessage(OutOfResources);
    return;
  }
  try {
    handler();
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  }
  Changed();
}

void TMainForm::PaintBoxMouseUp(int32_t X, int32_t Y) {
  if (Closed) return;
  const MouseUpHandler handler = PaintBoxOnMouseUp;
  Guarded([this, handler, X, Y] {
    if (handler) (this->*handler)(X, Y);
  });
}

void TMainForm::Button3Click() {
  if (Closed || !Button3.Visible) return;
  const ClickHandler handler = Button3OnClick;
  Guarded([this, handler] {
    if (handler) (this->*handler)();
  });
}

void TMainForm::mnQuitClick() {
  if (Closed) return;
  WindowClosing();
  if (OnClose) OnClose();
}

void TMainForm::WindowClosing() {
  if (Closed) return;
  Closed = true;
  if (matchRunning_) {
    matchRunning_ = false;
    // Called from the window's close: nothing may escape into the event loop.
    try {
      play.Listeners.MatchAbandoned(data, LeftBy::WindowClosed, Status(1));
    } catch (const std::exception& e) {
      ShowMessage(e.what());
    }
  }
}

void TMainForm::ShowButton3() {
  Button3.Visible = true;
  Button3.Focused = true;
}

void TMainForm::HideButton3() {
  Button3.Visible = false;
  Button3.Focused = false;
}

void TMainForm::SetStatus(int panel, const std::string& text) {
  StBar.Panels.at(static_cast<std::size_t>(panel)) = text;
}

std::string TMainForm::Status(int panel) const {
  return StBar.Panels.at(static_cast<std::size_t>(panel));
}

void TMainForm::ShowMessage(const std::string& text) {
  Messages.push_back(text);
  Changed();
  if (MessageBox) MessageBox(text);
}

}  // namespace vesk
