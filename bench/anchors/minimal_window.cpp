// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program with text does to show something: one window holding a
// label with a line of text and a button. Its first frame is Qt's own start, fonts included.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Mercoledì 2 gennaio, ore 12:00"), &window);
    label.move(20, 20);
    QPushButton button(QStringLiteral("Fine"), &window);
    button.move(20, 60);
    const QStringList args = QCoreApplication::arguments();
    // With --full-screen the window covers the screen, as the full-screen programs do:
    // Qt's own first frame and buffers at that size, set by hand where no window manager
    // would honour the request. --size=WxH gives it another program's client size.
    if (args.contains(QStringLiteral("--full-screen"))) {
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.showFullScreen();
        return QApplication::exec();
    }
    QSize size(400, 300);
    for (const QString& arg : args)
        if (arg.startsWith(QStringLiteral("--size="))) {
            const QStringList wh = arg.mid(7).split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        }
    window.resize(size);
    window.show();
    return QApplication::exec();
}
