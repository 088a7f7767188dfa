// The yardsticks for start-up: the least a Qt Widgets program does to show a
// window of the same size, and the same window with one line of text (which
// makes the toolkit load its font database, as any window with text must).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal Qt window");
    window.resize(954, 232);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* label = new QLabel("Text", &window);
        label->move(10, 10);
    }
    window.show();
    return QApplication::exec();
}
