// SPDX-License-Identifier: MIT
#include "LoadedInterface.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "support/Languages.h"
#include "support/Configurations.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

class Window : public ::testing::Test {
protected:
    Window() {
        writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
        load();
    }
    // May be called again to replace the window, as the tests do after changing the locale or
    // installing a translator. The new window is complete before the old one is destroyed.
    void load() {
        loaded = std::make_unique<shell::LoadedInterface>(paths, testUser(dir));
        loaded->window.show();
        QApplication::setActiveWindow(&loaded->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&loaded->window));
    }

    // The four sliders' values: combined, red, green, blue.
    std::vector<float> sliders() {
        return {ui().gamma->gammaValue(), ui().rgamma->gammaValue(), ui().ggamma->gammaValue(),
                ui().bgamma->gammaValue()};
    }

    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    StandInXgamma xgamma{"-> Red  1.300, Green  0.900, Blue  0.700\n"};
    std::unique_ptr<shell::LoadedInterface> loaded;
    Ui::MainWindow &ui() { return loaded->ui; }
};

TEST_F(Window, LoadsWithTheDisplaysGammaAndItsValues) {
    EXPECT_EQ(loaded->window.windowTitle(), "Display Gamma");
    EXPECT_EQ(ui().rgamma->gammaValue(), 1.3f);
    EXPECT_EQ(ui().rgammaField->text(), "1.300");
    EXPECT_EQ(ui().ggammaField->text(), "0.900");
    EXPECT_EQ(ui().bgammaField->text(), "0.700");
    // The combined value is the mean of the channels: (1.3 + 0.9 + 0.7) / 3 = 0.9667, shown as
    // 0.967.
    EXPECT_EQ(ui().gammaField->text(), "0.967");
    EXPECT_TRUE(ui().button->isEnabled());
    EXPECT_TRUE(xgamma.calls().empty()) << "showing the gamma dispatched an action";
}

TEST_F(Window, FieldShowsAValueBeyondTheScaleAsItIs) {
    // 7.25 lies above the scale's end of 5, yet the field must not show it cut down to 5.000. The
    // value within the scale that follows is what brings the field's maximum back to 5.0, so the
    // maximum is checked after it.
    ui().rgamma->setGammaValue(7.25f);
    EXPECT_EQ(ui().rgammaField->text(), "7.250");
    ui().rgamma->setGammaValue(1.5f);
    EXPECT_EQ(ui().rgammaField->text(), "1.500");
    EXPECT_EQ(ui().rgammaField->maximum(), 5.0);
    EXPECT_TRUE(xgamma.calls().empty());
}

TEST_F(Window, EachMnemonicFocusesItsControl) {
    const std::pair<Qt::Key, QWidget *> mnemonics[] = {{Qt::Key_R, ui().rgamma},
                                                       {Qt::Key_E, ui().ggamma},
                                                       {Qt::Key_B, ui().bgamma},
                                                       {Qt::Key_G, ui().gamma}};
    for (const auto &[key, slider] : mnemonics) {
        QTest::keyClick(&loaded->window, key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), slider) << char(key);
    }
    // For the buttons the shortcut is compared rather than pressed, since pressing it would carry
    // out the action. The case of the letter makes no difference to QKeySequence.
    const std::pair<QAbstractButton *, QChar> buttons[] = {
        {ui().reset, 't'}, {ui().loginButton, 'l'}, {ui().noLoginButton, 'd'}, {ui().button, 's'}};
    for (const auto &[button, key] : buttons)
        EXPECT_EQ(button->shortcut(), QKeySequence(QString("Alt+") + key))
            << button->text().toStdString();
}

TEST_F(Window, EachSliderDispatchesItsOwnAction) {
    ui().rgamma->setFocus();
    // From the start values, the arrows step by 0.01 (1.300 to 1.310, 0.900 to 0.890), Page Up by
    // 0.1 (0.700 to 0.800), and End goes to the top of the scale.
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    QTest::keyClick(ui().ggamma, Qt::Key_Left);
    QTest::keyClick(ui().bgamma, Qt::Key_PageUp);
    QTest::keyClick(ui().gamma, Qt::Key_End);
    EXPECT_EQ(xgamma.calls(),
              (Strings{"-rgamma 1.310", "-ggamma 0.890", "-bgamma 0.800", "-gamma 5.000"}))
        << "the fields following the sliders must dispatch nothing";
    // The combined slider takes the channels along, so red shows 5.000 although xgamma got a
    // single -gamma call and none for the channels.
    EXPECT_EQ(ui().rgammaField->text(), "5.000");
}

TEST_F(Window, AltSSavesTheChannels) {
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    // Read after the slider has moved, so the wait below can end only through a change that came
    // later, from the save.
    const std::string before = readFile(paths.config);
    QTest::keyClick(&loaded->window, Qt::Key_S, Qt::AltModifier);
    // A mnemonic presses the button the way a click does, after a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(paths.config) != before; }, 2000));
    // The whole file is compared: the Gamma line is added after the refresh line with the moved
    // red, and the rest stays as it was.
    EXPECT_EQ(readFile(paths.config),
              monitorUsed("\tVertRefresh 50 - 90\n\tGamma\t\t1.310 0.900 0.700\n"));
}

TEST_F(Window, ControlsAreNamedForScreenReadersAndExplained) {
    const std::tuple<shell::GammaSlider *, shell::GammaField *, QString> names[] = {
        {ui().gamma, ui().gammaField, "Gamma"},
        {ui().rgamma, ui().rgammaField, "Red gamma"},
        {ui().ggamma, ui().ggammaField, "Green gamma"},
        {ui().bgamma, ui().bgammaField, "Blue gamma"}};
    for (const auto &[slider, field, name] : names) {
        EXPECT_EQ(slider->accessibleName(), name);
        EXPECT_EQ(field->accessibleName(), name + " value");
        EXPECT_FALSE(slider->toolTip().isEmpty()) << name.toStdString();
        EXPECT_FALSE(field->toolTip().isEmpty()) << name.toStdString();
    }
}

TEST_F(Window, TabGoesFromTopToBottom) {
    ui().gamma->setFocus();
    std::vector<QWidget *> order{QApplication::focusWidget()};
    // Eleven Tabs make twelve entries with the start. The last one is the combined slider again,
    // which shows that the circle closes with no further stop.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    // The button that removes a login entry is off while there is none, so Tab passes it.
    EXPECT_EQ(order,
              (std::vector<QWidget *>{ui().gamma, ui().gammaField, ui().rgamma, ui().rgammaField,
                                      ui().ggamma, ui().ggammaField, ui().bgamma, ui().bgammaField,
                                      ui().reset, ui().loginButton, ui().button, ui().gamma}));
}

// Typing a value into a field and pressing Enter.
struct TypedCase {
    const char *name;
    int field; // 0 combined, 1 red, 2 green, 3 blue
    const char *typed;
    // The options xgamma is to be called with, in order; empty where the value is refused or is
    // the one already set.
    Strings calls;
    // The four values in the order of sliders(), compared exactly.
    std::vector<float> after;
};

// GoogleTest finds this by the argument's type and prints the case by name when a test fails,
// instead of the bytes of the struct.
void PrintTo(const TypedCase &c, std::ostream *os) {
    *os << c.name;
}

class TypedValue : public Window, public ::testing::WithParamInterface<TypedCase> {};

// The index is not checked, so it must be from 0 to 3.
shell::GammaField *fieldOf(Ui::MainWindow &ui, int which) {
    shell::GammaField *fields[] = {ui.gammaField, ui.rgammaField, ui.ggammaField, ui.bgammaField};
    return fields[which];
}

// Backspace clears the field before typing. Without it, the case with an empty text would type
// nothing and leave the old value standing.
void type(shell::GammaField *field, const QString &text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_P(TypedValue, IsAppliedAsTheSlidersOwnMove) {
    const TypedCase &c = GetParam();
    LogCapture log;
    type(fieldOf(ui(), c.field), c.typed);
    EXPECT_EQ(xgamma.calls(), c.calls);
    Strings logged;
    for (const std::string &call : c.calls) {
        // The two log lines are derived from the expected call. In "-rgamma 2.200" the space is at
        // 7, so the option is the six letters from 1, "rgamma", and the value starts at 8. A case
        // without calls thus expects an empty log.
        const std::string option = call.substr(1, call.find(' ') - 1);
        logged.push_back("xgamma " + call);
        logged.push_back("Setting " + option + " to " + call.substr(call.find(' ') + 1));
    }
    EXPECT_EQ(log.texts(QtInfoMsg), logged);
    EXPECT_EQ(sliders(), c.after);
    // For a refused value this means that the old one comes back: 0.05 typed into blue leaves
    // "0.700".
    EXPECT_EQ(fieldOf(ui(), c.field)->text(), QString::number(double(c.after[c.field]), 'f', 3))
        << "the field shows its slider's value";
}

// Worked out in float, as the comparison with the sliders is exact. It stays the expected combined
// value when one channel moves: red typed as 2.2 leaves the combined slider where it was.
const float kMean = (1.3f + 0.9f + 0.7f) / 3.0f;

// The lower end itself, 0.1, is taken, while 0.05 and 7 are refused. So is "2e0", although it
// would be the number 2 and within the scale. A value equal to the present one makes no call.
const TypedCase kTyped[] = {
    {"ChannelValue", 1, "2.2", {"-rgamma 2.200"}, {kMean, 2.2f, 0.9f, 0.7f}},
    {"ThreeDecimalsKeptExactly", 2, "1.234", {"-ggamma 1.234"}, {kMean, 1.3f, 1.234f, 0.7f}},
    {"CombinedMovesTheChannels", 0, "0.85", {"-gamma 0.850"}, {0.85f, 0.85f, 0.85f, 0.85f}},
    {"BelowTheScaleIsRefused", 3, "0.05", {}, {kMean, 1.3f, 0.9f, 0.7f}},
    {"AboveTheScaleIsRefused", 1, "7", {}, {kMean, 1.3f, 0.9f, 0.7f}},
    {"ExponentIsRefused", 1, "2e0", {}, {kMean, 1.3f, 0.9f, 0.7f}},
    {"EndOfTheScaleIsTaken", 3, "0.1", {"-bgamma 0.100"}, {kMean, 1.3f, 0.9f, 0.1f}},
    {"TextIsNotANumber", 1, "abc", {}, {kMean, 1.3f, 0.9f, 0.7f}},
    {"EmptyIsNotANumber", 1, "", {}, {kMean, 1.3f, 0.9f, 0.7f}},
    {"SameValueIsNoChange", 1, "1.300", {}, {kMean, 1.3f, 0.9f, 0.7f}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TypedValue, ::testing::ValuesIn(kTyped),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Window, LeavingTheFieldAppliesItsValue) {
    ui().rgammaField->setFocus();
    ui().rgammaField->selectAll();
    // The first key replaces the selected text. The value waits in the field until Tab takes the
    // focus away.
    QTest::keyClicks(ui().rgammaField, "1.5");
    EXPECT_TRUE(xgamma.calls().empty()) << "nothing is applied while typing";
    QTest::keyClick(ui().rgammaField, Qt::Key_Tab);
    EXPECT_EQ(xgamma.calls(), Strings{"-rgamma 1.500"});
}

TEST_F(Window, ARefusedValueSaysWhichValuesTheFieldTakes) {
    // The comma is no decimal sign in the locale of this window; the next test but one loads a
    // German window, where it is.
    type(ui().rgammaField, "5,5");
    EXPECT_TRUE(xgamma.calls().empty());
    EXPECT_EQ(ui().status->text(), "This field takes a decimal number from 0.10 to 5.00.");
    EXPECT_EQ(ui().rgammaField->text(), "1.300");
}

TEST_F(Window, FieldArrowsStepLikeTheSlider) {
    ui().rgammaField->setFocus();
    QTest::keyClick(ui().rgammaField, Qt::Key_Up);
    QTest::keyClick(ui().rgammaField, Qt::Key_PageDown);
    EXPECT_EQ(xgamma.calls(), (Strings{"-rgamma 1.310", "-rgamma 1.210"}));
    // The steps leave no rounding error behind: 1.3 + 0.01 - 0.1 compares equal to 1.21f exactly.
    EXPECT_EQ(ui().rgamma->gammaValue(), 1.21f);
}

TEST_F(Window, DecimalCommaOfTheLocaleIsUnderstood) {
    // The default locale counts while the window is being made, so it is set before load() and put
    // back right after, which keeps it away from later tests. The window stays German: it shows a
    // comma and takes both comma and point, while xgamma still gets a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    load();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ui().rgammaField->text(), "1,300");
    type(ui().rgammaField, "1,5");
    type(ui().ggammaField, "0.75");
    EXPECT_EQ(xgamma.calls(), (Strings{"-rgamma 1.500", "-ggamma 0.750"}));
    EXPECT_EQ(ui().rgamma->gammaValue(), 1.5f);
    EXPECT_EQ(ui().ggamma->gammaValue(), 0.75f);
}

TEST_F(Window, ResetWorksFromEveryControl) {
    // The button that removes a login entry is left out: it is off while there is no entry, and a
    // disabled control cannot take the focus.
    QWidget *controls[] = {ui().gamma,  ui().gammaField,  ui().rgamma, ui().rgammaField,
                           ui().ggamma, ui().ggammaField, ui().bgamma, ui().bgammaField,
                           ui().reset,  ui().loginButton, ui().button};
    for (QWidget *control : controls) {
        // Moves blue away from neutral in each round so that the reset has something to undo. Set
        // from code, it calls no xgamma, which is why the total at the end holds nothing but
        // resets.
        ui().bgamma->setGammaValue(0.1f);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        LogCapture log;
        QTest::keyClick(control, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(log.texts(QtInfoMsg), (Strings{"xgamma -gamma 1.000", "Setting gamma to 1.000"}))
            << control->objectName().toStdString();
        EXPECT_EQ(sliders(), (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
    }
    // The calls add up over the rounds, so eleven controls give eleven equal entries.
    EXPECT_EQ(xgamma.calls(), Strings(std::size(controls), "-gamma 1.000"));
}

TEST_F(Window, ResetButtonAppliesTheNeutralGamma) {
    ui().gamma->setFocus();
    QTest::keyClick(ui().gamma, Qt::Key_Home);
    ui().reset->click();
    EXPECT_EQ(xgamma.calls(), (Strings{"-gamma 0.100", "-gamma 1.000"}));
    EXPECT_EQ(ui().gammaField->text(), "1.000");
}

} // namespace

// The status area keeps its height: the longest text scrolls inside it, in every language,
// and the calibration view keeps its full height.
TEST_F(Window, TheLongestStatusTakesNoHeightFromTheCalibrationView) {
    shell::OutputFacts facts;
    facts.name = "HDMI-1";
    facts.readable = true;
    // Red lies above the scale and blue below it, so the text has readings beyond both ends to
    // tell of.
    facts.reading = {{8.0f, 0.07f, 1.3f}, true};
    facts.beyondSliders = true;
    // The empty name stands for English, for which no translator is installed.
    std::vector<const char *> languages{""};
    languages.insert(languages.end(), windowLanguages().begin(), windowLanguages().end());
    for (const char *language : languages) {
        QTranslator translator;
        if (*language) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gammatune_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Loaded after the translator is installed, so that the window's texts are made in that
        // language. The heights are then measured afresh, and each language is compared with
        // itself.
        load();
        const int calibration = ui().calibration->height(), window = loaded->window.height();
        // The text is given twice over, so that it is surely taller than the status area.
        shell::showStatus(ui().status, nullptr,
                          shell::StatusText::atOutputChoice(facts).full + QLatin1Char(' ') +
                              shell::StatusText::atOutputChoice(facts).full);
        // Lets the layout settle; until then the heights below would still be those from before
        // the text.
        QApplication::processEvents();
        EXPECT_EQ(ui().calibration->height(), calibration) << language;
        EXPECT_EQ(loaded->window.height(), window) << language;
        // A label taller than the part in view means that the area scrolls. Equal heights would
        // mean that the text had been squeezed into it.
        EXPECT_GT(ui().status->height(), ui().statusArea->viewport()->height())
            << language << ": the text should scroll, not be cut";
        if (*language)
            QCoreApplication::removeTranslator(&translator);
    }
}

// A login entry whose program is gone (written from a clone since removed) applies nothing and
// hides the system's entry: the start says so, and Apply at login makes it run this program.
TEST_F(Window, LoginEntryWhoseProgramIsGoneIsToldAndMended) {
    const login_entry::UserContext user = [this] {
        login_entry::UserContext made = testUser(dir);
        // The program must differ from the one in the entry, so that the mended Exec line can be
        // told from the one that was there.
        made.program = dir.file("build/gammatune");
        return made;
    }();
    const std::string gone = dir.file("removed/build/gammatune");
    std::filesystem::create_directories(std::filesystem::path(user.loginEntry).parent_path());
    writeFile(user.loginEntry, "[Desktop Entry]\nType=Application\nExec=" + gone +
                                   " --keep\nX-Gammatune-AllDisplays=1.200 1.000 1.000\n");
    // Built directly, since load() would take the plain test user without the changed program. The
    // window is never shown; click() works without that.
    loaded = std::make_unique<shell::LoadedInterface>(paths, user);
    const std::string told = ui().status->accessibleDescription().toStdString();
    EXPECT_NE(told.find("Your login entry " + user.loginEntry + " runs " + gone +
                        ", which is not there any more: your login applies no gamma, and the "
                        "entry hides the system's entry of the same name."),
              std::string::npos)
        << told;
    // The usual sentence about a kept gamma must be missing, because it would contradict the one
    // just checked: the entry has values, but nothing runs to apply them.
    EXPECT_EQ(told.find("Your login applies the gamma kept in"), std::string::npos) << told;
    ASSERT_TRUE(ui().loginButton->isEnabled());
    ui().loginButton->click();
    const std::string entry = readFile(user.loginEntry);
    EXPECT_NE(entry.find("\nExec=" + user.program + " --keep\n"), std::string::npos) << entry;
    EXPECT_EQ(entry.find(gone), std::string::npos) << entry;
}

// Details shows the whole text, its last line in view and nothing to scroll, in English and
// German: the start text of a window run as root, said over and over to more than twelve lines.
TEST_F(Window, DetailsShowTheLastLineInView) {
    for (const char *language : {"", "de"}) {
        QTranslator translator;
        if (*language) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gammatune_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        loaded = std::make_unique<shell::LoadedInterface>(paths, testUser(dir, true));
        loaded->window.show();
        // Being exposed is enough here: no keys are sent, and the sizes just need a window that
        // has been laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&loaded->window));
        const int calibration = ui().calibration->height();
        QLabel *line = ui().status;
        const QString start = line->accessibleDescription();
        const int width = ui().statusArea->viewport()->width(),
                  spacing = line->fontMetrics().lineSpacing();
        QString full = start;
        // Repeats the start text until it fills thirteen lines at the width of the status area.
        // The label is set here just to measure; showStatus() below is what gives the text to the
        // line and its Details button.
        while (line->heightForWidth(width) < 13 * spacing) {
            full += QLatin1Char(' ') + start;
            line->setText(full);
        }
        shell::showStatus(line, ui().details, {line->accessibleName(), full});
        ui().details->setChecked(true);
        QApplication::processEvents();
        QWidget *viewport = ui().statusArea->viewport();
        // The width is read again after the change, since a scroll bar would have made the
        // viewport narrower and the text taller.
        EXPECT_LE(line->heightForWidth(viewport->width()), viewport->height())
            << language << ": the last line is below the fold";
        EXPECT_FALSE(ui().statusArea->verticalScrollBar()->isVisible()) << language;
        EXPECT_EQ(ui().calibration->height(), calibration) << language;
        // Closing the details is checked as well: the calibration view must have the same height
        // before, during and after.
        ui().details->setChecked(false);
        QApplication::processEvents();
        EXPECT_EQ(ui().calibration->height(), calibration) << language;
        if (*language)
            QCoreApplication::removeTranslator(&translator);
    }
}

// A path wider than the status line breaks after its slashes rather than run past its right
// edge, in the details of a long German text too; the line then keeps its width.
TEST_F(Window, APathWiderThanTheStatusLineBreaksAfterItsSlashes) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gammatune_de.qm")));
    QCoreApplication::installTranslator(&translator);
    loaded = std::make_unique<shell::LoadedInterface>(paths, testUser(dir, true));
    loaded->window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&loaded->window));
    QWidget *viewport = ui().statusArea->viewport();
    const QString path = QStringLiteral("/home/benutzerin/.local/share/applications/") +
                         QStringLiteral("verzeichnis/").repeated(6) +
                         QStringLiteral("org.gammatune.app.desktop");
    // If the path fitted on one line, the checks below would hold without a break, so the test
    // stops here in that case.
    ASSERT_GT(ui().status->fontMetrics().horizontalAdvance(path), viewport->width());
    const QString start = ui().status->accessibleDescription();
    shell::showStatus(ui().status, ui().details,
                      {QStringLiteral("Gespeichert in %1.").arg(path), start + " " + path + "."});
    // The short text is checked first and the details second, which leaves the full text in the
    // line for the last check.
    for (bool details : {false, true}) {
        ui().details->setChecked(details);
        QApplication::processEvents();
        // For a label that wraps, the minimum width is that of its widest piece without a break.
        // It fits only if the path can be broken.
        EXPECT_LE(ui().status->minimumSizeHint().width(), viewport->width())
            << "the path runs past the line's edge; details " << details;
        EXPECT_LE(ui().status->width(), viewport->width()) << details;
        EXPECT_TRUE(ui().status->text().contains(QStringLiteral("/share/")))
            << "the path breaks after a slash";
    }
    QString visible = ui().status->text();
    // U+2060, the word joiner, has no width and forbids a line break where it stands. Taking it
    // out gives the text as a reader sees it.
    visible.remove(QChar(0x2060));
    EXPECT_TRUE(visible.endsWith(path + ".")) << "the path is shown as it is";
    QCoreApplication::removeTranslator(&translator);
}

// A path in the status line ends no line halfway; a screen reader hears the text as it is.
TEST_F(Window, StatusLineBreaksNoPathAndIsReadAsItIs) {
    // Has paths with a full stop or semicolon directly after them, and ordinary words with a
    // hyphen and a slash, so both sides of the rule are tried on one line.
    const QString text = QStringLiteral(
        "Saved to /etc/X11/XF86Config-4; the previous file is now /etc/X11/XF86Config-4.Backup. "
        "A well-known and/or odd text, then /usr/share/X11/xorg.conf.d/10-quirks.conf.");
    shell::showStatus(ui().status, ui().details, text);
    EXPECT_EQ(ui().status->accessibleName(), text);
    const QString shown = ui().status->text();
    QString visible = shown;
    visible.remove(QChar(0x2060));
    EXPECT_EQ(visible, text);
    // Qt's own line breaking rules are applied to the text with its joiners, so the places found
    // are those where the label may wrap.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    std::vector<qsizetype> breaks;
    for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary())
        breaks.push_back(at);
    for (const char *path : {"/etc/X11/XF86Config-4;", "/etc/X11/XF86Config-4.Backup.",
                             "/usr/share/X11/xorg.conf.d/10-quirks.conf."}) {
        QString joined = QString::fromLatin1(path);
        // Looked for in the text without joiners, because in the shown text they may stand between
        // the path's letters. The first path starts at 9, after "Saved to ".
        const qsizetype start = visible.indexOf(joined);
        ASSERT_GE(start, 0);
        // Where the path stands in the text shown: the same letters, with the joiners.
        qsizetype from = 0, seen = 0;
        // Walks the shown text until as many letters as stand before the path have passed, not
        // counting joiners. For the first path that is nine letters, wherever joiners lie among
        // them.
        for (; from < shown.size() && seen < start; ++from)
            if (shown[from] != QChar(0x2060))
                ++seen;
        qsizetype to = from;
        for (qsizetype letters = 0; to < shown.size() && letters < joined.size(); ++to)
            if (shown[to] != QChar(0x2060))
                ++letters;
        // Breaks right before the path and right after its punctuation are allowed, so both ends
        // are left out of the range.
        for (const qsizetype at : breaks)
            EXPECT_FALSE(at > from && at < to) << path << " may break at " << at;
    }
    // Outside paths a line may still break after a hyphen or a slash.
    const qsizetype hyphen = shown.indexOf(QStringLiteral("well-")) + 5;
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), hyphen), breaks.end());
}
