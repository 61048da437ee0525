#include <assimp/material.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>
#include <png.h>

#include <assimp/Importer.hpp>
#include <cstring>
#include <filesystem>

#include "model/scene_model.h"
#include "params/settings_file.h"
#include "support/test_support.h"

namespace vermora {
namespace {

namespace fs = std::filesystem;

using MeshCliTest = test::InTempFolder;

TEST_F(MeshCliTest, WritesTheMeshAndCountsIt) {
  test::ShellRun run = test::Cli("mesh -o " + dir_ + "c.stl --detail 8");
  ASSERT_EQ(run.code, 0) << run.output;
  const size_t triangles = 240 * UnitMesh(Primitive::Sphere, 0, 8).indices.size() / 3;
  EXPECT_NE(run.output.find("240 objects, " + std::to_string(triangles) + " triangles"),
            std::string::npos)
      << run.output;
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(dir_ + "c.stl", 0);
  ASSERT_NE(scene, nullptr);
  size_t read = 0;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) read += scene->mMeshes[m]->mNumFaces;
  EXPECT_EQ(read, triangles);
  EXPECT_NE(test::Cli("mesh --help").output.find("negating z"), std::string::npos);
  struct Case {
    std::string args;
    int code;
  };
  for (const Case& c :
       {Case{"mesh", 2}, Case{"mesh -o " + dir_ + "c.ply", 2}, Case{"mesh -o x.glb --detail 2", 2},
        Case{"mesh " + dir_ + "missing.vmx -o " + dir_ + "c.glb", 1},
        Case{"mesh -o " + dir_ + "no/folder/c.glb", 1}}) {
    EXPECT_EQ(test::Cli(c.args).code, c.code) << c.args;
  }
}

// A thing whose texture lays a picture, named from where the command runs:
// the mesh gives it the picture's mean colour, here half red and half blue.
TEST_F(MeshCliTest, PictureTextureGivesItsMeanColour) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGB;
  const png_byte pixels[] = {255, 0, 0, 0, 0, 255};
  ASSERT_TRUE(png_image_write_to_file(&image, (dir_ + "skin.png").c_str(), 0, pixels, 0, nullptr));
  ParameterSet set;
  ASSERT_TRUE(LoadSettings(std::string(VERMORA_DATA_DIR) + "/examples/golden-knot.vmx", set).ok());
  set.SetText("EdThingTexture", "texture {pigment {image_map {png \"skin.png\"}}}");
  ASSERT_TRUE(SaveSettings(dir_ + "knot.vmx", set).ok());
  const test::ShellRun run = test::Shell(
      "cd '" + dir_ + "' && '" VERMORA_CLI_PATH "' mesh knot.vmx -o knot.obj --detail 8");
  ASSERT_EQ(run.code, 0) << run.output;
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(dir_ + "knot.obj", 0);
  ASSERT_NE(scene, nullptr);
  bool found = false;
  for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
    aiColor4D c;
    if (scene->mMaterials[m]->Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS)
      found = found || (std::abs(c.r - .5f) < 1e-3 && c.g < 1e-3 && std::abs(c.b - .5f) < 1e-3);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace vermora
