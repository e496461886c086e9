/*
 * Checks the pictures in the resources from two sides. One group of tests searches the program's
 * sources for picture names and looks each up under :/Image; the other opens the pictures and
 * inspects their pixels. For the two chromaticity diagrams, a table holds the mapping from xy to
 * pixels, and known colours and points of the spectral locus are looked up through it. A diagram
 * that is redrawn or resized therefore needs its mapping changed too.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <numbers>
#include <set>

#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

QStringList Pictures() { return QDir(":/Image").entryList(); }

QImage Load(const QString& name) { return QImage(":/Image/" + name); }

// The pictures that `code` names and the resources lack. A name stands in a resource path or is a
// string of its own; the name of a set, which lacks the ending, needs one picture at least.
QStringList MissingPictures(QString code) {
  // Adjoining literals are one string to the compiler, so the quotes between them go first.
  // Otherwise "no " "such.png" would be found as such.png.
  static const QRegularExpression kAdjoiningStrings(R"re("\s+")re");
  // The first group takes a whole file name, the second a set such as Icon_Confirm. A name must
  // begin with a letter or digit, which keeps a mere suffix like "_G.png" out.
  static const QRegularExpression kName(
      R"re((?::/Image/|")([A-Za-z0-9][\w +.%-]*\.(?:png|PNG))["\\)]|(?::/Image/|")(Icon_[\w ]+)")re");
  // escape() has already put a backslash before the percent sign, so a placeholder reads \%1 by
  // the time it is replaced.
  static const QRegularExpression kPlaceholder(R"re(\\%\d)re");
  QStringList missing;
  for (auto matches = kName.globalMatch(code.remove(kAdjoiningStrings)); matches.hasNext();) {
    const QRegularExpressionMatch match = matches.next();
    const QString name = match.captured(match.lastCapturedIndex());
    const QString pattern = QRegularExpression::escape(name).replace(kPlaceholder, ".+") +
                            (match.lastCapturedIndex() == 2 ? ".+" : "");
    // indexOf() wants the expression to match an entire entry, which is why a set needs the ".+"
    // at its end. The match heeds case: Arrow.png is missing although arrow.png exists.
    if (Pictures().indexOf(QRegularExpression(pattern)) < 0) missing << name;
  }
  return missing;
}

TEST(Pictures, TheSearchForNamesKnowsEveryWayToWriteOne) {
  EXPECT_EQ(MissingPictures(R"code(
      ":/Image/Pellucor Logo+.png" + "image: url(:/Image/arrow.png)" + "Icon_Add_%1.png",
      "Icon_Confirm", "_G.png", ":/Image/Arrow.png", "url(:/Image/no " "such.png);", "Gone.PNG",
      "Icon_Gone_%1.png", "Icon_Gone")code")
                .join('|'),
            "Arrow.png|no such.png|Gone.PNG|Icon_Gone_%1.png|Icon_Gone");
}

TEST(Pictures, EveryPictureThatTheCodeNamesExists) {
  QDirIterator files(SourcePath("Pellucor"), {"*.h", "*.cpp"}, QDir::Files,
                     QDirIterator::Subdirectories);
  // Without this, a wrong source path would let the test pass with no file read.
  ASSERT_TRUE(files.hasNext());
  while (files.hasNext()) {
    const QString path = files.next();
    EXPECT_EQ(MissingPictures(ReadFile(path)).join(", "), QString()) << path.toStdString();
  }
}

// The renderer makes an empty picture of a drawing whose references it cannot resolve.
TEST(Pictures, NoPictureIsBlank) {
  ASSERT_FALSE(Pictures().isEmpty());
  for (const QString& name : Pictures()) {
    const QImage picture = Load(name);
    std::set<QRgb> colors;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) colors.insert(picture.pixel(x, y));
    }
    // A blank picture has one colour, and one that fails to load has no pixels at all; both fall
    // short of three.
    EXPECT_GT(colors.size(), 2U) << name.toStdString();
  }
}

struct Background {
  const char* name;
  QSize size;
  QPointF (*pixel_of_xy)(QPointF);
};

// D65 at (0.3127, 0.3290) lands near pixel (147, 225) in the first picture. The second takes u' =
// 4x / (−2x + 12y + 3) and v' = 9y / (−2x + 12y + 3) at 490 pixels to the unit, which gives about
// (113, 81). Pixel rows count downwards, hence the minus before y.
constexpr Background kBackgrounds[] = {
    {"CIExy1931.png",
     {344, 385},
     [](QPointF xy) { return QPointF(27 + xy.x() * 306 / 0.8, 350 - xy.y() * 343 / 0.9); }},
    {"326x326_CIE_1976_UCS.png",
     {326, 326},
     [](QPointF xy) {
       const double scale = 490 / (-2 * xy.x() + 12 * xy.y() + 3);
       return QPointF(16 + 4 * xy.x() * scale, 310 - 9 * xy.y() * scale);
     }},
};

TEST(Pictures, TheDiagramsShowEachColourWhereTheWindowsPlotIt) {
  const std::pair<QPointF, QColor> srgb[] = {{{0.3127, 0.3290}, Qt::white},
                                             {{0.4193, 0.5053}, Qt::yellow},
                                             {{0.2246, 0.3287}, Qt::cyan},
                                             {{0.3209, 0.1542}, Qt::magenta}};
  for (const Background& background : kBackgrounds) {
    const QImage picture = Load(background.name);
    // The mapping holds for this size alone, so the pixels are not worth comparing if it differs.
    ASSERT_EQ(picture.size(), background.size);
    for (const auto& [xy, expected] : srgb) {
      SCOPED_TRACE(background.name + expected.name().toStdString());
      const QColor shown = picture.pixelColor(background.pixel_of_xy(xy).toPoint());
      // Near 0 the sRGB curve is so steep that half a pixel moves a channel by some 20 levels.
      const auto tolerance = [](int level) { return level == 0 ? 30 : 4; };
      EXPECT_NEAR(shown.red(), expected.red(), tolerance(expected.red()));
      EXPECT_NEAR(shown.green(), expected.green(), tolerance(expected.green()));
      EXPECT_NEAR(shown.blue(), expected.blue(), tolerance(expected.blue()));
    }
  }
}

TEST(Pictures, TheHorseshoesEndAtThePublishedSpectralLocus) {
  // CIE 1931 at 490, 500, 520, 560 and 600 nm.
  const QPointF locus[] = {
      {0.0454, 0.2950}, {0.0082, 0.5384}, {0.0743, 0.8338}, {0.3731, 0.6245}, {0.6270, 0.3725}};
  for (const Background& background : kBackgrounds) {
    const QImage picture = Load(background.name);
    for (const QPointF xy : locus) {
      // On the edge, the pixels around the point are partly coloured and partly white or grey.
      std::set<bool> coloured;
      // Eight points on a circle of two pixels around the locus must include both kinds. If the
      // edge lay clearly further off, they would all fall on one side and the set would hold one
      // value.
      for (int step = 0; step < 8; ++step) {
        const double angle = step * std::numbers::pi / 4;
        const QPointF pixel =
            background.pixel_of_xy(xy) + 2 * QPointF(std::cos(angle), std::sin(angle));
        coloured.insert(picture.pixelColor(pixel.toPoint()).hsvSaturation() > 128);
      }
      EXPECT_EQ(coloured.size(), 2U) << background.name << ' ' << xy.x() << ' ' << xy.y();
    }
  }
}

}  // namespace
