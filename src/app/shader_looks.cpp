#include "shader_looks.h"

#include <QDebug>

#include "model_shaders.h"

namespace vermora::app {

int LookOf(const Pattern& pattern) {
  int look = kPatterned;
  if (pattern.turbulence > 0) look |= kTurbulent;
  if (pattern.kind == PatternKind::kGranite || pattern.kind == PatternKind::kAgate ||
      pattern.kind == PatternKind::kNoise)
    look |= kNoisy;
  return look;
}

std::unique_ptr<QOpenGLShaderProgram> ShaderLooks::Build(bool backdrop, int look, QString& error) {
  QByteArray defines;
  for (const auto& [bit, name] : {std::pair{kPatterned, "PATTERNED"},
                                  {kTurbulent, "TURBULENT"},
                                  {kNoisy, "NOISY"},
                                  {kMirrors, "MIRRORS"},
                                  {kShadowed, "SHADOWED"}}) {
    if (look & bit) defines += QByteArray("#define ") + name + "\n";
  }
  const QByteArray fragment =
      QByteArray(backdrop ? shaders::kBackdropHead : shaders::kFragmentHead) + defines +
      shaders::kSceneLight + (backdrop ? shaders::kBackdropMain : shaders::kFragmentMain);
  auto program = std::make_unique<QOpenGLShaderProgram>();
  if (program->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                       backdrop ? shaders::kBackdropVertex : shaders::kVertex) &&
      program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) && program->link()) {
    return program;
  }
  error = program->log();
  return nullptr;
}

bool ShaderLooks::Initialize(QString& error) {
  for (const bool backdrop : {false, true}) {
    auto program = Build(backdrop, kAllLooks, error);
    if (!program) return false;
    programs_[{backdrop, kAllLooks}] = std::move(program);
  }
  return true;
}

QOpenGLShaderProgram& ShaderLooks::Get(bool backdrop, int look) {
  auto& program = programs_[{backdrop, look}];
  if (!program) {
    QString error;
    program = Build(backdrop, look, error);
    if (!program) {  // the whole shader was built: a part of it should be too
      qWarning() << "a shader of the 3-D view:" << error;
      programs_.erase({backdrop, look});
      return *programs_.at({backdrop, kAllLooks});
    }
  }
  return *program;
}

}  // namespace vermora::app
