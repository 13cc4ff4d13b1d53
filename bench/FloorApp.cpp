// SPDX-License-Identifier: MIT
// The toolkit's floor for start-up: a bare Qt Widgets window with four sliders and a button
// that does nothing else.
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    for (int i = 0; i < 4; ++i)
        layout->addWidget(new QSlider(Qt::Horizontal));
    layout->addWidget(new QPushButton(QStringLiteral("Save")));
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return QApplication::exec();
}
