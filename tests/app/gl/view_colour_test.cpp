// The 3-D view's colours against POV-Ray's picture of each example creature,
// both at 160x120 through the scene's camera.
#include "view_colour.h"

#include <gtest/gtest.h>

#include <QtGui>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "background/background_rules.h"
#include "compose/composer.h"
#include "ground_pictures.h"
#include "model_picture.h"
#include "params/settings_file.h"
#include "support/test_support.h"

namespace vermora::test {
namespace {

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  std::ifstream list(std::string(VERMORA_DATA_DIR) + "/examples/examples.txt");
  for (std::string line; std::getline(list, line);) {
    if (!line.empty()) names.push_back(line.substr(0, line.find('|')));
  }
  return names;
}

struct Pictures {
  QImage drawn, alone;  // with the surroundings, and without
  Picture povray;
};

// An example, with `texture` for its thing's own when given, and the
// background picture `backdrop` when named.
Pictures Draw(const std::string& name, const std::string& texture = "",
              const std::string& backdrop = "") {
  ParameterSet set;
  EXPECT_TRUE(LoadSettings(std::string(VERMORA_DATA_DIR) + "/examples/" + name + ".vmx", set).ok());
  if (!texture.empty()) {  // with the include lines a designer writes for it
    set.SetText("EdThingTexture", texture);
    set.SetText("EdInc2", "#include \"metals.inc\"");
    set.SetText("EdInc3", "#include \"stones.inc\" #include \"woods.inc\"");
  }
  if (!backdrop.empty()) ChoosePictureFile(set, backdrop);
  set.SetText("edImageW", "160");
  set.SetText("edImageH", "120");
  const ComposeResult composed = ComposeAtFixedClock(set);
  const app::ViewPictureColours colours("/");
  auto model =
      std::make_shared<SceneModel>(ReadSceneModel(composed.scene, &app::ModelIncludes(), &colours));
  auto pictures = std::make_shared<app::GroundPictures>(app::ReadGroundPictures(*model, "/"));
  app::BuiltModel built{model, 160.0 / 120.0, 0, pictures};
  EXPECT_TRUE(built.model->error.empty()) << built.model->error;
  // Anti-aliased as the view's picture is, so a thin spine is a faint line in
  // both rather than a line in one and dots in the other.
  const Rendered povray = RenderScene(composed.scene, "160", "120", true);
  EXPECT_TRUE(povray.outcome.ok()) << povray.outcome.failure;
  QString error;
  Pictures p{app::DrawModelPicture(built, QSize(160, 120), &error),
             app::DrawModelPicture(built, QSize(160, 120), &error, false), povray.picture};
  EXPECT_FALSE(p.drawn.isNull()) << error.toStdString();
  return p;
}

// The view beside POV-Ray's picture, as `name`.png in $VERMORA_COLOUR_PICTURES when set.
void SaveToLookAt(const QImage& drawn, const Picture& povray, const std::string& name) {
  const char* folder = std::getenv("VERMORA_COLOUR_PICTURES");
  if (!folder) return;
  QImage both(320, 120, QImage::Format_RGB32);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      both.setPixel(x, y, drawn.pixel(x, y));
      both.setPixel(160 + x, y, povray.at(x, y));
    }
  }
  both.save(QString("%1/%2.png").arg(folder, QString::fromStdString(name)));
}

// The colour difference over the pixels the view gives the creature: their median.
double CreatureDeltaE(const std::string& name, const std::string& texture = "") {
  const auto [drawn, alone, povray] = Draw(name, texture);
  if (drawn.isNull() || povray.pixels.size() != 160u * 120u) return 1e9;
  std::string file = name;
  for (char c : texture) {
    if (std::isalnum(static_cast<unsigned char>(c))) file += c;
  }
  SaveToLookAt(drawn, povray, file);
  std::vector<double> differences;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      const QRgb a = alone.pixel(x, y);
      if (qRed(a) + qGreen(a) + qBlue(a) <= 24) continue;  // no creature here
      differences.push_back(DeltaE76(drawn.pixel(x, y), povray.at(x, y)));
    }
  }
  EXPECT_GE(differences.size(), 30u) << name << ": the view shows no creature";
  return Median(differences);
}

// The most each may differ: 12, a difference a designer sees but that keeps
// the colours and finish; a little more where thin turbulent bands follow
// noise of the view's own, alike to POV-Ray's in spread but not in shape.
double Allowed(const std::string& name) { return name == "peacock-plume" ? 13 : 12; }

TEST(ViewColourTest, ExamplesLookAsPovrayRendersThem) {
  std::vector<double> all;
  for (const std::string& name : ExampleNames()) {
    const double difference = CreatureDeltaE(name);
    std::printf("colour difference %-18s %5.1f\n", name.c_str(), difference);
    RecordProperty("delta_e_" + name, std::to_string(difference));
    EXPECT_LE(difference, Allowed(name)) << name;
    all.push_back(difference);
  }
  ASSERT_EQ(all.size(), 15u);
  std::printf("colour difference %-18s %5.1f\n", "median of all", Median(all));
  EXPECT_LE(Median(all), 8);
}

// As for the examples: more where POV-Ray's turbulence puts the marble's
// veins elsewhere.
double AllowedNamed(std::string_view texture) {
  if (texture == "texture {pigment {Red_Marble}}") return 16;
  return 12;
}

// The named textures of POV-Ray's include files, on the golden knot.
TEST(ViewColourTest, NamedTexturesLookAsPovrayRendersThem) {
  for (const char* texture :
       {"texture {T_Gold_1A}", "texture {T_Copper_3C}", "texture {pigment {Jade}}",
        "texture {T_Wood1}", "texture {T_Stone5}", "texture {pigment {Red_Marble}}",
        "texture {pigment {color CHSV2RGB(<200, 0.8, 0.9>)}}"}) {
    const double difference = CreatureDeltaE("golden-knot", texture);
    std::printf("colour difference %-28s %5.1f\n", texture, difference);
    EXPECT_LE(difference, AllowedNamed(texture)) << texture;
  }
}

// The sky above the sea and the sea below it, as POV-Ray draws them; black
// with the surroundings off.
TEST(ViewColourTest, SkyAndSeaStandBehindTheCreature) {
  const auto [drawn, alone, povray] = Draw("golden-knot");
  ASSERT_FALSE(drawn.isNull());
  for (const QPoint at : {QPoint(4, 4), QPoint(155, 30), QPoint(4, 110)}) {
    EXPECT_LT(DeltaE76(drawn.pixel(at), povray.at(at.x(), at.y())), 20) << at.x() << "," << at.y();
    EXPECT_EQ(alone.pixel(at), qRgb(0, 0, 0));
  }
}

// A background picture fills the view behind the creature as it fills
// POV-Ray's: a picture of four colours, its top row at the top, the sea
// below mirroring it, the clouds above hazing it.
TEST(ViewColourTest, BackgroundPictureFillsTheViewAsInPovray) {
  const std::string folder = MakeTempFolder();
  QImage quarters(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      quarters.setPixel(x, y,
                        y < 24 ? (x < 32 ? qRgb(200, 40, 40) : qRgb(40, 160, 60))
                               : (x < 32 ? qRgb(40, 60, 200) : qRgb(230, 210, 90)));
    }
  }
  const std::string file = folder + "/quarters.png";
  ASSERT_TRUE(quarters.save(QString::fromStdString(file)));
  const auto [drawn, alone, povray] = Draw("golden-knot", "", file);
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(drawn.isNull());
  SaveToLookAt(drawn, povray, "background-picture");
  std::vector<double> differences;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      const QRgb a = alone.pixel(x, y);
      if (qRed(a) + qGreen(a) + qBlue(a) > 0) continue;  // the creature's
      differences.push_back(DeltaE76(drawn.pixel(x, y), povray.at(x, y)));
    }
  }
  ASSERT_GE(differences.size(), 160u * 120u / 2);
  // A quarter out of place differs by 40 or more; POV-Ray's clouds streak it.
  EXPECT_LT(Median(differences), 8);
  for (const QPoint at : {QPoint(3, 3), QPoint(156, 3), QPoint(3, 116), QPoint(156, 116)})
    EXPECT_LT(DeltaE76(drawn.pixel(at), povray.at(at.x(), at.y())), 10) << at.x() << "," << at.y();
}

// A picture laid on the creature: the view shows its mean colour, which is
// the colour a designer sees in POV-Ray's picture of a fine-grained skin. A
// grey in its place differs by 50.
TEST(ViewColourTest, PictureOnTheCreatureShowsItsColour) {
  const std::string folder = MakeTempFolder();
  QImage speckles(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x)
      speckles.setPixel(x, y, (x + y) % 2 ? qRgb(230, 120, 40) : qRgb(190, 90, 30));
  }
  const std::string file = folder + "/speckles.png";
  ASSERT_TRUE(speckles.save(QString::fromStdString(file)));
  const double difference =
      CreatureDeltaE("golden-knot", "texture {pigment {image_map {png \"" + file + "\"}}}");
  std::filesystem::remove_all(folder);
  std::printf("colour difference picture on the creature %5.1f\n", difference);
  EXPECT_LE(difference, 8);
}

}  // namespace
}  // namespace vermora::test
