// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dlg.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "card_art/card_art.h"
#include "ui/product_texts.h"
#include "ui/application.h"
#include "ui/dialog_layout.h"
#include "ui/title_bar.h"

namespace vesk {

namespace {
QString MemoryCaption() { return TAboutDlg::tr("Memory available to Winblows:    "); }

// A label at its designed box; one without a size (w 0) is sized to its text when laid out.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h, int points, bool bold) {
  auto* l = new QLabel(text, parent);
  l->setFont(DialogFont(points, bold));
  if (w > 0)
    l->setGeometry(x, y, w, h);
  else
    l->move(x, y);
  return l;
}
}  // namespace

std::optional<uint64_t> TotalPhysicalMemory() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return std::nullopt;
  // Widened before multiplying, so the product does not wrap where unsigned long has 32 bits:
  // 2097152 units of 4096 bytes make 8589934592.
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

QString MemoryText(std::optional<uint64_t> bytes) {
  return MemoryCaption() + (bytes ? TAboutDlg::tr("%1 KB").arg(*bytes / 1024) : TAboutDlg::tr("unknown"));
}

TAboutDlg::TAboutDlg(QWidget* parent, MemoryQuery memory) : QDialog(parent), memory_(std::move(memory)) {
  setWindowTitle(tr("About Vesk"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(342, 253);
  setFont(DialogFont());

  ProgramIcon = new QLabel(this);
  ProgramIcon->setGeometry(8, 20, 94, 91);
  ProgramIcon->setAlignment(Qt::AlignCenter);
  ProgramIcon->setAttribute(Qt::WA_TranslucentBackground);
  ProgramIcon->setAccessibleName(tr("Vesk, the program's picture"));

  Label1 = MakeLabel(this, tr("Card game"), 110, 16, 123, 17, 10, true);
  Label2 = MakeLabel(this, tr("'Vesk'"), 112, 40, 0, 0, 20, true);
  Label4 = MakeLabel(this, tr("for Microshaft Winblows 95"), 112, 80, 193, 17, 10, true);
  Label5 = MakeLabel(this, tr(product::MakersNotice), 120, 112, 169, 40, 12, true);
  Label5->setWordWrap(true);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // A bevel showing its bottom line only.
  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(70, 161 + 5, 260, 2);

  Label3 = MakeLabel(this, MemoryCaption(), 72, 176, 225, 17, 0, false);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setGeometry(255, 220, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  FormCreate();
  TitleBar::PutWhereNeeded(*this);
}

void TAboutDlg::FormCreate() { Label3->setText(MemoryText(memory_ ? memory_() : std::nullopt)); }

// What needs the faces measured, and the picture at the screen's ratio: done
// when the dialog is first shown, so that making it at start-up loads no font.
void TAboutDlg::LayOut() {
  laidOut_ = true;
  const int dpr = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF())));
  QPixmap picture = QPixmap::fromImage(PaintProgramPicture(AboutPictureSize, dpr));
  picture.setDevicePixelRatio(dpr);
  ProgramIcon->setPixmap(picture);

  Label2->adjustSize();
  // A translation longer than the designed box: the dialog grows to the
  // right, OK with it, and the makers' notice takes the width it needs to
  // keep to its two lines above the bevel.
  int wide = width();
  for (QLabel* l : {Label1, Label4, Label3})
    wide = std::max(wide, l->x() + l->fontMetrics().horizontalAdvance(l->text()) + 2 + 8);
  wide = std::max(wide, Label2->geometry().right() + 1 + 8);
  int noticeWidth = Label5->width();
  while (Label5->heightForWidth(noticeWidth) > 161 - 112 && Label5->x() + noticeWidth + 8 < 2 * width()) ++noticeWidth;
  wide = std::max(wide, Label5->x() + noticeWidth + 8);
  if (wide > width()) {
    OKBtn->move(OKBtn->x() + wide - width(), OKBtn->y());
    Bevel1->resize(Bevel1->width() + wide - width(), Bevel1->height());
    setFixedSize(wide, height());
  }
  Label5->setFixedWidth(noticeWidth);
  WidenToText(*Label1, width() - 8);
  WidenToText(*Label4, width() - 8);
  // Two lines of this face need a few rows more than the designed box; the
  // bevel below leaves room for them.
  Label5->setFixedHeight(std::clamp(Label5->heightForWidth(Label5->width()), 40, 161 - 112));
  // Word-wrapped like a label that sizes itself: a figure too long even for the
  // widened line takes a second one.
  WidenToText(*Label3, width() - 8);
  Label3->setFixedHeight(std::max(17, Label3->heightForWidth(Label3->width())));
}

void TAboutDlg::showEvent(QShowEvent* e) {
  if (!laidOut_) LayOut();
  QDialog::showEvent(e);
  CentreOnScreen(*this);
  OKBtn->setFocus(Qt::OtherFocusReason);
}

}  // namespace vesk
