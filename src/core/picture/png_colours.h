#pragma once

#include <string>

#include "model/picture_colours.h"

namespace vermora {

// The colours of the PNG pictures a scene names, a relative name taken from
// `folder`. A picture may be a stranger's: only a plain file is read (no
// device, no pipe that would keep the reader waiting), and not a huge one.
// Other kinds of picture are not known.
class PngPictureColours : public PictureColours {
 public:
  explicit PngPictureColours(std::string folder) : folder_(std::move(folder)) {}
  bool Mean(const std::string& name, std::array<float, 3>& rgb) const override;

 private:
  std::string folder_;
};

}  // namespace vermora
