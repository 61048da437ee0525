#pragma once

#include <array>
#include <string>

namespace vermora {

// The mean colour of a picture a pigment lays on an object (an image_map),
// which the model gives the object: the view cannot lay the picture itself,
// and a grey would tell the designer nothing of it. Reading the file is the
// caller's, as the renderer would find it.
class PictureColours {
 public:
  virtual ~PictureColours() = default;
  // The mean red, green and blue (0 to 1, as the picture stores them) of the
  // picture the scene names `name`; false when it cannot be read.
  virtual bool Mean(const std::string& name, std::array<float, 3>& rgb) const = 0;
};

}  // namespace vermora
