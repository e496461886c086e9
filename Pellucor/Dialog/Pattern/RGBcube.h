// The RGB cube as a lattice of small cubes, with the corner beyond one colour cut away.
#pragma once

#include <QOpenGLWidget>

class RGBcube : public QOpenGLWidget {
  Q_OBJECT

 public:
  RGBcube(const QRect& geometry, QWidget* parent, int cube_count, int timer_interval_ms);

  // Whether fixed-function OpenGL can be had. A window that holds the cube is composed through
  // OpenGL as a whole, and would stay blank without it.
  [[nodiscard]] static bool IsAvailable();

 public slots:
  // Leaves out the small cubes that lie above this colour in all three channels, each 0 to 1.
  void SetSpecifiedColor(double R, double G, double B);
  void EnableReflash() { is_reflash_ = true; }
  void DisableReflash() { is_reflash_ = false; }
  void EnableRotate() { is_rotate_ = true; }
  void DisableRotate() { is_rotate_ = false; }

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void showEvent(QShowEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void DrawLattice() const;

  bool is_reflash_ = true;  // The timer repaints.
  bool is_rotate_ = false;  // Each paint turns the cube by a degree.
  int rotate_angle_ = 0;
  int cube_count_;  // Per edge.
  double cut_red_ = 1.0;
  double cut_green_ = 1.0;
  double cut_blue_ = 1.0;
};
