// SPDX-License-Identifier: MIT
// The window in German, French and Spanish: every text is the translation its language's file
// gives, the status line's sentences are translated whole with the numbers as the locale writes
// them, each Alt key serves one control, nothing is cut off, and what scripts read (standard
// output and the log) is the same in every language.
#include "LoadedInterface.h"
#include "RouteText.h"
#include "SaveLine.h"
#include "SaveText.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "Translations.h"
#include "WaylandText.h"
#include "support/Configurations.h"
#include "support/FakeOutputs.h"
#include "support/Languages.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <csignal>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Translations = std::map<std::pair<QString, QString>, QString>; // (context, source) → text

// What a language's file says, read from the file itself.
Translations readTranslations(const QString &language) {
    // The folder comes from a macro set by the build. The check on opening is an EXPECT because
    // GoogleTest's ASSERT macros return without a value, which a function returning a map cannot
    // do.
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/gammatune_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    Translations found;
    QString context, source;
    // Walks the elements in document order and remembers the latest context and source, so each
    // translation is filed under the pair that precedes it. For German, "MainWindow" and "&Save"
    // lead to "&Speichern". atEnd() is also true after a parse error, so malformed XML ends the
    // loop instead of repeating it.
    while (!xml.atEnd()) {
        // False here usually means that a closing tag was reached, not that the file is finished,
        // so the loop goes on and leaves the decision to atEnd().
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found[{context, source}] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return found;
}

// Every text of the window a user sees or a screen reader reads, with the context it is
// translated in, in a fixed order.
std::vector<std::pair<QString, QString>> windowTexts(shell::LoadedInterface &loaded) {
    // Two windows are compared by position in this list, so the texts must be gathered in the same
    // order for both. One widget can add several entries, for instance a button with its text, its
    // tooltip and its accessible name.
    std::vector<std::pair<QString, QString>> texts;
    const QString window = QStringLiteral("MainWindow");
    texts.emplace_back(window, loaded.window.windowTitle());
    // findChildren() searches the whole tree below the window, so a new label or button is covered
    // without being named here.
    for (QWidget *widget : loaded.window.findChildren<QWidget *>()) {
        // A translation is looked up by context and source together. The calibration view's own
        // texts are filed under its class, so looking for them under "MainWindow" would find
        // nothing.
        const QString context =
            widget == loaded.ui.calibration ? QStringLiteral("shell::CalibrationView") : window;
        // The status line and the line beside Save are the status texts' own, which their
        // table below looks at; so is Save's tooltip, which names the file it writes.
        if (widget == loaded.ui.status || widget == loaded.ui.saveLine)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.emplace_back(context, label->text());
        if (auto *button = qobject_cast<QPushButton *>(widget))
            texts.emplace_back(context, button->text());
        // Empty tooltips, names and descriptions are skipped, since they have no entry to be found
        // in the language's file.
        if (!widget->toolTip().isEmpty() && widget != loaded.ui.button)
            texts.emplace_back(context, widget->toolTip());
        if (!widget->accessibleName().isEmpty())
            texts.emplace_back(context, widget->accessibleName());
        if (!widget->accessibleDescription().isEmpty())
            texts.emplace_back(context, widget->accessibleDescription());
    }
    // The loop above reads no menu titles, and actions are not widgets, so both are added by hand.
    // A new menu or action has to be added here to be checked.
    texts.emplace_back(window, loaded.ui.fileMenu->title());
    texts.emplace_back(window, loaded.ui.quitAction->text());
    texts.emplace_back(window, loaded.ui.editMenu->title());
    for (const QAction *action : {loaded.ui.undoAction, loaded.ui.redoAction}) {
        texts.emplace_back(window, action->text());
        texts.emplace_back(window, action->toolTip());
    }
    return texts;
}

const std::string kReply = "-> Red  1.300, Green  0.900, Blue  0.700\n";

// Holds an English window and the means to load a second one in the language under test. The
// English window is loaded before the translator is installed and is expected to keep its texts,
// as the tests use them as the keys to the translations.
class InLanguage : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
        // Must come before the locale and the translator are set: texts are translated as the
        // window is built, and a later one would no longer be English.
        english = load();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        // An assertion that fails in SetUp also keeps the test body from running, so no test goes
        // on with English texts it takes for translated ones.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gammatune_%1.qm").arg(language())));
        QCoreApplication::installTranslator(&translator);
    }
    // The translator and the default locale belong to the whole process. Left in place, they would
    // change the words and the decimal signs that later tests compare.
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale::c());
    }
    QString language() const { return QString::fromLatin1(GetParam()); }
    // The same as load(); the name tells what the caller gets while SetUp's translator and locale
    // are in force. A test that removes them has to put them back before it calls this.
    std::unique_ptr<shell::LoadedInterface> translated() { return load(); }
    // On two monitors, so that the window has its display chooser too.
    std::unique_ptr<shell::LoadedInterface> load() {
        // The fake display is shared: the outputs object handed to the window gets its own
        // reference, so the display outlives this function.
        auto display = std::make_shared<FakeDisplay>();
        display->add("DUMMY0", plainRamp(1, 1, 1), true);
        display->add("DUMMY1", plainRamp(1, 1, 1));
        return std::make_unique<shell::LoadedInterface>(paths, testUser(dir), std::nullopt,
                                                        save_client::installedSaver(),
                                                        std::make_unique<FakeOutputs>(display));
    }

    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    StandInXgamma xgamma{kReply};
    std::unique_ptr<shell::LoadedInterface> english;
    QTranslator translator;
};

TEST_P(InLanguage, EveryTextOfTheWindowIsItsTranslation) {
    // The expected texts are read from the translation source, while the window uses the compiled
    // resource. A resource that was not rebuilt after an edit therefore fails here.
    const Translations file = readTranslations(language());
    const auto loaded = translated();
    const auto before = windowTexts(*english), after = windowTexts(*loaded);
    // The loop uses one index for both lists, so lists of different length must stop the test
    // before it reads past the end of the shorter one.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto found = file.find(before[i]);
        // Has to be an ASSERT, as the next lines dereference the iterator. It fails when a text
        // was added to the window without an entry in the language's file.
        ASSERT_NE(found, file.end()) << "no translation of " << before[i].second.toStdString();
        EXPECT_FALSE(found->second.isEmpty()) << before[i].second.toStdString();
        // The English text finds the entry, and the translated window must show that entry's text
        // at the same position: "&Save" at one index in English means "&Speichern" at that index
        // in German.
        EXPECT_EQ(after[i].second, found->second) << before[i].second.toStdString();
    }
    // A shortcut is not part of the label, so it has to stay the same when the menu entry's text
    // changes.
    EXPECT_EQ(loaded->ui.quitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

// Each Alt key belongs to one control, in every language.
TEST_P(InLanguage, EachAltKeyServesOneControl) {
    const auto loaded = translated();
    std::vector<QString> texts{loaded->ui.fileMenu->title(), loaded->ui.editMenu->title()};
    // A label's Alt key works only by passing the focus to its buddy. Labels without one are plain
    // text and need no key.
    for (QLabel *label : loaded->window.findChildren<QLabel *>())
        if (label->buddy())
            texts.push_back(label->text());
    for (QPushButton *button : loaded->window.findChildren<QPushButton *>())
        texts.push_back(button->text());
    // Upper and lower case are the same key, so letters are put in lower case first. "&Speichern"
    // gives "s", and a second text marked at an "S" would make insert() report a duplicate.
    std::set<QChar> keys;
    for (const QString &text : texts) {
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        // indexOf() gives -1 when there is no mark, and the lines below would then take the text's
        // first letter for its key; the assertion stops before that.
        ASSERT_GE(mark, 0) << text.toStdString() << " has no Alt key";
        EXPECT_TRUE(keys.insert(text.at(mark + 1).toLower()).second)
            << "Alt+" << QString(text.at(mark + 1)).toStdString() << " is taken twice";
    }
    // Two menus, one chooser, four sliders, four buttons and Details make 12. The fixed number
    // catches a control that the searches above no longer find, which would otherwise just drop
    // out of the check.
    EXPECT_EQ(keys.size(), 12u)
        << "File, Edit, the display chooser, four sliders, four buttons and Details";
}

// The window fits a 1024×768 screen, and no label, button or menu is narrower than its text.
TEST_P(InLanguage, NothingIsCutOff) {
    const auto loaded = translated();
    // Sizes are settled when the window is shown, so it has to be exposed before anything is
    // measured.
    loaded->window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&loaded->window));
    // The frame counts too, since title bar and borders also need room on the screen.
    const QSize window = loaded->window.frameGeometry().size();
    EXPECT_LE(window.width(), 1024);
    EXPECT_LE(window.height(), 768);
    for (QWidget *widget : loaded->window.findChildren<QWidget *>()) {
        // Labels that wrap their words are left out: they can trade width for height, so being
        // narrower than the hint does not mean that text is lost. Buttons and labels of one line
        // have no such way out.
        auto *label = qobject_cast<QLabel *>(widget);
        if ((!label || label->wordWrap()) && !qobject_cast<QPushButton *>(widget))
            continue;
        // The size hint follows the text in the current font, so a longer translation raises it,
        // and a widget squeezed below it would cut its text.
        EXPECT_GE(widget->width(), widget->sizeHint().width())
            << widget->objectName().toStdString();
        EXPECT_GE(widget->height(), widget->sizeHint().height())
            << widget->objectName().toStdString();
    }
    EXPECT_GE(loaded->ui.menuBar->width(), loaded->ui.menuBar->sizeHint().width());
}

// What a user does, the same way in every language; returns standard output and the log.
std::string actAndRecord(shell::LoadedInterface &loaded, const config_save::ConfigPaths &paths) {
    // Both captures start before the first key press, so what building the window wrote is not in
    // the record.
    LogCapture log;
    ::testing::internal::CaptureStdout();
    // From 1.300 one step to the right gives the command "xgamma -rgamma 1.310", which the caller
    // looks for to be sure that something was recorded.
    QTest::keyClick(loaded.ui.rgamma, Qt::Key_Right);
    QTest::keyClick(loaded.ui.gamma, Qt::Key_PageDown);
    loaded.ui.button->click();
    // A configuration that is a folder: the save fails.
    fs::remove(paths.config);
    // Same trick as a real obstacle: the name is taken by a folder, so the second click takes the
    // failing path and its message is recorded as well.
    fs::create_directory(paths.config);
    loaded.ui.button->click();
    // fs::remove() also takes an empty folder away. The function leaves no configuration behind,
    // so a caller who wants a second run has to write it again.
    fs::remove(paths.config);
    loaded.ui.loginButton->click();
    // Also ends the capture. The log is appended afterwards, so the record keeps the order within
    // each of the two but not how they were interleaved.
    std::string recorded = ::testing::internal::GetCapturedStdout();
    for (const LogCapture::Entry &entry : log.entries())
        recorded += "log: " + entry.text + "\n";
    return recorded;
}

TEST_P(InLanguage, StandardOutputAndTheLogStayTheSame) {
    // SetUp has already switched to the language. The first run must be English in its messages
    // too, not just in the window loaded earlier.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale::c());
    const std::string inEnglish = actAndRecord(*english, paths);
    // The first run removed the configuration; without it the second would start from other
    // conditions and the records would differ for a reason that is not the language.
    writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
    QLocale::setDefault(QLocale(language()));
    QCoreApplication::installTranslator(&translator);
    // A new window, whose sliders start again at the values the display reports. Repeating the
    // steps on the used one would begin at 1.310 and give other commands.
    const auto loaded = translated();
    EXPECT_EQ(actAndRecord(*loaded, paths), inEnglish);
    // Two empty records would be equal as well. These two checks make sure that the set command
    // and the failed save were really recorded.
    EXPECT_NE(inEnglish.find("xgamma -rgamma 1.310\n"), std::string::npos) << inEnglish;
    EXPECT_NE(inEnglish.find("There was some problem with " + paths.config), std::string::npos);
}

// The desktop entries, the AppStream description and the polkit action speak each language of
// the window too: a language added to translations/languages and not to them fails here.
TEST_P(InLanguage, ThePackagesFilesSpeakItToo) {
    // Returns the whole file as text. If it cannot be opened the expectation names it, and the
    // empty text then fails the checks that follow.
    const auto read = [](const char *name) {
        QFile file(QStringLiteral(PACKAGING_DIR "/%1").arg(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };
    // The system's autostart entry too: session managers list it by its name and comment.
    const std::pair<const char *, std::vector<const char *>> entries[] = {
        {"org.gammatune.gammatune.desktop", {"Name", "GenericName", "Comment"}},
        {"org.gammatune.apply.desktop", {"Name", "Comment"}}};
    for (const auto &[name, keys] : entries) {
        const QString entry = read(name);
        // The line break in the pattern ties the key to the start of a line. Without it
        // "GenericName[de]=" would also satisfy the search for "Name[de]=", and a missing name
        // would go unnoticed.
        for (const char *key : keys)
            EXPECT_TRUE(
                entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language())))
                << key << "[" << GetParam() << "] is missing from " << name;
    }
    const QString tag = QStringLiteral("xml:lang=\"%1\"").arg(language());
    // A lower bound, as further paragraphs may be added to the description; the policy below has
    // two translated texts and is held to exactly that number.
    EXPECT_GE(read("org.gammatune.gammatune.metainfo.xml").count(tag), 5)
        << "the AppStream description has no name, summary and paragraphs in " << GetParam();
    EXPECT_EQ(read("org.gammatune.save.policy.in").count(tag), 2)
        << "the polkit action has no description and message in " << GetParam();
}

// The languages come from windowLanguages(), so one added there gets all of these tests. Its code
// is used as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(windowLanguages()),
                         [](const auto &info) { return std::string(info.param); });

// The status line after each kind of outcome, made once in English and once in the language:
// no English sentence is left, the names and paths are there, and numbers are written as the
// locale writes them.
struct Outcome {
    // Also the key by which EachHeadlineIsInViewWhole leaves out texts that are no events, so
    // renaming an outcome may mean changing that list too.
    const char *name;
    // A function because the message has to be made twice: its words are chosen while it is built,
    // so a stored message would stay in the language it was first made in.
    std::function<shell::StatusMessage()> text;
    // True when the text shows 1.300 or 1.310 as a reader's number, which must then get the
    // locale's decimal comma. It is false for texts where such digits stand only inside a command
    // or a configuration line, as these keep their point in every language.
    bool hasNumbers;
};

// The same location as in many of the expected names below: expectTranslatedWhole looks for this
// path literally, so a change here must be made there too.
const config_save::ConfigPaths kPaths = config_save::pathsFor("/etc/X11/XF86Config-4");
const login_entry::UserContext kUser{"/home/ann/.config/autostart/org.gammatune.apply.desktop",
                                     false, {}};
// Red is 1.3 so that texts with these values contain "1.300", the number the locale check looks
// for.
const gamma_values::GammaTriple kValues{1.3f, 0.9f, 0.7f};

const std::string kSnippet = "/etc/X11/xorg.conf.d/50-monitors.conf";

// An outcome of a save among the server's main file and snippets, for DUMMY1's section.
config_save::SaveOutcome amongServerFiles(config_save::SaveOutcome::Kind kind) {
    config_save::SaveOutcome outcome;
    outcome.kind = kind;
    outcome.config = outcome.path = kSnippet;
    outcome.section = "Monitor0";
    outcome.output = "DUMMY1";
    return outcome;
}

// Fills in layout, screen and monitor whatever the reason is, so each message can pick the name it
// needs and the reason alone decides which sentence comes out.
config_save::SaveOutcome noTarget(config_save::SaveOutcome::Why why) {
    config_save::SaveOutcome outcome;
    outcome.kind = config_save::SaveOutcome::Kind::NoTarget;
    outcome.why = why;
    outcome.path = kPaths.config;
    outcome.layout = "Layout0";
    outcome.screen = "Screen0";
    outcome.monitor = "Monitor0";
    return outcome;
}

// The message and the exit status are set for all kinds, also for a cancelled request, so one
// helper serves the five cases that use it.
save_client::PrivilegedResult privileged(save_client::PrivilegedResult::Kind kind) {
    save_client::PrivilegedResult result;
    result.kind = kind;
    result.message = "Error accessing /usr/libexec/gammatune/gammatune-save: No such file";
    result.exitStatus = 9;
    return result;
}

// Makes the facts of a start with a given exit status of the query and message; the last two
// parameters default to a plain X display and a configuration without a problem. A login entry is
// present in all of them, so that part of the text is translated and measured as well.
shell::StartFacts
started(int status, const std::string &message, bool xwayland = false,
        safe_file::OpenedFile::Problem problem = safe_file::OpenedFile::Problem::None) {
    shell::StartFacts facts;
    facts.query.gamma = facts.shown = kValues;
    facts.query.status = {gamma_control::CommandStatus::Kind::Exited, status};
    facts.query.message = message;
    facts.onXWayland = xwayland;
    facts.configProblem = problem;
    // Set even when there is no problem with the configuration; it gives the reason for the case
    // whose problem is Error.
    facts.configError = ENOENT;
    facts.loginEntry = login_entry::LoginEntryState::Present;
    return facts;
}

// What a keeper tells of two outputs held and one another program holds.
keeper_client::KeeperView waylandView() {
    keeper_client::KeeperView view;
    view.take(keeper_link::OutputHeld{"DP-1", 256, kValues});
    view.take(keeper_link::OutputHeld{"eDP-1", 1024, {1, 1, 1}});
    view.take(keeper_link::OutputFailed{"HDMI-A-1", keeper_link::Failure::Taken, "nightlight"});
    view.take(keeper_link::Ready{});
    return view;
}

// One entry for each kind of message, used twice: StatusInLanguage checks the wording of each in
// each language, and EachHeadlineIsInViewWhole shows the events among them in the real window. An
// entry added here is covered by both without further code.
const Outcome kOutcomes[] = {
    {"GammaRead", [] { return shell::StatusText::atStart(started(0, ""), kPaths, kUser); }, true},
    {"NoVidMode",
     [] {
         return shell::StatusText::atStart(started(2, "Unable to query video extension version"),
                                           kPaths, kUser);
     },
     false},
    {"NotInstalled", [] { return shell::StatusText::atStart(started(127, ""), kPaths, kUser); },
     false},
    {"XWayland", [] { return shell::StatusText::atStart(started(0, "", true), kPaths, kUser); },
     false},
    {"ConfigurationUnreadable",
     [] {
         // ENOENT from started() supplies the reason here. The display's gamma is still told, so
         // the text has numbers although the configuration could not be read.
         return shell::StatusText::atStart(
             started(0, "", false, safe_file::OpenedFile::Problem::Error), kPaths, kUser);
     },
     true},
    {"ConfigurationIsALink",
     [] {
         return shell::StatusText::atStart(
             started(0, "", false, safe_file::OpenedFile::Problem::Link), kPaths, kUser);
     },
     true},
    {"Applied",
     [] {
         // The empty braces after the command are a default status, which counts as success, so
         // the text says that 1.310 was applied.
         return shell::StatusText::afterMove(
             {gamma_control::AppliedGamma{"xgamma -rgamma 1.310", {}}, {}, false},
             gamma_control::GammaTarget::Red, 1.31f);
     },
     true},
    {"CombinedApplied",
     [] {
         return shell::StatusText::afterMove(
             {gamma_control::AppliedGamma{"xgamma -gamma 1.310", {}}, {}, false},
             gamma_control::GammaTarget::Combined, 1.31f);
     },
     true},
    {"SetCommandFailed",
     [] {
         // The text quotes the command, and "xgamma -rgamma 1.310" must keep its decimal point in
         // each language because it is what was run. Hence no locale numbers are expected.
         return shell::StatusText::afterMove(
             {gamma_control::AppliedGamma{"xgamma -rgamma 1.310",
                                          {gamma_control::CommandStatus::Kind::Exited, 1}},
              {},
              false},
             gamma_control::GammaTarget::Red, 1.31f);
     },
     false},
    {"SetCommandStopped",
     [] {
         return shell::StatusText::afterMove(
             {gamma_control::AppliedGamma{"xgamma -rgamma 1.310",
                                          {gamma_control::CommandStatus::Kind::TimedOut, 0}},
              {},
              false},
             gamma_control::GammaTarget::Red, 1.31f);
     },
     false},
    {"Saved",
     [] {
         // The kind is left at its default, which means saved. The fourth value is false here and
         // true in the later saved cases, so both forms of the text are translated.
         config_save::SaveOutcome saved;
         saved.section = "mon";
         return shell::SaveText::of({saved, kValues, kPaths, false, true});
     },
     true},
    {"SavedButUnfinished",
     [] {
         // Starts from a failed step to get its error and path, then sets the kind to Saved: the
         // new file is in place and only the last step went wrong. The message has to tell both.
         config_save::SaveOutcome saved =
             config_save::failedStep(config_save::SaveStep::SyncFolder, EIO, "/etc/X11");
         saved.kind = config_save::SaveOutcome::Kind::Saved;
         saved.section = "mon";
         return shell::SaveText::of({saved, kValues, kPaths, true, true});
     },
     true},
    {"SavedButThePreviousFileKeptItsName",
     [] {
         // unfinishedStep() takes the source and the target of the move. The previous file keeps
         // its temporary name, so previous must be newFile and not the backup.
         config_save::SaveOutcome saved = config_save::unfinishedStep(
             config_save::SaveStep::Move, EIO, kPaths.newFile, kPaths.backup);
         saved.section = "mon";
         saved.previous = kPaths.newFile;
         return shell::SaveText::of({saved, kValues, kPaths, true, true});
     },
     true},
    {"SavedForSeat0",
     [] {
         config_save::SaveOutcome saved;
         saved.section = "mon";
         saved.dependsOnSeat = true;
         return shell::SaveText::of({saved, kValues, kPaths, true, true});
     },
     true},
    {"ConfigurationIsHardLinked",
     [] {
         return shell::StatusText::atStart(
             started(0, "", false, safe_file::OpenedFile::Problem::HardLinked), kPaths, kUser);
     },
     true},
    {"UnsafeShape",
     [] {
         // The line number 12 is a plain integer without a decimal sign, so the outcome does not
         // count as one with numbers.
         config_save::SaveOutcome unsafe;
         unsafe.kind = config_save::SaveOutcome::Kind::UnsafeShape;
         unsafe.path = kPaths.config;
         unsafe.line = 12;
         return shell::SaveText::of({unsafe, kValues, kPaths, true, true});
     },
     false},
    {"ChangedWhileSaving",
     [] {
         // Error 0 because the step fails without a system error; the sentence has to explain the
         // cause by itself.
         return shell::SaveText::of(
             {config_save::failedStep(config_save::SaveStep::Changed, 0, kPaths.config), kValues,
              kPaths, true, true});
     },
     false},
    {"LayoutNotFound",
     [] {
         return shell::SaveText::of({noTarget(config_save::SaveOutcome::Why::LayoutNotFound),
                                     kValues, kPaths, true, true});
     },
     false},
    {"NoScreen",
     [] {
         return shell::SaveText::of(
             {noTarget(config_save::SaveOutcome::Why::NoScreen), kValues, kPaths, true, true});
     },
     false},
    {"ScreenWithoutMonitor",
     [] {
         return shell::SaveText::of({noTarget(config_save::SaveOutcome::Why::ScreenWithoutMonitor),
                                     kValues, kPaths, true, true});
     },
     false},
    {"MonitorNotFound",
     [] {
         return shell::SaveText::of({noTarget(config_save::SaveOutcome::Why::MonitorNotFound),
                                     kValues, kPaths, true, true});
     },
     false},
    {"ScreenNotFound",
     [] {
         return shell::SaveText::of({noTarget(config_save::SaveOutcome::Why::ScreenNotFound),
                                     kValues, kPaths, true, true});
     },
     false},
    {"FailedAsANormalUser",
     [] {
         // Both flags are false: a permission problem of a user who is not root. This is the
         // combination that adds the advice about sudo, so its translation is checked too.
         return shell::SaveText::of(
             {config_save::failedStep(config_save::SaveStep::Create, EACCES, kPaths.newFile),
              kValues, kPaths, false, false});
     },
     false},
    {"MoveFailed",
     [] {
         // A move names two files, the source and the target, which gives another sentence than a
         // step with one file.
         return shell::SaveText::of({config_save::failedStep(config_save::SaveStep::Move, EPERM,
                                                             kPaths.newFile, kPaths.config),
                                     kValues, kPaths, false, true});
     },
     false},
    {"Waiting", [] { return shell::SaveText::waitingForAuthorisation(kValues, {kPaths.config}); },
     true},
    {"Cancelled",
     [] {
         // This and the next four outcomes come from the save that asks for authorisation. They go
         // through afterPrivilegedSave(), which takes the result of that request, not a
         // SaveOutcome.
         return shell::SaveText::afterPrivilegedSave(
             privileged(save_client::PrivilegedResult::Kind::Cancelled), kPaths);
     },
     false},
    {"NotAuthorised",
     [] {
         return shell::SaveText::afterPrivilegedSave(
             privileged(save_client::PrivilegedResult::Kind::NotAuthorised), kPaths);
     },
     false},
    {"NoAgent",
     [] {
         return shell::SaveText::afterPrivilegedSave(
             privileged(save_client::PrivilegedResult::Kind::NoAgent), kPaths);
     },
     false},
    {"PkexecFailed",
     [] {
         return shell::SaveText::afterPrivilegedSave(
             privileged(save_client::PrivilegedResult::Kind::PkexecFailed), kPaths);
     },
     false},
    {"HelperFailed",
     [] {
         return shell::SaveText::afterPrivilegedSave(
             privileged(save_client::PrivilegedResult::Kind::HelperFailed), kPaths);
     },
     false},
    {"LoginWritten", [] { return shell::StatusText::afterLoginChange({}, kValues, kUser); }, true},
    {"LoginRemoved",
     [] {
         // Only the kind is set. The gamma is passed as in the other login cases, but a removal
         // has no value to tell, hence no numbers.
         login_entry::LoginOutcome removed;
         removed.kind = login_entry::LoginOutcome::Kind::Removed;
         return shell::StatusText::afterLoginChange(removed, kValues, kUser);
     },
     false},
    {"LoginRefusedAsRoot",
     [] {
         login_entry::LoginOutcome refused;
         refused.kind = login_entry::LoginOutcome::Kind::RefusedAsRoot;
         return shell::StatusText::afterLoginChange(refused, kValues, kUser);
     },
     false},
    {"LoginFailed",
     [] {
         // A failed step needs its step, error and path. The path is one of the names that
         // expectTranslatedWhole wants to find unchanged in the translation.
         login_entry::LoginOutcome failed;
         failed.kind = login_entry::LoginOutcome::Kind::Failed;
         failed.step = login_entry::LoginOutcome::Step::CreateFolder;
         failed.error = ENOTDIR;
         failed.path = "/home/ann/.config/autostart";
         return shell::StatusText::afterLoginChange(failed, kValues, kUser);
     },
     false},
    {"LoginOnWayland", [] { return shell::StatusText::loginRefusedOnWayland(); }, false},
    {"OutputChosen",
     [] {
         // The flag after the values tells whether they describe the output's ramp as a plain
         // gamma; the next case has false there and covers the wording for a curve.
         shell::OutputFacts facts;
         facts.name = "DUMMY1";
         facts.readable = true;
         facts.reading = {kValues, true};
         return shell::StatusText::atOutputChoice(facts);
     },
     true},
    {"OutputCurveChosen",
     [] {
         shell::OutputFacts facts;
         facts.name = "DUMMY1";
         facts.readable = true;
         facts.reading = {kValues, false};
         return shell::StatusText::atOutputChoice(facts);
     },
     true},
    {"OutputBeyondSliders",
     [] {
         // Red 8.0 is more than the sliders can show, as beyondSliders says. Green is 1.3 so that
         // the text still contains a "1.300" for the check of the numbers.
         shell::OutputFacts facts;
         facts.name = "DUMMY1";
         facts.readable = true;
         facts.reading = {{8.0f, 1.3f, 1.0f}, true};
         facts.beyondSliders = true;
         return shell::StatusText::atOutputChoice(facts);
     },
     true},
    {"OutputBeyondTheServersRange",
     [] {
         // As before, but with green at 0.07, and the 1.3 needed for the check of the numbers has
         // moved to blue.
         shell::OutputFacts facts;
         facts.name = "DUMMY1";
         facts.readable = true;
         facts.reading = {{8.0f, 0.07f, 1.3f}, true};
         facts.beyondSliders = true;
         return shell::StatusText::atOutputChoice(facts);
     },
     true},
    {"AllDisplaysWithAMonitorShowingAnother",
     [] {
         // One monitor differs and there is no curve; the next case has two monitors and a curve,
         // so the singular, the plural and the extra remark are all translated.
         return shell::StatusText::atAllDisplaysChoice(kValues, {{"DUMMY1", {1.2f, 1.0f, 1.0f}}},
                                                       false);
     },
     true},
    {"AllDisplaysWithMonitorsShowingOthersAndACurve",
     [] {
         return shell::StatusText::atAllDisplaysChoice(
             kValues, {{"DUMMY1", {1.2f, 1.0f, 1.0f}}, {"HDMI-1", {0.8f, 0.8f, 0.8f}}}, true);
     },
     true},
    {"StartedWithTheEntrysProgramGone",
     [] {
         // The login entry exists but the program it starts does not, which adds a warning to the
         // usual text of a start.
         shell::StartFacts facts = started(0, "");
         facts.loginEntry = login_entry::LoginEntryState::Present;
         facts.loginProgramMissing = "/home/ann/clone/build/gammatune";
         return shell::StatusText::atStart(facts, kPaths, kUser);
     },
     true},
    {"StartedAsRoot",
     [] {
         shell::StartFacts facts = started(0, "");
         facts.root = true;
         return shell::StatusText::atStart(facts, kPaths, kUser);
     },
     true},
    {"OutputApplied",
     [] {
         // No command is given, as an output is set without running xgamma. The output's name
         // takes its place and appears in the message.
         return shell::StatusText::afterMove({std::nullopt, "DUMMY1", false},
                                             gamma_control::GammaTarget::Green, 1.31f);
     },
     true},
    {"OutputGone", [] { return shell::StatusText::outputGone("DUMMY1", kValues); }, true},
    {"OutputBack", [] { return shell::StatusText::outputBack("DUMMY1", kValues); }, true},
    {"DisplaysBack", [] { return shell::StatusText::displaysBack(kValues); }, true},
    {"ChangedElsewhere", [] { return shell::StatusMessage(shell::StatusText::changedElsewhere("")); },
     false},
    {"ChangedElsewhereOnAnOutput",
     [] { return shell::StatusMessage(shell::StatusText::changedElsewhere("DUMMY1")); }, false},
    {"Undone",
     [] {
         // The last argument is true for an undo and false for a redo, which the next case uses
         // together with a single output.
         return shell::StatusText::afterStep(
             {gamma_control::AppliedGamma{"xgamma -gamma 1.310", {}}, {}, false}, kValues, true);
     },
     true},
    {"RedoneOnAnOutput",
     [] {
         return shell::StatusText::afterStep({std::nullopt, "DUMMY1", false}, kValues, false);
     },
     true},
    {"SavedForANewSection",
     [] {
         // The new section carries the output's name, so both fields are set to the same text.
         config_save::SaveOutcome saved;
         saved.section = saved.output = "DUMMY1";
         saved.fate = config_save::SectionFate::SectionAdded;
         return shell::SaveText::of({saved, kValues, kPaths, true, true});
     },
     true},
    {"LoginKeptForOthers", [] { return shell::StatusText::loginKeptForOthers(kUser, "DUMMY1"); },
     false},
    {"SavedIntoANewSnippet",
     [] {
         config_save::SaveOutcome made = amongServerFiles(config_save::SaveOutcome::Kind::Saved);
         made.fate = config_save::SectionFate::FileCreated;
         return shell::SaveText::of({made, kValues, kPaths, true, true});
     },
     true},
    {"SectionTakenOut",
     [] {
         // The section is gone, but the file is still there, so the earlier version is named as a
         // backup. In the next case the whole snippet disappears, which needs another sentence.
         config_save::SaveOutcome out = amongServerFiles(config_save::SaveOutcome::Kind::Saved);
         out.fate = config_save::SectionFate::SectionRemoved;
         out.previous = kSnippet + ".Backup";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"SnippetEmptied",
     [] {
         config_save::SaveOutcome out = amongServerFiles(config_save::SaveOutcome::Kind::Saved);
         out.fate = config_save::SectionFate::FileRemoved;
         out.previous = kSnippet + ".Backup";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"AlreadyTheDefault",
     [] {
         config_save::SaveOutcome out = amongServerFiles(config_save::SaveOutcome::Kind::Saved);
         out.fate = config_save::SectionFate::NoSection;
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"InAPackagesFile",
     [] {
         return shell::SaveText::of({amongServerFiles(config_save::SaveOutcome::Kind::PackageFile),
                                     kValues, kPaths, true, true});
     },
     false},
    {"ScreenInAPackagesFile",
     [] {
         // Without an output the same refusal speaks of the screen as a whole, so clearing the
         // name selects the other wording.
         config_save::SaveOutcome out =
             amongServerFiles(config_save::SaveOutcome::Kind::PackageFile);
         out.output.clear();
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"SharedWithTheScreen",
     [] {
         return shell::SaveText::of(
             {amongServerFiles(config_save::SaveOutcome::Kind::SharedSection), kValues, kPaths,
              true, true});
     },
     false},
    {"TwoOutputsInOneSection",
     [] {
         // The monitor field holds the second output that uses the section. In the case above it
         // is empty, and the section is then shared with the screen itself.
         config_save::SaveOutcome out =
             amongServerFiles(config_save::SaveOutcome::Kind::SharedSection);
         out.monitor = "DUMMY0";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"DependsOnTheDriver",
     [] {
         config_save::SaveOutcome out =
             amongServerFiles(config_save::SaveOutcome::Kind::DriverDependent);
         out.monitor = "Monitor0";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"GammaLineTakenOut",
     [] {
         config_save::SaveOutcome out = amongServerFiles(config_save::SaveOutcome::Kind::Saved);
         out.fate = config_save::SectionFate::GammaRemoved;
         out.previous = kSnippet + ".Backup";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"NothingNeededInASectionWithoutGamma",
     [] {
         config_save::SaveOutcome out = amongServerFiles(config_save::SaveOutcome::Kind::Saved);
         out.fate = config_save::SectionFate::SectionWithoutGamma;
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"AppliedTwice",
     [] {
         return shell::SaveText::of({amongServerFiles(config_save::SaveOutcome::Kind::AppliedTwice),
                                     kValues, kPaths, true, true});
     },
     false},
    {"SharedWithAnotherOutput",
     [] {
         config_save::SaveOutcome out =
             amongServerFiles(config_save::SaveOutcome::Kind::SharedWithOutput);
         out.monitor = "DUMMY0";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"OptionWithoutAValue",
     [] {
         return shell::SaveText::of(
             {amongServerFiles(config_save::SaveOutcome::Kind::OptionWithoutValue), kValues, kPaths,
              true, true});
     },
     false},
    {"PastTheFilesTheServerReads",
     [] {
         // The limit concerns the folder, so path names it instead of a single snippet.
         config_save::SaveOutcome out =
             amongServerFiles(config_save::SaveOutcome::Kind::TooManyFiles);
         out.path = "/etc/X11/xorg.conf.d";
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"Interrupted",
     [] {
         // The number beside this step is a signal, SIGTERM, and not an error number, so the
         // message must not look it up among the system's errors.
         config_save::SaveOutcome out =
             config_save::failedStep(config_save::SaveStep::Interrupted, SIGTERM, kPaths.config);
         return shell::SaveText::of({out, kValues, kPaths, true, true});
     },
     false},
    {"SnippetIsALink",
     [] {
         // Here and in the next case the paths are made for the snippet, as the advice about links
         // has to speak of that file and not of the main configuration.
         return shell::SaveText::of({amongServerFiles(config_save::SaveOutcome::Kind::ConfigIsLink),
                                     kValues, config_save::pathsFor(kSnippet), true, true});
     },
     false},
    {"SnippetIsHardLinked",
     [] {
         return shell::SaveText::of({amongServerFiles(config_save::SaveOutcome::Kind::HardLinked),
                                     kValues, config_save::pathsFor(kSnippet), true, true});
     },
     false},
    {"WhereSaveGoes",
     [] {
         // The four changes cover the different phrases: an existing section, a new section in the
         // same file, a new section in a file under a folder that does not exist, and a change
         // without an output, which is for the whole screen.
         config_save::SavePlan plan;
         plan.files.route = config_save::SaveRoute::Snippets;
         using Change = config_save::SectionChange::Kind;
         plan.changes = {
             {Change::Gamma, {"DUMMY1", kValues}, kSnippet, "Monitor0", "monitor0"},
             {Change::Add, {"DUMMY0", kValues}, kSnippet, "DUMMY0", "dummy0"},
             {Change::Add, {"DUMMY2", kValues}, "/nowhere/90-gammatune.conf", "DUMMY2", "dummy2"},
             {Change::Gamma, {"", kValues}, kSnippet, "Monitor0", "monitor0"}};
         return shell::RouteText::whereSaveGoes(plan);
     },
     false},
    {"LogNamesAnotherFile",
     [] {
         // Joins two messages into one text, for a save to snippets and for one to a main file, so
         // a single outcome checks both wordings against the same log.
         config_save::SavePlan plan;
         plan.files.route = config_save::SaveRoute::Snippets;
         config_save::ServerLog log{"/var/log/Xorg.0.log", "/etc/X11/server.conf", {}};
         QString said = shell::RouteText::logDisagrees(plan, log);
         plan.files.route = config_save::SaveRoute::MainFile;
         plan.files.files = {"/nowhere/xorg.conf"};
         return said + QLatin1Char(' ') + shell::RouteText::logDisagrees(plan, log);
     },
     false},
    {"WaitingWithoutAFile", [] { return shell::SaveText::waitingForAuthorisation(kValues, {}); },
     true},
    {"SaveLineWrites",
     [] {
         // The plan is optional, and an empty one has to be put in before its changes can be set
         // through the arrow.
         shell::SaveLineFacts facts;
         facts.plan = config_save::SavePlan{};
         facts.plan->changes = {{config_save::SectionChange::Kind::Gamma,
                                 {"DUMMY1", kValues},
                                 kSnippet,
                                 "Monitor0",
                                 "monitor0"}};
         facts.asksForPassword = true;
         return shell::SaveLine::of(facts);
     },
     false},
    {"SaveLineInAPackage",
     [] {
         // The values are written as a line to copy into a configuration, "Gamma 1.300 0.900
         // 0.700". The X server wants points there, so the outcome is marked as having no locale
         // numbers.
         shell::SaveLineFacts facts;
         facts.plan = config_save::SavePlan{};
         facts.plan->refusal = amongServerFiles(config_save::SaveOutcome::Kind::PackageFile);
         facts.values = kValues;
         return shell::SaveLine::of(facts);
     },
     false},
    {"SaveLineNeedsRoot",
     [] {
         // No plan is set, and the command to start the program as root is given as text; it has
         // to appear as it would be typed.
         shell::SaveLineFacts facts;
         facts.routePaths = kPaths;
         facts.rootCommand = "sudo build/gammatune";
         return shell::SaveLine::of(facts);
     },
     false},
    {"SaveLineServerReadsAnother",
     [] {
         // The log says that the server reads another file than the plan's main file, and this
         // disagreement is what the line reports.
         shell::SaveLineFacts facts;
         facts.plan = config_save::SavePlan{};
         facts.plan->files.route = config_save::SaveRoute::XF86Config4;
         facts.plan->files.mainFile = kPaths.config;
         facts.serverLog = config_save::ServerLog{"/var/log/Xorg.0.log", kPaths.serverReads, {}};
         facts.routePaths = kPaths;
         return shell::SaveLine::of(facts);
     },
     false},
    {"SaveLineNoGamma",
     [] {
         shell::SaveLineFacts facts;
         facts.gammaSettable = false;
         facts.query.status = {gamma_control::CommandStatus::Kind::Exited, 2};
         return shell::SaveLine::of(facts);
     },
     false},
    {"SaveLineCurveOnAnOutput",
     [] {
         shell::SaveLineFacts facts;
         facts.output = "DUMMY1";
         facts.notKeepable = shell::NotKeepable::Curve;
         return shell::SaveLine::of(facts);
     },
     false},
    // On a Wayland session, where the keeper holds the gamma.
    {"WaylandSnapshot", [] { return shell::WaylandText::atReady(waylandView()); }, false},
    {"WaylandNoManager", [] { return shell::WaylandText::noManager(); }, false},
    {"WaylandOutputChosen",
     [] { return shell::StatusMessage(shell::WaylandText::chosen(*waylandView().find("DP-1"))); },
     true},
    {"WaylandKeeperEnded", [] { return shell::WaylandText::ended({"DP-1", "HDMI-A-1"}); }, false},
    {"WaylandValueRefused",
     [] {
         return shell::StatusMessage(shell::WaylandText::refused(
             {keeper_link::Refusal::BadValue, "DP-1"}));
     },
     false},
    {"WaylandSaveLine", [] { return shell::StatusMessage(shell::WaylandText::saveLine()); }, false},
};

// Lets GoogleTest print the name of the outcome when a test fails, as it cannot print the function
// inside in a readable way.
void PrintTo(const Outcome &outcome, std::ostream *os) {
    *os << outcome.name;
}

class StatusInLanguage : public ::testing::TestWithParam<std::tuple<const char *, Outcome>> {};

// The same check for one text, the headline or the whole text.
void expectTranslatedWhole(const QString &english, const QString &translated, bool hasNumbers) {
    // Splitting at a full stop followed by a space leaves "1.310" and file names in one piece.
    // "Red gamma 1.310 applied." stays a single sentence of 24 characters, which is above the
    // limit and so must not occur in the translation.
    for (const QString &sentence : english.split(QStringLiteral(". "))) {
        // A sentence of a few characters may be a name or a number alone.
        if (sentence.size() > 12) {
            EXPECT_FALSE(translated.contains(sentence))
                << "left in English: " << sentence.toStdString();
        }
    }
    // Each name is required only if the English text has it, so one list serves all outcomes. The
    // last entry is the configuration line that keeps its points in every language.
    for (const char *name : {"/etc/X11/XF86Config-4", "Screen0", "Monitor0", "xgamma -rgamma 1.310",
                             "/home/ann/.config/autostart", "/etc/X11/xorg.conf.d/50-monitors.conf",
                             "DUMMY1", "Gamma 1.300 0.900 0.700"}) {
        if (english.contains(QLatin1String(name))) {
            EXPECT_TRUE(translated.contains(QLatin1String(name))) << name;
        }
    }
    // The flag belongs to the whole outcome, but a headline may leave the numbers to the details,
    // so the English text is asked as well.
    if (hasNumbers &&
        (english.contains(QStringLiteral("1.300")) || english.contains(QStringLiteral("1.310")))) {
        // The point must be gone and the comma must be there. Checking only for the comma would
        // accept a text that translates one number and leaves another: "1.310" has to become
        // "1,310".
        EXPECT_FALSE(translated.contains(QStringLiteral("1.300")) ||
                     translated.contains(QStringLiteral("1.310")))
            << translated.toStdString();
        EXPECT_TRUE(translated.contains(QStringLiteral("1,300")) ||
                    translated.contains(QStringLiteral("1,310")))
            << translated.toStdString();
    }
}

TEST_P(StatusInLanguage, IsTranslatedWhole) {
    const auto &[language, outcome] = GetParam();
    // Made while no translator is installed and the default locale is still C, which gives the
    // English words and decimal points that the rest is compared with.
    const shell::StatusMessage english = outcome.text();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gammatune_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(QString::fromLatin1(language)));
    const shell::StatusMessage translated = outcome.text();
    // Both settings are undone before the first expectation, and nothing between installing and
    // removing can leave the test early, so a failing outcome does not affect the next one.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&translator);

    if (outcome.hasNumbers) {
        // Guards the flag itself. An outcome marked as having numbers but showing neither 1.300
        // nor 1.310 would otherwise pass without the decimal sign being looked at.
        EXPECT_TRUE(english.full.contains(QStringLiteral("1.300")) ||
                    english.full.contains(QStringLiteral("1.310")))
            << english.full.toStdString();
    }
    expectTranslatedWhole(english.headline, translated.headline, outcome.hasNumbers);
    expectTranslatedWhole(english.full, translated.full, outcome.hasNumbers);
    // Details has to be offered in all languages or in none, so a translation may not merge the
    // headline with the full text or split them.
    EXPECT_EQ(english.hasDetails(), translated.hasDetails()) << english.full.toStdString();
}

// At the window's default size, in every language, the status line shows each event's headline,
// and the whole of it: the sentence that matters is never below the fold. With Details it shows
// the whole text, and the calibration view keeps its height.
TEST_P(InLanguage, EachHeadlineIsInViewWhole) {
    const auto loaded = translated();
    loaded->window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&loaded->window));
    QLabel *line = loaded->ui.status;
    // Parts of the start's text, and the line beside Save, which has no fixed height.
    const std::set<std::string> notEvents{"WhereSaveGoes",   "LogNamesAnotherFile",
                                          "SaveLineWrites",  "SaveLineInAPackage",
                                          "SaveLineNoGamma", "SaveLineCurveOnAnOutput",
                                          "SaveLineNeedsRoot", "SaveLineServerReadsAnother",
                                          "WaylandSaveLine"};
    for (const Outcome &outcome : kOutcomes) {
        if (notEvents.count(outcome.name))
            continue;
        // SetUp's translator and locale are still in force, so this builds the message in the
        // language under test.
        const shell::StatusMessage message = outcome.text();
        shell::showStatus(line, loaded->ui.details, message);
        // Layout changes are posted as events. Without handling them the label and the viewport
        // would still have the sizes of the previous message.
        QApplication::processEvents();
        QString shown = line->text();
        // U+2060 is the word joiner, an invisible character that forbids a line break. The label
        // may contain it while the message does not, so it is taken out before the texts are
        // compared.
        shown.remove(QChar(0x2060));
        EXPECT_EQ(shown, message.headline) << outcome.name;
        // Compares the height the text needs at the label's present width with the height that is
        // visible. If it needs more, the end of the headline could be reached only by scrolling.
        EXPECT_LE(line->heightForWidth(line->width()), loaded->ui.statusArea->viewport()->height())
            << outcome.name << ": " << message.headline.toStdString();
        EXPECT_EQ(loaded->ui.details->isEnabled(), message.hasDetails()) << outcome.name;
        if (!message.hasDetails())
            continue;
        // Measured before Details is opened; both later comparisons use it, so the view must
        // neither shrink when the text grows nor change when it is closed again.
        const int calibration = loaded->ui.calibration->height();
        loaded->ui.details->setChecked(true);
        // The window grows by as much as the status area, as its platform window answers.
        QApplication::processEvents();
        shown = line->text();
        shown.remove(QChar(0x2060));
        EXPECT_EQ(shown, message.full) << outcome.name;
        EXPECT_EQ(loaded->ui.calibration->height(), calibration) << outcome.name;
        QWidget *viewport = loaded->ui.statusArea->viewport();
        // The same comparison for the full text, now with the viewport's new height.
        EXPECT_LE(line->heightForWidth(viewport->width()), viewport->height())
            << outcome.name << ": the last line is below the fold";
        // A vertical scroll bar would take its width from the viewport, so equal widths show that
        // the text fills the area from side to side.
        EXPECT_EQ(line->width(), viewport->width()) << outcome.name << ": no scroll bar";
        // Closes Details again, so the next outcome starts from the window's default size and its
        // headline is not measured in the enlarged area.
        loaded->ui.details->setChecked(false);
        QApplication::processEvents();
        EXPECT_EQ(loaded->ui.calibration->height(), calibration) << outcome.name;
    }
}

// Combines each language with each outcome, and the name joins the two, as in "de_GammaRead", so a
// failure tells both at once.
INSTANTIATE_TEST_SUITE_P(Outcomes, StatusInLanguage,
                         ::testing::Combine(::testing::ValuesIn(windowLanguages()),
                                            ::testing::ValuesIn(kOutcomes)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A few of them word for word, as a German reader reads them.
TEST(StatusInGerman, ReadsAsWritten) {
    // Makes its own translator, since this test does not use the InLanguage fixture, and therefore
    // has to clean up by itself at the end.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/gammatune_de.qm")));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // No previous file is set, and the expected text still names the backup path as the place of
    // the previous file.
    config_save::SaveOutcome saved;
    saved.section = "mon";
    EXPECT_EQ(shell::SaveText::of({saved, kValues, kPaths, true, true}).full.toStdString(),
              "Rot 1,300, Grün 0,900, Blau 0,700 im Monitor-Abschnitt „mon“ von "
              "/etc/X11/XF86Config-4 gespeichert; die vorige Datei ist jetzt "
              "/etc/X11/XF86Config-4.Backup.");
    // The command inside keeps 1.310, but the sentence is built from the number 1.31f and so shows
    // 1,310 in German.
    EXPECT_EQ(shell::StatusText::afterMove(
                  {gamma_control::AppliedGamma{"xgamma -rgamma 1.310", {}}, {}, false},
                  gamma_control::GammaTarget::Red, 1.31f)
                  .full.toStdString(),
              "Rot-Gamma 1,310 angewendet.");
    EXPECT_EQ(shell::SaveText::afterPrivilegedSave(
                  privileged(save_client::PrivilegedResult::Kind::Cancelled), kPaths)
                  .full.toStdString(),
              "Es wurde nichts gespeichert: Die Legitimierung wurde abgebrochen.");
    // Later tests in the same process expect English words and decimal points, so the default
    // locale and the translator are put back.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&translator);
}

// The program picks its language from the locale, and Qt's own texts with it; a language it
// has no translation for leaves everything in English.
TEST(Translations, FollowTheLocale) {
    // installTranslations() makes its translators children of the application, which is how the
    // helper below finds them again. It takes each out of use before deleting it.
    auto *application = QCoreApplication::instance();
    const auto removeAll = [application] {
        for (QTranslator *translator : application->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    };
    shell::installTranslations(*application, QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&Save"), QStringLiteral("&Speichern"));
    // Qt's own translations come from a separate package and may be absent. Then only the check on
    // Qt's text is left out, while the program's own text is still checked.
    const bool qtTranslations = fs::exists(
        (QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm").toStdString());
    if (qtTranslations) {
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig"));
    }
    // Needed between the two languages: a German translator left installed would answer for
    // Japanese and hide that there is no translation.
    removeAll();
    shell::installTranslations(*application, QLocale(QStringLiteral("ja_JP")));
    // translate() gives back the source text when no installed translator knows it, so an unknown
    // language ends in English, not in empty labels.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "&Save"), QStringLiteral("&Save"));
    removeAll();
    // Comes last because a skip ends the test at once. By now the remaining checks have run, and
    // the result still shows that Qt's part was not looked at.
    if (!qtTranslations)
        GTEST_SKIP() << "Qt's own translations are not installed (qt6-translations-l10n)";
}

} // namespace
