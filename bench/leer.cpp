// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the start time and memory: the smallest Qt Widgets program that shows a window of
// the program's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Leer"));
    w.setFixedSize(792, 554);
    w.show();
    return QApplication::exec();
}
