// The floor: the least a full-screen Qt Widgets program with a screenful of
// fixed-position controls costs to start. A bare window, maximised, with 30
// labels, fields and buttons at fixed positions and a background colour;
// nothing else (no style, no embedded typeface, no tables).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("FLOOR"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x40, 0x40));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    for (int i = 0; i < 10; ++i) {
        const int y = 20 + 44 * i;
        auto* label = new QLabel(QStringLiteral("LABEL %1").arg(i + 1), &window);
        label->setGeometry(20, y, 160, 28);
        auto* field = new QLineEdit(&window);
        field->setGeometry(200, y, 120, 28);
        auto* button = new QPushButton(QStringLiteral("BUTTON %1").arg(i + 1), &window);
        button->setGeometry(340, y, 120, 28);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
