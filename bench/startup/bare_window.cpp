// SPDX-License-Identifier: GPL-3.0-or-later
// bare_window WIDTH HEIGHT: a Qt Widgets window of that client size with one
// line of text, the yardstick of the programs' start-up. The one label makes
// it load the fonts every real window needs, so what the programs hold and
// take beyond it is their own.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setFixedSize(width, height);
    QLabel line(QStringLiteral("Bare window"), &window);
    line.move(8, 8);
    window.show();
    return QApplication::exec();
}
