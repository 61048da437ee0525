#include "picture/png_colours.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "support/test_support.h"

namespace vermora {
namespace {

using PngColoursTest = test::InTempFolder;

void WritePng(const std::string& path, png_uint_32 width, png_uint_32 height,
              const std::vector<png_byte>& rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

// A pigment's picture: half red, half blue, with a clear pixel that still
// counts, as the renderer lays its colour.
TEST_F(PngColoursTest, MeanOfAPictureByRelativeAndWholeName) {
  WritePng(dir_ + "skin.png", 2, 2, {255, 0, 0, 255, 255, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255});
  const PngPictureColours pictures(dir_);
  for (const std::string& name : {std::string("skin.png"), dir_ + "skin.png"}) {
    std::array<float, 3> rgb{};
    ASSERT_TRUE(pictures.Mean(name, rgb)) << name;
    EXPECT_FLOAT_EQ(rgb[0], 0.5f);
    EXPECT_FLOAT_EQ(rgb[1], 0);
    EXPECT_FLOAT_EQ(rgb[2], 0.5f);
  }
}

// A stranger's texture may name anything: what is not a readable PNG is not
// known, and a pipe or a device does not keep the reader waiting.
TEST_F(PngColoursTest, WhatIsNotAPictureIsNotKnown) {
  std::ofstream(dir_ + "text.png") << "not a picture";
  std::filesystem::create_directory(dir_ + "folder.png");
  ASSERT_EQ(mkfifo((dir_ + "pipe.png").c_str(), 0600), 0);
  const PngPictureColours pictures(dir_);
  for (const char* name : {"", "missing.png", "text.png", "folder.png", "pipe.png", "/dev/zero"}) {
    std::array<float, 3> rgb{9, 9, 9};
    EXPECT_FALSE(pictures.Mean(name, rgb)) << name;
  }
}

}  // namespace
}  // namespace vermora
