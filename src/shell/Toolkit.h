// SPDX-License-Identifier: MIT
#pragma once

// The operations of the window toolkit that the controller uses. Each one takes a control that
// may be missing (a null outlet): reading a missing slider gives 0.0, and setting a missing
// slider, enabling a missing button, centring a missing window or showing a status on a
// missing line does nothing.

#include "StatusMessage.h"

#include <QStringList>

class QRect;

class QAbstractButton;
class QAction;
class QComboBox;
class QFontMetrics;
class QLabel;
class QWidget;

namespace shell {

class GammaSlider;

float readSlider(const GammaSlider *slider);
void setSlider(GammaSlider *slider, float value);
void enableButton(QAbstractButton *button, bool enabled = true);
void enableAction(QAction *action, bool enabled);
void enableWidget(QWidget *widget, bool enabled);
// The button's tooltip, which is also what assistive technology reads as its description.
void setDescription(QAbstractButton *button, const QString &description);
void centreWindow(QWidget *window);
// Centres the window on the screen of that name (Qt names the screens of X by their RandR
// outputs), or else in the area given.
void centreWindowOn(QWidget *window, const QString &screenName, const QRect &area);
// Puts the choices in the chooser and shows the one at `current`; this is no user's choice, so
// the chooser's action is not sent.
void setChoices(QComboBox *chooser, const QStringList &choices, int current);
// The index of the choice the chooser shows; -1 for a missing chooser.
int chosenIndex(const QComboBox *chooser);
// Shows or hides a row of the window; a row that appears makes the window as large as it needs.
void showRow(QWidget *row, bool shown, QWidget *window);
// Shows the message on the status line: its headline, or its whole text while `details` is
// checked, a path never broken across two lines unless it is wider than the line: such a path
// breaks after its slashes, so that nothing of it is cut off at the line's end. The whole text is also the line's tooltip and
// its accessible description; assistive technology hears of the change, and hears the headline
// as it is. `details` is on while there is more than the headline.
void showStatus(QLabel *line, QAbstractButton *details, const StatusMessage &message);
// Shows the whole text of the message on the line again, or its headline, as `details` now asks.
void showDetails(QLabel *line, QAbstractButton *details);
// A text on a line of its own, a path never broken, read out by assistive technology.
void showText(QLabel *line, const QString &text);
// The text with a word joiner after each "/" and "-" of a path (a word with a "/" in it), where
// the line breaking of Unicode would otherwise let a line end. Where `metrics` is given, a path
// wider than `width` in them keeps its breaks after each "/", which it then needs.
QString keepPathsWhole(const QString &text, const QFontMetrics *metrics = nullptr, int width = 0);

// Whether the program's display is an XWayland server, where a Wayland compositor owns the
// gamma. XWayland names its outputs XWAYLAND0, XWAYLAND1, ..., which Qt already knows from
// start-up, so telling costs no request to the server.
bool onXWayland();

} // namespace shell
