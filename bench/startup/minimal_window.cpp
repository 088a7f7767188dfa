// The yardstick for start-up: the least a Qt Widgets program does to show a
// window of the same size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal Qt window");
    window.resize(954, 232);
    window.show();
    return QApplication::exec();
}
