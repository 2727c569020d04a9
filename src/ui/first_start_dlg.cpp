// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/first_start_dlg.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <QTextDocument>
#include <QTextEdit>
#include <QPushButton>

#include "rules/product.h"
#include "ui/product_texts.h"
#include "ui/dialog_layout.h"
#include "ui/title_bar.h"

namespace vesk {

TFirstStartDlg::TFirstStartDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Introduction"));
  // A dialog frame with a title and no caption buttons: OK is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(510, 358);
  setModal(true);
  setFont(DialogFont());

  Memo1 = new QTextEdit(this);
  Memo1->setGeometry(24, 8, 465, 289);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setFocusPolicy(Qt::ClickFocus);
  Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
  Memo1->setAcceptRichText(false);
  {
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    Memo1->setPalette(pal);
    QFont f;
    // Free look-alikes first where the original face is missing.
    f.setFamilies({"Times New Roman", "Liberation Serif", "Nimbus Roman", "DejaVu Serif"});
    f.setStyleHint(QFont::Serif);
    f.setPointSize(12);
    Memo1->setFont(f);
  }
  Memo1->setPlainText(tr(product::IntroductionText));

  StaticText1 = new QLabel(this);
  StaticText1->setGeometry(200, 296, 108, 20);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticText1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  StaticText1->setFont(DialogFont(10, true));
  StaticText1->setText(QString::fromUtf8(product::ContactAddress));
  // The address must be read whole: where the face runs wider than the box,
  // the box grows about its own centre.
  const int needed = StaticText1->fontMetrics().horizontalAdvance(StaticText1->text()) + 8;
  if (needed > StaticText1->width())
    StaticText1->setGeometry(200 + 54 - needed / 2, 296, needed, 20);

  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setGeometry(215, 324, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  OKBtn->setFocus(Qt::OtherFocusReason);
  TitleBar::PutWhereNeeded(*this);
}

void TFirstStartDlg::FitMemoText() {
  // The stand-in faces run taller or wider than the original on some screens;
  // the whole text should show without scrolling, so the face shrinks a little
  // where it has to.
  QTextDocument* doc = Memo1->document();
  QFont f = Memo1->font();
  bool fits = false;
  for (qreal size = 12; size >= 8 && !fits; size -= 0.5) {
    f.setPointSizeF(size);
    Memo1->setFont(f);
    doc->setTextWidth(-1);
    const qreal wide = doc->idealWidth();
    doc->setTextWidth(Memo1->width());
    fits = wide <= Memo1->width() && doc->size().height() <= Memo1->height();
  }
  if (fits) return;
  // A translation longer still: the dialog grows to it, the address and OK
  // staying centred below the text.
  doc->setTextWidth(-1);
  const int w = std::max(Memo1->width(), static_cast<int>(std::ceil(doc->idealWidth())) + 2);
  doc->setTextWidth(w);
  const int h = std::max(Memo1->height(), static_cast<int>(std::ceil(doc->size().height())) + 2);
  const int dw = w - Memo1->width(), dh = h - Memo1->height();
  Memo1->resize(w, h);
  setFixedSize(width() + dw, height() + dh);
  for (QWidget* below : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(OKBtn)})
    below->move(below->x() + dw / 2, below->y() + dh);
}

void TFirstStartDlg::showEvent(QShowEvent* e) {
  // Fitted here rather than when made: the dialog is made on every start but
  // shown on few, and each size tried lays the whole text out again.
  if (!fitted_) {
    fitted_ = true;
    FitMemoText();
  }
  QDialog::showEvent(e);
  CentreOnScreen(*this);
  OKBtn->setFocus(Qt::OtherFocusReason);
}

}  // namespace vesk
