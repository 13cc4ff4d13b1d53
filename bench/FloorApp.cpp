// SPDX-License-Identifier: MIT
// The toolkit's floor for start-up: a bare Qt Widgets window of the program's window's shape (a
// menu bar with its two menus, four labelled sliders with their fields, an area of the
// calibration view's size, the four buttons, the line below them, the status area with its
// Details button), which does nothing else. With GAMMATUNE_FLOOR_OUTPUTS naming the outputs on
// (bench/run.sh sets it once two are), it has the window's display chooser above the sliders
// too, as the window then does.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// An empty area of the calibration view's size.
class Area : public QWidget {
public:
    QSize sizeHint() const override { return {420, 190}; }
    QSize minimumSizeHint() const override { return {300, 150}; }
};

QWidget *sliders() {
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    int row = 0;
    for (const char *name : {"&Gamma", "&Red", "Gr&een", "&Blue"}) {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setRange(10, 500);
        slider->setTickPosition(QSlider::TicksBelow);
        auto *label = new QLabel(QString::fromLatin1(name));
        label->setBuddy(slider);
        auto *field = new QDoubleSpinBox;
        field->setDecimals(3);
        field->setRange(0.1, 5.0);
        layout->addWidget(label, row, 0);
        layout->addWidget(slider, row, 1);
        layout->addWidget(field, row, 2);
        ++row;
    }
    return grid;
}

QWidget *chooser(const QStringList &outputs) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Displa&y:"));
    auto *choices = new QComboBox;
    choices->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices->addItems(QStringList{QStringLiteral("All displays")} + outputs);
    label->setBuddy(choices);
    layout->addWidget(label);
    layout->addWidget(choices);
    layout->addStretch();
    return row;
}

QWidget *status() {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    auto *area = new QScrollArea;
    auto *line = new QLabel(QStringLiteral("The display's gamma is red 1.300, green 0.900, blue "
                                           "0.700. Each slider applies its value at once."));
    line->setWordWrap(true);
    area->setWidget(line);
    area->setWidgetResizable(true);
    area->setFixedHeight(4 * line->fontMetrics().lineSpacing() + 10);
    layout->addWidget(area);
    layout->addWidget(new QPushButton(QStringLiteral("Det&ails")), 0, Qt::AlignTop);
    return row;
}
} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"));
    QMenu *edit = window.menuBar()->addMenu(QStringLiteral("Ed&it"));
    edit->addAction(QStringLiteral("&Undo"));
    edit->addAction(QStringLiteral("&Redo"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    const QStringList outputs =
        qEnvironmentVariable("GAMMATUNE_FLOOR_OUTPUTS").split(u' ', Qt::SkipEmptyParts);
    if (!outputs.isEmpty())
        layout->addWidget(chooser(outputs));
    layout->addWidget(sliders());
    layout->addWidget(new Area);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("Rese&t")));
    buttons->addStretch();
    for (const char *name : {"Apply at &login", "&Don't apply at login", "&Save"})
        buttons->addWidget(new QPushButton(QString::fromLatin1(name)));
    layout->addLayout(buttons);
    auto *line = new QLabel(QStringLiteral("Save writes /etc/X11/XF86Config-4."));
    line->setWordWrap(true);
    layout->addWidget(line);
    layout->addWidget(status());
    window.setCentralWidget(central);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return QApplication::exec();
}
