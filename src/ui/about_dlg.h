// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About Vesk": the program's picture, its name, the makers' notice and the
// machine's memory, the figure taken once when the dialog is made. Its
// labels are fitted to their faces when it is first shown.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace vesk {

// Total physical memory in bytes, from the kernel; empty when it will not say.
std::optional<uint64_t> TotalPhysicalMemory();

using MemoryQuery = std::function<std::optional<uint64_t>()>;

// The text of Label3 for a memory size in bytes.
QString MemoryText(std::optional<uint64_t> bytes);

class TAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutDlg(QWidget* parent = nullptr, MemoryQuery memory = TotalPhysicalMemory);

  QLabel* ProgramIcon = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QFrame* Bevel1 = nullptr;
  QPushButton* OKBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  void LayOut();
  MemoryQuery memory_;
  bool laidOut_ = false;
};

}  // namespace vesk
