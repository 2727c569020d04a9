// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A title bar of the program's own for a window that cannot grow. Qt's
// decorations on Wayland always offer to maximize; a window that keeps its
// size there is made frameless and carries this bar instead: its icon and
// title, minimize and close where its flags ask for them, never maximize.
#include <QAbstractButton>
#include <QWidget>

namespace vesk {

// One caption button, its glyph drawn on the device's own pixels.
class TitleButton : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Kind { Minimize, Close };
  TitleButton(Kind kind, QWidget* parent);
  Kind Which() const { return kind_; }
  // The glyph's square in device pixels, within the button's.
  QRect GlyphRect() const;
  // The stroke of the glyph in device pixels.
  int Stroke() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Kind kind_;
};

class TitleBar : public QWidget {
  Q_OBJECT
 public:
  // Whether windows that cannot grow need the bar here: on Wayland.
  static bool Needed();
  // Puts a bar on top of the top-level window w before it is first shown:
  // w turns frameless, what it shows moves down by the bar's height and its
  // size grows by as much, so its own area stays as it was.
  static TitleBar* Put(QWidget& w);
  // Put where Needed; nothing elsewhere.
  static TitleBar* PutWhereNeeded(QWidget& w);
  // The bar a window was given, if any.
  static TitleBar* Of(const QWidget& w);

  // The buttons the window's flags ask for (null where they ask for none).
  TitleButton* Minimize() const { return minimize_; }
  TitleButton* Close() const { return close_; }
  // Where the title is written, in the bar's pixels.
  QRect TitleRect() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  explicit TitleBar(QWidget& w);
  void LayOut();

  QWidget& window_;
  TitleButton* minimize_ = nullptr;
  TitleButton* close_ = nullptr;
};

}  // namespace vesk
