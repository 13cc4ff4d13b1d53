// SPDX-License-Identifier: MIT
#include "LoadedInterface.h"

#include "Toolkit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>
#include <functional>

namespace shell {

namespace {
// Runs a call each time the widget it watches changes its width.
class OnResize : public QObject {
public:
    OnResize(QObject *parent, std::function<void()> call) : QObject(parent), call_(std::move(call)) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() != resize->oldSize().width())
                call_();
        }
        return false;
    }

private:
    std::function<void()> call_;
};
} // namespace

namespace {
using Action = void (AppController::*)(QObject *);
} // namespace

LoadedInterface::LoadedInterface(const config_save::ConfigPaths &paths,
                                 login_entry::UserContext user,
                                 std::optional<gamma_control::PendingQuery> startedQuery,
                                 save_client::PrivilegedSaver saver,
                                 std::unique_ptr<output_gamma::Outputs> outputs,
                                 std::unique_ptr<KeeperLink> keeper)
    : LoadedInterface(config_save::placesBeside(paths), std::move(user), std::move(startedQuery),
                      std::move(saver), std::move(outputs), std::move(keeper)) {}

LoadedInterface::LoadedInterface(config_save::ConfigPlaces places, login_entry::UserContext user,
                                 std::optional<gamma_control::PendingQuery> startedQuery,
                                 save_client::PrivilegedSaver saver,
                                 std::unique_ptr<output_gamma::Outputs> outputs,
                                 std::unique_ptr<KeeperLink> keeper)
    : controller(std::move(places), std::move(user), std::move(saver)) {
    if (keeper)
        controller.useKeeper(std::move(keeper));
    if (startedQuery)
        controller.useStartedQuery(std::move(*startedQuery));
    controller.useOutputs(std::move(outputs));
    ui.setupUi(&window);
    connectFields();
    connectOutlets();
    connectActions();
    connectReset();
    connectOutputChanges();
    fixStatusHeight();
    window.adjustSize();
    controller.awakeFromNib();
}

void LoadedInterface::connectOutlets() {
    controller.gamma = ui.gamma;
    controller.rgamma = ui.rgamma;
    controller.ggamma = ui.ggamma;
    controller.bgamma = ui.bgamma;
    controller.window = &window;
    controller.button = ui.button;
    controller.status = ui.status;
    controller.details = ui.details;
    controller.saveLine = ui.saveLine;
    controller.settingControls = {ui.gammaField, ui.rgammaField, ui.ggammaField, ui.bgammaField,
                                  ui.reset};
    controller.loginButton = ui.loginButton;
    controller.noLoginButton = ui.noLoginButton;
    controller.undoAction = ui.undoAction;
    controller.redoAction = ui.redoAction;
    controller.makeDisplayChooser = [this] { makeDisplayChooser(); };
}

void LoadedInterface::connectActions() {
    AppController *target = &controller;
    const auto dispatch = [target](GammaSlider *slider, Action action) {
        QObject::connect(slider, &GammaSlider::edited, target,
                         [target, slider, action] { (target->*action)(slider); });
    };
    dispatch(ui.gamma, &AppController::run);
    dispatch(ui.rgamma, &AppController::runr);
    dispatch(ui.ggamma, &AppController::rung);
    dispatch(ui.bgamma, &AppController::runb);
    const auto press = [target](QPushButton *button, Action action) {
        QObject::connect(button, &QPushButton::clicked, target,
                         [target, button, action] { (target->*action)(button); });
    };
    // Each move of a drag is applied as it comes; Undo takes the whole drag back at once. A step
    // starts from what the screen shows, read as the slider is about to take it.
    for (GammaSlider *slider : {ui.gamma, ui.rgamma, ui.ggamma, ui.bgamma}) {
        QObject::connect(slider, &QAbstractSlider::sliderReleased, target,
                         [target] { target->dragEnded(); });
        QObject::connect(slider, &GammaSlider::aboutToStep, target,
                         [target] { target->readBeforeUse(); });
        QObject::connect(slider, &GammaSlider::engaged, target,
                         [target] { target->readBeforeUse(); });
    }
    ui.undoAction->setShortcuts(QKeySequence::Undo);
    ui.redoAction->setShortcuts(QKeySequence::Redo);
    QObject::connect(ui.undoAction, &QAction::triggered, target,
                     [target, action = ui.undoAction] { target->undo(action); });
    QObject::connect(ui.redoAction, &QAction::triggered, target,
                     [target, action = ui.redoAction] { target->redo(action); });
    press(ui.button, &AppController::save);
    QObject::connect(ui.details, &QPushButton::toggled, &window, [this] {
        showDetails(ui.status, ui.details);
        fixStatusHeight();
    });
    // A path wider than the status line breaks after its slashes: which ones are too wide
    // changes with the line's width.
    ui.statusArea->viewport()->installEventFilter(
        new OnResize(ui.statusArea->viewport(), [this] { showDetails(ui.status, ui.details); }));
    press(ui.loginButton, &AppController::applyAtLogin);
    press(ui.noLoginButton, &AppController::dontApplyAtLogin);
}

// A widget made after the window goes last in its focus chain, after Details. This one stands at
// the top, so it goes right after the window's central widget, ahead of every other stop. Qt
// moves a widget in the chain only after one that takes focus, so the central widget takes it for
// that moment.
void LoadedInterface::putFirstInTabOrder(QWidget *first) {
    QWidget *top = window.centralWidget();
    const Qt::FocusPolicy policy = top->focusPolicy();
    top->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(top, first);
    top->setFocusPolicy(policy);
}

// The display chooser, above the sliders and first in the focus chain, is made only once two
// outputs are on: a window on one monitor never pays for it.
void LoadedInterface::makeDisplayChooser() {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QCoreApplication::translate("MainWindow", "Displa&y:"));
    auto *chooser = new QComboBox;
    chooser->setToolTip(QCoreApplication::translate(
        "MainWindow", "The monitor the sliders show and set, or all of them at once"));
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(chooser);
    layout->addWidget(label);
    layout->addWidget(chooser);
    layout->addStretch();
    row->hide();
    ui.windowLayout->insertWidget(0, row);
    putFirstInTabOrder(chooser);
    AppController *target = &controller;
    QObject::connect(chooser, &QComboBox::activated, target,
                     [target, chooser] { target->chooseDisplay(chooser); });
    controller.display = chooser;
    controller.displayRow = row;
}

// The status area holds four lines, enough for any event's headline, so that a long text never
// takes height from the calibration view, which is what the user judges the gamma by. With
// Details it grows to the whole text, as far as the window's screen has room, and scrolls only
// past that, its fold between two lines.
void LoadedInterface::fixStatusHeight() {
    constexpr int kLines = 4;
    const int line = ui.status->fontMetrics().lineSpacing();
    int text = line * kLines;
    if (ui.details->isChecked()) {
        const int width = ui.statusArea->viewport()->width();
        const int whole = ui.status->heightForWidth(width) - 2 * ui.status->margin();
        text = std::max(text, std::min(whole, roomForStatusText(line)));
    }
    const int before = ui.statusArea->height(),
              after = text + 2 * ui.status->margin() + 2 * ui.statusArea->frameWidth();
    // The window grows or shrinks by as much, so that the calibration view keeps its size; its
    // layouts first take in the new height, or it could not shrink.
    const int windowHeight = window.height() + after - before;
    ui.statusArea->setFixedHeight(after);
    if (window.isVisible() && after != before) {
        ui.windowLayout->activate();
        if (QLayout *layout = window.layout())
            layout->activate();
        window.resize(window.width(), windowHeight);
    }
}

// The height the status text may take on the window's screen, in whole lines: what the screen
// has beside the window's frame and its other rows.
int LoadedInterface::roomForStatusText(int line) const {
    const QScreen *screen = window.screen();
    if (!screen)
        return line * 4;
    const int frame = window.frameGeometry().height() - window.height(),
              others = window.height() - ui.statusArea->height(),
              chrome = 2 * ui.status->margin() + 2 * ui.statusArea->frameWidth();
    const int room = screen->availableGeometry().height() - frame - others - chrome;
    return room - room % line;
}

// Qt's screens follow RandR's outputs; each change of them is a change of the outputs on.
void LoadedInterface::connectOutputChanges() {
    AppController *target = &controller;
    const auto changed = [target] { target->outputsChanged(); };
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, target, changed);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, target, changed);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, target, changed);
}

// Each field shows its slider's value; a value the user types there moves the slider and is
// applied by the slider's own action, as a move of the slider is; text a field refuses is told
// on the status line.
void LoadedInterface::connectFields() {
    AppController *target = &controller;
    QLabel *status = ui.status;
    QAbstractButton *details = ui.details;
    const auto pair = [target, status, details](GammaSlider *slider, GammaField *field,
                                                Action action) {
        field->showGamma(slider->gammaValue());
        QObject::connect(
            field, &GammaField::refused, target,
            [status, details](const QString &reason) { showStatus(status, details, reason); });
        QObject::connect(slider, &GammaSlider::gammaChanged, field, &GammaField::showGamma);
        QObject::connect(field, &GammaField::edited, target,
                         [target, slider, field, action](float value) {
                             slider->setGammaValue(value);
                             (target->*action)(field);
                         });
    };
    pair(ui.gamma, ui.gammaField, &AppController::run);
    pair(ui.rgamma, ui.rgammaField, &AppController::runr);
    pair(ui.ggamma, ui.ggammaField, &AppController::rung);
    pair(ui.bgamma, ui.bgammaField, &AppController::runb);
}

// Reset puts the combined slider at the neutral gamma and applies it as the slider's own move
// does, which also moves the channel sliders. Ctrl+0 does the same from anywhere in the window,
// so a user who dragged the screen dark or white can recover without reading anything.
void LoadedInterface::connectReset() {
    AppController *target = &controller;
    GammaSlider *combined = ui.gamma;
    QPushButton *button = ui.reset;
    // Ctrl+0 does nothing while Reset is off: where the gamma cannot be set.
    const auto reset = [target, combined, button](QObject *sender) {
        if (!button->isEnabled())
            return;
        setSlider(combined, 1.0f);
        target->run(sender);
    };
    QObject::connect(button, &QPushButton::clicked, target, [reset, button] { reset(button); });
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target,
                     [reset, shortcut] { reset(shortcut); });
}

} // namespace shell
