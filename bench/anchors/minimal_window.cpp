// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show something: one small window that fills a
// rectangle on its ground. Its first frame is Qt's own start.
#include <QApplication>
#include <QPainter>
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
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
