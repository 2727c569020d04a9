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
    make_ = std::move(make);
  }
  void clear() {
    pictures_.clear();
    make_ = nullptr;
  }
  std::size_t size() const { return pictures_.size(); }
  bool empty() const { return pictures_.empty(); }

  // Picture i, made elsewhere, in place of making it at its first use.
  void Put(std::size_t i, QImage picture) { pictures_.at(i) = std::move(picture); }

  const QImage& operator[](std::size_t i) const {
    QImage& p = pictures_.at(i);
    if (p.isNull() && make_) p = make_(i);
    return p;
  }

 private:
  mutable std::vector<QImage> pictures_;
  Maker make_;
};

}  // namespace vesk
