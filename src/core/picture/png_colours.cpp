#include "picture/png_colours.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace vermora {
namespace {

namespace fs = std::filesystem;

// No picture a pigment names is larger than these.
constexpr std::uintmax_t kLargestFile = 256ull << 20;
constexpr png_uint_32 kLargestPixels = 64u << 20;

}  // namespace

bool PngPictureColours::Mean(const std::string& name, std::array<float, 3>& rgb) const {
  if (name.empty()) return false;
  const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : fs::path(folder_) / name;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kLargestFile || ec) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (image.width == 0 || image.height == 0 || image.height > kLargestPixels / image.width) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;  // 8-bit values; a clear pixel counts with its colour
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  std::array<double, 3> sum{};
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) sum[c] += pixels[i + c];
  }
  const double count = static_cast<double>(image.width) * image.height * 255;
  for (size_t c = 0; c < 3; ++c) rgb[c] = static_cast<float>(sum[c] / count);
  return true;
}

}  // namespace vermora
