// SPDX-License-Identifier: MIT
#include "Toolkit.h"

#include "GammaSlider.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace shell {

// Helpers between the controller and Qt's widgets, which accept a null control and then change
// nothing or return a fallback. A status message takes two steps: showStatus stores the headline
// and the full text as properties on the label, and showDetails picks one of them and fits it to
// the present width, so it can run again alone. Windows are placed through centreIn, and paths are
// kept together by keepPathsWhole.
float readSlider(const GammaSlider *slider) {
    return slider ? slider->gammaValue() : 0.0f;
}

void setSlider(GammaSlider *slider, float value) {
    if (slider)
        slider->setGammaValue(value);
}

void enableButton(QAbstractButton *button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

void enableAction(QAction *action, bool enabled) {
    if (action)
        action->setEnabled(enabled);
}

namespace {
void centreIn(QWidget *window, const QRect &area) {
    // The window's layout takes in what its controls now show before the window is placed.
    if (QLayout *layout = window->layout())
        layout->activate();
    // The frame includes the window manager's decorations, and move() places the frame's corner,
    // so title bar and contents are centred as one.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
} // namespace

void centreWindow(QWidget *window) {
    if (!window)
        return;
    // A screen that went away (its output turned off) is no longer among the screens while Qt
    // tells of it; the window then goes to the primary one.
    const QScreen *screen = window->screen();
    if (!screen || !QGuiApplication::screens().contains(screen))
        screen = QGuiApplication::primaryScreen();
    // Without any screen primaryScreen() is null too, and the window stays where it is.
    if (screen)
        centreIn(window, screen->availableGeometry());
}

void centreWindowOn(QWidget *window, const QString &screenName, const QRect &area) {
    if (!window)
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto named = std::find_if(screens.begin(), screens.end(), [&screenName](QScreen *screen) {
        return screen->name() == screenName;
    });
    // A screen found by name wins over `area`, and only its available part counts, without panels.
    // With neither a match nor a valid area the window is not moved.
    if (named != screens.end())
        centreIn(window, (*named)->availableGeometry());
    else if (area.isValid())
        centreIn(window, area);
}

void setChoices(QComboBox *chooser, const QStringList &choices, int current) {
    if (!chooser)
        return;
    // Clearing, filling and setting the index can each emit a change of index; the blocker holds
    // all of them back until the function returns.
    const QSignalBlocker quiet(chooser);
    chooser->clear();
    chooser->addItems(choices);
    chooser->setCurrentIndex(current);
}

int chosenIndex(const QComboBox *chooser) {
    return chooser ? chooser->currentIndex() : -1;
}

void showRow(QWidget *row, bool shown, QWidget *window) {
    // Asks for the row's own state relative to its parent, since isVisible() would be false while
    // the window itself is hidden. A repeated call ends here and so cannot resize the window.
    if (!row || row->isVisibleTo(row->parentWidget()) == shown)
        return;
    row->setVisible(shown);
    if (shown && window) {
        if (QLayout *layout = window->layout())
            layout->activate();
        // Only grows: a window of 500x300 with a hint of 480x340 becomes 500x340. Hiding a row
        // leaves the size alone.
        window->resize(window->size().expandedTo(window->sizeHint()));
    }
}

namespace {
const char *const kHeadline = "gammatuneHeadline";
const char *const kFull = "gammatuneFull";
} // namespace

void showStatus(QLabel *line, QAbstractButton *details, const StatusMessage &message) {
    if (!line)
        return;
    line->setProperty(kHeadline, message.headline);
    line->setProperty(kFull, message.full);
    // The name is what screen readers read, without the joiners, and setting it tells them of
    // the change; the description gives them the rest.
    line->setAccessibleDescription(message.full);
    line->setAccessibleName(message.headline);
    line->setToolTip(message.hasDetails() ? message.full : QString());
    if (details)
        details->setEnabled(message.hasDetails());
    // Comes last because it reads the properties and the button's enabled state set above. A
    // button still checked from an earlier message is ignored when this one has no details.
    showDetails(line, details);
}

void showDetails(QLabel *line, QAbstractButton *details) {
    if (!line)
        return;
    const bool whole = details && details->isChecked() && details->isEnabled();
    // The line is as wide as what holds it (the status area's viewport), whatever its text asks.
    const QWidget *holder = line->parentWidget();
    // The margin goes off both sides: a holder 400 wide and a margin of 6 leave 388.
    const int width = (holder ? holder->width() : line->width()) - 2 * line->margin();
    const QFontMetrics metrics = line->fontMetrics();
    line->setText(
        keepPathsWhole(line->property(whole ? kFull : kHeadline).toString(), &metrics, width));
}

void showText(QLabel *line, const QString &text) {
    // The accessible name holds the text without joiners, so it can be compared with the new one;
    // the label's own text would differ for any path with joiners.
    if (!line || line->accessibleName() == text)
        return;
    line->setAccessibleName(text);
    line->setText(keepPathsWhole(text));
}

void enableWidget(QWidget *widget, bool enabled) {
    if (widget)
        widget->setEnabled(enabled);
}

void setDescription(QAbstractButton *button, const QString &description) {
    if (button)
        button->setToolTip(description);
}

QString keepPathsWhole(const QString &text, const QFontMetrics *metrics, int width) {
    constexpr QChar kWordJoiner(0x2060);
    QString kept;
    kept.reserve(text.size() + text.size() / 8);
    for (qsizetype start = 0; start < text.size();) {
        // Leading white space gives an empty word, and the loop for spaces below then moves on, so
        // each pass advances.
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QStringView word = QStringView(text).mid(start, end - start);
        const bool path = word.contains(QLatin1Char('/'));
        const bool tooWide =
            path && metrics && width > 0 && metrics->horizontalAdvance(word.toString()) > width;
        for (qsizetype i = 0; i < word.size(); ++i) {
            kept += word[i];
            // True where a line break has to be prevented. In a path that is too wide the slashes
            // stay open to breaks, but hyphens are still joined. A word without a slash, such as
            // "read-only", is copied unchanged.
            const bool breaks = word[i] == QLatin1Char('/') ? !tooWide : word[i] == QLatin1Char('-');
            if (path && i + 1 < word.size() && breaks)
                kept += kWordJoiner;
        }
        while (end < text.size() && text[end].isSpace())
            kept += text[end++];
        start = end;
    }
    return kept;
}

bool onXWayland() {
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [](const QScreen *screen) {
        return screen->name().startsWith(QLatin1String("XWAYLAND"));
    });
}

} // namespace shell
