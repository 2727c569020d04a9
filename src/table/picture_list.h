// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image list of the card pictures: a fixed number of pictures by index,
// each made when it is first asked for and kept from then on.
#include <QImage>
#include <cstddef>
#include <functional>
#include <vector>

namespace vesk {

class PictureList {
 public:
  // Makes picture i; throws when it cannot.
  using Maker = std::function<QImage(std::size_t i)>;

  void Reset(std::size_t count, Maker make) {
    pictures_.assign(count, QImage());
    made_ = 0;
    make_ = std::move(make);
  }
  void clear() {
    pictures_.clear();
    made_ = 0;
    make_ = nullptr;
  }
  std::size_t size() const { return pictures_.size(); }
  bool empty() const { return pictures_.empty(); }

  // Picture i, made elsewhere, in place of making it at its first use.
  void Put(std::size_t i, QImage picture) {
    QImage& p = pictures_.at(i);
    made_ = made_ - !p.isNull() + !picture.isNull();
    p = std::move(picture);
  }

  const QImage& operator[](std::size_t i) const {
    QImage& p = pictures_.at(i);
    if (p.isNull() && make_) {
      p = make_(i);
      made_ += !p.isNull();
    }
    return p;
  }
  // Every picture made: none is left to make at its first use.
  bool AllMade() const { return made_ == pictures_.size(); }

 private:
  mutable std::vector<QImage> pictures_;
  mutable std::size_t made_ = 0;
  Maker make_;
};

}  // namespace vesk
