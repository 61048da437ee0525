#pragma once

#include <QOpenGLShaderProgram>
#include <QString>
#include <map>
#include <memory>

#include "model/scene_model.h"

namespace vermora::app {

// What a group of objects (or the backdrop) needs of the view's fragment
// shader. Mesa's software OpenGL runs every branch of a shader for every
// pixel, taken or not, so each group is drawn by a program built with only
// the parts it needs: a plain object costs no pattern noise, a matte one no
// mirrored surroundings.
enum Look : int {
  kPatterned = 1,  // a pattern with its colour map
  kTurbulent = 2,  // ... with turbulence
  kNoisy = 4,      // ... of noise (granite, agate, bozo and the like)
  kMirrors = 8,    // reflects the surroundings
  kShadowed = 16,  // the lights' shadow maps are made
  kAllLooks = 31,
};

// What a pattern needs (kPatterned and the others).
int LookOf(const Pattern& pattern);

// The programs for the creature and the backdrop, one a look, built when first
// asked for. Needs the context they are built in to be current.
class ShaderLooks {
 public:
  // Builds the programs of every look, for the creature and the backdrop;
  // false (with `error`) when the context cannot run them.
  bool Initialize(QString& error);
  // The program of `look`, or the one of every look when it cannot be built.
  QOpenGLShaderProgram& Creature(int look) { return Get(false, look); }
  QOpenGLShaderProgram& Backdrop(int look) { return Get(true, look); }
  void Clear() { programs_.clear(); }

 private:
  QOpenGLShaderProgram& Get(bool backdrop, int look);
  static std::unique_ptr<QOpenGLShaderProgram> Build(bool backdrop, int look, QString& error);

  std::map<std::pair<bool, int>, std::unique_ptr<QOpenGLShaderProgram>> programs_;
};

}  // namespace vermora::app
