#include "ground_pictures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <mutex>

#include "prompts.h"

namespace vermora::app {

namespace {

// The longest side the view keeps: enough for a window's backdrop.
constexpr int kLongestSide = 2048;
// A file bigger than this is no background picture the view reads.
constexpr qint64 kLargestFile = 256ll << 20;

QImage ReadPictureFile(const QString& path) {
  // A set may come from anyone: only a plain file is read (no device, no pipe
  // that would keep the reader waiting), and not a huge one.
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kLargestFile) return {};
  QImageReader reader(path);
  reader.setAutoTransform(false);  // as the renderer lays it: rows as stored
  QSize size = reader.size();
  if (size.isValid() && std::max(size.width(), size.height()) > kLongestSide) {
    size.scale(kLongestSide, kLongestSide, Qt::KeepAspectRatio);
    reader.setScaledSize(size);
  }
  QImage image = reader.read();
  if (image.isNull()) return {};
  if (std::max(image.width(), image.height()) > kLongestSide)
    image = image.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image.convertToFormat(QImage::Format_RGBA8888);
}

// The last pictures read, so that an edit does not read its pictures again
// while their files stay as they were.
struct ReadPicture {
  qint64 size = -1;
  QDateTime modified;
  QImage image;
  std::array<float, 3> mean{};
};
constexpr size_t kPicturesKept = 8;

ReadPicture PictureAt(const QString& path) {
  static std::mutex lock;
  static std::map<QString, ReadPicture> kept;
  const QFileInfo info(path);
  {
    const std::lock_guard<std::mutex> hold(lock);
    const auto it = kept.find(path);
    if (it != kept.end() && it->second.size == info.size() &&
        it->second.modified == info.lastModified())
      return it->second;
  }
  ReadPicture read{info.size(), info.lastModified(), ReadPictureFile(path), {}};
  if (!read.image.isNull()) {
    std::array<double, 3> sum{};
    for (int y = 0; y < read.image.height(); ++y) {
      const uchar* row = read.image.constScanLine(y);
      for (int x = 0; x < read.image.width(); ++x) {
        for (int c = 0; c < 3; ++c) sum[c] += row[4 * x + c];
      }
    }
    const double count = 255.0 * read.image.width() * read.image.height();
    for (int c = 0; c < 3; ++c) read.mean[c] = static_cast<float>(sum[c] / count);
  }
  const std::lock_guard<std::mutex> hold(lock);
  if (kept.size() >= kPicturesKept) kept.clear();
  kept[path] = read;
  return read;
}

QString PathOf(const std::string& folder, const std::string& name) {
  return QDir(FromCore(folder)).filePath(FromCore(name));  // an absolute name stays
}

}  // namespace

GroundPictures ReadGroundPictures(const SceneModel& model, const std::string& folder) {
  GroundPictures pictures;
  for (const SceneSurroundings::Ground& ground : model.surroundings.grounds) {
    if (ground.pattern < 0 || ground.pattern >= static_cast<int>(model.patterns.size())) continue;
    const Pattern& pattern = model.patterns[static_cast<size_t>(ground.pattern)];
    if (pattern.kind != PatternKind::kPicture || pictures.images.count(ground.pattern)) continue;
    const QString name = FromCore(pattern.picture);
    QImage image = PictureAt(PathOf(folder, pattern.picture)).image;
    if (image.isNull()) {
      if (pictures.unread.isEmpty()) pictures.unread = name;
      continue;
    }
    pictures.images.emplace(ground.pattern, std::move(image));
  }
  return pictures;
}

bool ViewPictureColours::Mean(const std::string& name, std::array<float, 3>& rgb) const {
  if (name.empty()) return false;
  const ReadPicture read = PictureAt(PathOf(folder_, name));
  if (read.image.isNull()) return false;
  rgb = read.mean;
  return true;
}

}  // namespace vermora::app
