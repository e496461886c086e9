/*
 * Paints a lattice of coloured cubes and three axes with fixed-function OpenGL. A timer that runs
 * from construction asks for repaints while is_reflash_ holds; SetSpecifiedColor and showEvent ask
 * for one themselves. Each paint sets the viewport and camera anew and walks the lattice with the
 * current cut colour. It relies on resizeGL having left the modelview matrix as the current one.
 */
#include "Pellucor/Dialog/Pattern/RGBcube.h"

#include <GL/glu.h>

#include <QOpenGLContext>
#include <algorithm>

namespace {

constexpr GLfloat kWindowGrey = 100.0F / 255.0F;
constexpr double kPitch = 1.1;  // From one small cube to the next; their edge is 1.
constexpr double kAxisLengthPerCube = 1.5;
constexpr int kFullTurn = 360;

constexpr GLdouble kCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                     {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 3, 7, 4},
                              {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 1, 5, 4}};
// The direction of each axis is also its colour.
constexpr GLdouble kAxes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void DrawUnitCube(double x, double y, double z) {
  for (const auto& face : kFaces) {
    glBegin(GL_POLYGON);
    for (const int corner : face) {
      glVertex3d(x + kCorners[corner][0], y + kCorners[corner][1], z + kCorners[corner][2]);
    }
    glEnd();
  }
}

void DrawAxes(double length) {
  glBegin(GL_LINES);
  for (const auto& axis : kAxes) {
    glColor3dv(axis);
    glVertex3d(0, 0, 0);
    glVertex3d(axis[0] * length, axis[1] * length, axis[2] * length);
  }
  glEnd();
}

void UseCentredSquare(QSize size) {
  // The shorter side decides and the rest is halved: 800 by 600 gives a square of 600 that starts
  // at x = 100.
  const int side = std::min(size.width(), size.height());
  glViewport((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

}  // namespace

RGBcube::RGBcube(const QRect& geometry, QWidget* parent, int cube_count, int timer_interval_ms)
    : QOpenGLWidget(parent), cube_count_(cube_count) {
  setGeometry(geometry);
  startTimer(timer_interval_ms, Qt::CoarseTimer);
}

bool RGBcube::IsAvailable() {
  // A trial context shows what the driver gives by default. OpenGL ES and the core profile both
  // lack glBegin and the matrix stack.
  QOpenGLContext context;
  return context.create() && !context.isOpenGLES() &&
         context.format().profile() != QSurfaceFormat::CoreProfile;
}

void RGBcube::SetSpecifiedColor(double R, double G, double B) {
  cut_red_ = R;
  cut_green_ = G;
  cut_blue_ = B;
  update();
}

void RGBcube::initializeGL() {
  glShadeModel(GL_SMOOTH);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void RGBcube::resizeGL(int /*width*/, int /*height*/) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The aspect is 1 because paintGL draws into a square. The eye stands about 52 from the origin,
  // inside the depth range of 1 to 100.
  gluPerspective(45, 1, 1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void RGBcube::paintGL() {
  // Qt resets the viewport to the whole widget before each paint, so resizeGL cannot set it.
  UseCentredSquare(size() * devicePixelRatioF());
  glClearColor(kWindowGrey, kWindowGrey, kWindowGrey, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glLoadIdentity();
  gluLookAt(30, 30, 30, 0, 0, 0, 0, 1, 0);
  if (is_rotate_) {
    glRotated(rotate_angle_, -1, 5, -1);
    rotate_angle_ = (rotate_angle_ + 1) % kFullTurn;
  }
  DrawLattice();
  DrawAxes(cube_count_ * kAxisLengthPerCube);
}

void RGBcube::DrawLattice() const {
  // A double, so that i / last is a fraction: with 5 cubes per edge, i = 3 gives 0.75.
  const double last = cube_count_ - 1;
  for (int i = 0; i < cube_count_; ++i) {
    for (int j = 0; j < cube_count_; ++j) {
      for (int k = 0; k < cube_count_; ++k) {
        // At the initial cut of 1.0 nothing is left out, as no ratio exceeds 1. With 5 per edge
        // and a cut of 0.5 in each channel, indexes 3 and 4 go in each direction, eight cubes in
        // all.
        if (i / last > cut_red_ && j / last > cut_green_ && k / last > cut_blue_) continue;
        glColor3d(i / last, j / last, k / last);
        DrawUnitCube(kPitch * i, kPitch * j, kPitch * k);
      }
    }
  }
}

// An update while hidden is dropped, and a shown widget would compose the picture that it drew
// last: the cut-away colour of an earlier run.
void RGBcube::showEvent(QShowEvent* event) {
  QOpenGLWidget::showEvent(event);
  update();
}

void RGBcube::timerEvent(QTimerEvent* /*event*/) {
  if (is_reflash_) update();
}
