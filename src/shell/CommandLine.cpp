// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace shell {

namespace {
// Decides from argv, before any QApplication exists, what the program is asked to do, and supplies
// the texts and checks that answer it. readCommandLine builds one Options, whose parser knows the
// program's options and Qt's own, parses a copy of the arguments and fills a CommandLine with a
// request or a one-line problem. helpText builds another Options, so the help describes what is
// really parsed. displayProblem tries a connection to the display that was read, and runKeeper
// replaces the process with the keeper for it. Failures go back to the caller as text, and the
// caller prints them.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and ends.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version and ends.")};
    QCommandLineOption keep{
        QStringLiteral("keep"),
        QStringLiteral("Keeps each monitor's gamma for the session, without a window: applies "
                       "what Apply at login keeps, and gives a monitor that comes on later its "
                       "gamma again (what your login entry runs).")};
    QCommandLineOption display{
        QStringLiteral("display"),
        QStringLiteral("The X display to show the window on, read the gamma of and set it on, "
                       "instead of DISPLAY's (one of Qt's own options)."),
        QStringLiteral("display")};
    QCommandLineOption platform{
        QStringLiteral("platform"),
        QStringLiteral("Qt's platform plugin: xcb for an X display, or wayland on a Wayland "
                       "session, where the window sets the gamma through the keeper."),
        QStringLiteral("platform")};

    Options() {
        // -display, as Qt and X programs write it, is the long option, not -d -i -s ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        addQtsOwnOptions();
        parser.setApplicationDescription(
            QStringLiteral("Sets the gamma correction of an X display: a slider for the combined\n"
                           "gamma, one each for red, green and blue, applied as they move, and\n"
                           "Save, which writes them into the X server's configuration so that\n"
                           "the server uses them when it next starts. On a Wayland session of a\n"
                           "wlroots compositor (sway, ...) it sets each output's gamma through\n"
                           "the keeper instead. Qt's other options, such as -style, are passed\n"
                           "on to Qt; see gammatune(1)."));
        parser.addOptions({help, version, keep, display, platform});
    }

    // The options QApplication and its X11 plugin take out of the command line themselves: known
    // here so that they are no errors, and left out of --help, which gammatune(1) sends to Qt's.
    void addQtsOwnOptions() {
        // Each of these takes the next argument as its value. Were style missing, -style fusion
        // would be an unknown option followed by a stray word, and lineProblem would turn the line
        // down.
        static const char *const withValue[] = {"platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowtitle",
                                                "qwindowicon",
                                                "session",
                                                "style",
                                                "stylesheet",
                                                "qmljsdebugger",
                                                "name",
                                                "visual",
                                                "title",
                                                "geometry",
                                                "icon"};
        // These stand alone. Declared with a value, -reverse --keep would make --keep the value of
        // -reverse.
        static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb",
                                            "testability"};
        for (const char *name : withValue) {
            // The third argument, the value's name, is what makes the parser expect a value.
            QCommandLineOption option(QString::fromLatin1(name), QString(),
                                      QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char *name : flags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// The argument as the user wrote it that gave the option of that name.
QString spelledAs(const QStringList &arguments, const QString &name) {
    // The parser reports unknown names bare, so dashes and any =value are cut off before
    // comparing: --colour=red is compared as colour and returned as --colour.
    for (const QString &argument : arguments) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        // The dash test passes over a plain word that happens to equal the name, such as another
        // option's value.
        if (bare == name && argument.startsWith(QLatin1Char('-')))
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QLatin1Char('-') + name;
}

// Why the command line cannot be read: an option that neither gammatune nor Qt takes, an option
// without its value (the last argument), or a word that
// is no option.
std::string lineProblem(const Options &options, const QStringList &arguments) {
    const QCommandLineParser &parser = options.parser;
    // Unknown options are told before stray words, because the word after an unknown option is
    // left as a positional argument: in -foo bar the mistake to name is -foo.
    if (!parser.unknownOptionNames().isEmpty())
        return "gammatune: unknown option \"" +
               spelledAs(arguments, parser.unknownOptionNames().front()).toStdString() +
               "\"; see gammatune --help.";
    if (!parser.positionalArguments().isEmpty())
        return "gammatune: unexpected argument \"" +
               parser.positionalArguments().front().toStdString() +
               "\": gammatune takes options only; see gammatune --help.";
    // Every other argument is taken as the value of the option before it: the one without its
    // value is the last.
    return "gammatune: the option \"" + arguments.back().toStdString() +
           "\" needs a value; see gammatune --help.";
}

bool isX11(const QString &platform) {
    // Plugin parameters may follow the name after a colon; asking for the colon keeps out a plugin
    // whose name merely starts with xcb.
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("xcb:"));
}
} // namespace

// Works on a copy of argv, so QApplication later still finds its own options there.
CommandLine readCommandLine(int argc, const char *const *argv, const char *platformVariable,
                            const char *waylandDisplay) {
    Options options;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine line;
    // parse, unlike process, neither prints nor ends the program on a bad line; it returns false.
    const bool read = options.parser.parse(arguments);
    // Help and version come first, so --help --nonsense still gets the help. A problem leaves ask
    // at Window, so callers must look at problem before opening one.
    if (options.parser.isSet(options.help))
        line.ask = CommandLine::Ask::Help;
    else if (options.parser.isSet(options.version))
        line.ask = CommandLine::Ask::Version;
    else if (!read || !options.parser.positionalArguments().isEmpty())
        line.problem = lineProblem(options, arguments);
    else if (options.parser.isSet(options.keep))
        line.ask = CommandLine::Ask::Keep;
    line.display = options.parser.value(options.display).toStdString();
    // The option outranks the variable, and a null variable counts as an empty one.
    const QString platform = options.parser.isSet(options.platform)
                                 ? options.parser.value(options.platform)
                                 : QString::fromLocal8Bit(platformVariable ? platformVariable : "");
    // A named platform settles it alone: with QT_QPA_PLATFORM=wayland, opensX is false even if
    // --display names :1.
    if (!platform.isEmpty())
        line.opensX = isX11(platform);
    else
        line.opensX = !line.display.empty() || !waylandDisplay || !*waylandDisplay;
    return line;
}

std::string helpText() {
    // The usage line names the program as its application object gives it; that one needs no
    // display.
    int argc = 1;
    // Qt takes argc by reference and a writable argv, and both must outlive the application
    // object, so they are declared before it.
    char name[] = "gammatune";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    Options options;
    return options.parser.helpText().toStdString();
}

std::string versionText() {
    return "gammatune " GAMMATUNE_VERSION "\n";
}

std::optional<std::string> displayProblem(const std::string &display, const char *displayVariable) {
    // Past this test an empty display means displayVariable is neither null nor empty, which the
    // message at the end relies on.
    const bool named = !display.empty() || (displayVariable && *displayVariable);
    if (!named)
        return "gammatune: no X display to open: DISPLAY is not set and no --display was given; "
               "gammatune needs an X display.";
    // A null name makes xcb read DISPLAY itself, so displayVariable has to be its current value
    // for the message to name the display tried.
    xcb_connection_t *connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, so the error is asked of it, before
    // disconnecting frees it.
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (!failed)
        return std::nullopt;
    const std::string name = display.empty() ? displayVariable : display;
    return "gammatune: cannot open the X display \"" + name + "\"" +
           (display.empty() ? " (from DISPLAY)" : "") + "; gammatune needs an X display.";
}

std::string runKeeper(const std::string &display) {
    std::string beside = GAMMATUNE_KEEPER_PATH;
    char self[4096];
    // readlink writes no terminating null, so the string is made from the returned length. If it
    // fails, the installed path stays.
    if (const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1); length > 0) {
        const std::string program(self, std::size_t(length));
        // The folder keeps its slash: /usr/bin/gammatune gives /usr/bin/gammatune-keeper.
        const std::string sibling = program.substr(0, program.rfind('/') + 1) + "gammatune-keeper";
        if (access(sibling.c_str(), X_OK) == 0)
            beside = sibling;
    }
    // The pointers lead into beside, option and value, so the path must be settled by now and none
    // of the strings may change before execv.
    std::vector<char *> argv{beside.data()};
    std::string option = "--display", value = display;
    if (!display.empty()) {
        argv.push_back(option.data());
        argv.push_back(value.data());
    }
    argv.push_back(nullptr);
    // On success nothing after this runs; coming back at all means failure.
    execv(beside.c_str(), argv.data());
    return "gammatune: cannot run the keeper " + beside + ": " + std::strerror(errno);
}

} // namespace shell
