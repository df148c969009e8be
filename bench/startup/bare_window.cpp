// bare_window WIDTH HEIGHT: an empty Qt Widgets window of that client size,
// the yardstick of the programs' start-up.
#include <QApplication>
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
    window.show();
    return QApplication::exec();
}
