// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm clock's painted face done the plain Qt way: a maximised window keeps the clock
// on a persistent image, a precise 1 ms timer (Qt keeps its deadlines absolute) draws the
// hands and the dial on it with QPainter at every tick, and the window is asked to repaint
// the one rectangle around what was drawn. The readout is a QLabel.
#include "tick_probe.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {

// Draws a clock face on a persistent image at each timer tick and gathers in one rectangle the
// area that the hands and dots touch. The tick then asks for a repaint of that area, and the paint
// event only copies it from the image to the window. Since the image is not cleared between ticks,
// hands are removed by drawing over them in the ground colour.
constexpr double TwipsPerPixel = 15;
// Fills the image and erases the hands: two different greys would leave streaks.
const QColor Grey(192, 192, 192);

class PlainClock : public QWidget {
  public:
    PlainClock()
        : image_(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32),
          readout_(this) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Grey);
        readout_.setGeometry(8, 8, 185, 49);
        readout_.setFrameStyle(QFrame::Box);
        readout_.setAlignment(Qt::AlignCenter);
        QFont font = readout_.font();
        font.setPixelSize(32);
        readout_.setFont(font);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(1);
    }

    void Tick();

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.drawImage(event->rect(), image_, event->rect());
    }

  private:
    void Hand(QPainter& p, double angle, double length, const QColor& colour, int width);
    void Dot(QPainter& p, double angle, const QColor& colour);

    QImage image_;
    QLabel readout_;
    QTimer timer_;
    TickProbe probe_;
    QPointF centre_;
    QRectF dirty_;
};

void PlainClock::Hand(QPainter& p, double angle, double length, const QColor& colour, int width) {
    // The angle runs clockwise from twelve, and y grows downwards: at 15 seconds it is pi / 2 and
    // the tip lies straight to the right.
    const QPointF tip = centre_ + QPointF(std::sin(angle), -std::cos(angle)) * length;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre_, tip);
    // A tip left of or above the centre gives a negative size; normalized first, the rectangle
    // grows by the margin instead of shrinking.
    dirty_ |= QRectF(centre_, tip).normalized().adjusted(-width, -width, width, width);
}

void PlainClock::Dot(QPainter& p, double angle, const QColor& colour) {
    const double radius = 3000 / TwipsPerPixel;
    // Here angle 0 is at three o'clock, unlike in Hand; the loops go full circle, so the ring
    // comes out the same.
    const QPointF at = centre_ + QPointF(std::cos(angle), std::sin(angle)) * radius;
    p.setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(at);
    dirty_ |= QRectF(at, at).adjusted(-6, -6, 6, 6);
}

void PlainClock::Tick() {
    const QTime now = QTime::currentTime();
    const int h = now.hour(), m = now.minute(), s = now.second();
    readout_.setText(QString::asprintf(" %d. %d. %d", h, m, s));

    const double pi = M_PI;
    const double seconds = pi * s / 30, minutes = pi * m / 30;
    // The second term equals m / 120 radians: at 3:30 the hand stands at pi / 2 + 0.25.
    const double hours = pi * h / 6 + minutes / (4 * pi);
    centre_ = QPointF(width() / 2.0, height() / 2.0);
    dirty_ = QRectF();
    QPainter p(&image_);
    Hand(p, seconds, 2500 / TwipsPerPixel, Qt::green, 5);
    for (int i = 1; i <= 60; ++i)
        Dot(p, pi * i / 30, Qt::yellow);
    p.setPen(QPen(Qt::black, 10));
    // Adds nothing to the dirty rectangle, as the ring of dots around it already covers this small
    // circle.
    p.drawEllipse(centre_, 100 / TwipsPerPixel, 100 / TwipsPerPixel);
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int i = 1; i <= 12; ++i)
        Dot(p, pi * i / 6,
            QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    Hand(p, minutes, 2800 / TwipsPerPixel, Qt::red, 10);
    Hand(p, hours, 2300 / TwipsPerPixel, Qt::blue, 10);
    Hand(p, seconds, 2500 / TwipsPerPixel, Grey, 10);
    if (s == 59 || s == 0)
        Hand(p, minutes, 2800 / TwipsPerPixel, Grey, 10);
    // The hour angle moves with each minute, so the old hand is wiped in the minute's last second.
    if (s == 59)
        Hand(p, hours, 2300 / TwipsPerPixel, Grey, 10);
    p.end();
    // The repaint is only queued here; rounding outwards keeps the fractional edges inside it.
    update(dirty_.toAlignedRect());
    probe_.Tick();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlainClock clock;
    clock.setWindowTitle(QStringLiteral("Orologio"));
    // A window manager maximises the window whatever its size; where none runs, nobody
    // would, and the window takes the screen's free area itself, as the programs do.
    clock.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    clock.showMaximized();
    return QApplication::exec();
}
