// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show something: one small window that fills a
// rectangle on its ground. Its first frame is Qt's own start.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect().adjusted(20, 20, -20, -20), Qt::darkBlue);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    // With --full-screen the window covers the screen, as the full-screen programs do:
    // Qt's own first frame and buffers at that size, set by hand where no window manager
    // would honour the request.
    if (QCoreApplication::arguments().contains(QStringLiteral("--full-screen"))) {
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.showFullScreen();
    } else {
        window.resize(400, 300);
        window.show();
    }
    return QApplication::exec();
}
