// What the benchmark compares the game with: a Qt window of the same size with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QLabel label("A bare window");
    label.setPalette(QColor(0, 136, 0));  // The board's green, which the benchmark watches for.
    label.resize(792, 573);
    label.show();
    return QApplication::exec();
}
