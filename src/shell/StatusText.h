// SPDX-License-Identifier: MIT
#pragma once

#include "ScreenLayers.h"
#include "StatusMessage.h"

#include "config_save/ConfigPaths.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"
#include "login_entry/LoginEntry.h"
#include "output_gamma/OutputGamma.h"
#include "output_gamma/Outputs.h"
#include "safe_file/RegularFile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace shell {

// What start-up found out about the display and the files.
struct StartFacts {
    gamma_control::QueryOutcome query;
    bool onXWayland = false;
    safe_file::OpenedFile::Problem configProblem = safe_file::OpenedFile::Problem::None;
    int configError = 0; // for a configuration that cannot be opened: why
    login_entry::LoginEntryState loginEntry = login_entry::LoginEntryState::Absent;
    std::string loginProgramMissing; // the program the entry runs, where it is gone
    bool root = false; // run as root, where Apply at login would write root's own entry
    // What the sliders show: the gamma on the screen of all displays (the primary monitor's,
    // where there are monitors), and the monitors that show another.
    gamma_values::GammaTriple shown{1.0f, 1.0f, 1.0f};
    std::vector<OutputShown> differing;
    bool curves = false; // a monitor among them has a curve that no plain gamma is
    // Where Save will write.
    std::optional<config_save::SavePlan> plan;
    // What the running server's log says it read.
    std::optional<config_save::ServerLog> serverLog;
};

// What choosing one output found out about it.
struct OutputFacts {
    std::string name;
    bool readable = false; // its ramp could be read
    // What the monitor shows, the screen-wide gamma times its ramp's; and whether that ramp is a
    // plain gamma curve.
    output_gamma::RampReading reading;
    // A plain reading beyond the sliders' ends: they show the nearest they can reach.
    bool beyondSliders = false;
};

// A change of the gamma the window made: a move or an Undo or Redo step, for all displays
// through xgamma (`applied`, where a command ran), or for one output (`output`).
struct ChangeFacts {
    std::optional<gamma_control::AppliedGamma> applied;
    std::string output;
    bool onXWayland = false;
};

// What the window's status line says after each thing the program does, in the user's
// language; the texts of a save's outcomes are SaveText's, and the line beside Save SaveLine's.
class StatusText {
    Q_DECLARE_TR_FUNCTIONS(StatusText)
public:
    // `routePaths` are those of the file Save writes first.
    static StatusMessage atStart(const StartFacts &facts,
                                 const config_save::ConfigPaths &routePaths,
                                 const login_entry::UserContext &user);

    static StatusMessage afterMove(const ChangeFacts &change, gamma_control::GammaTarget target,
                                   float value);
    // Undo or Redo gave the target `values` again.
    static StatusMessage afterStep(const ChangeFacts &change, gamma_values::GammaTriple values,
                                   bool undone);

    static QString loginRefusedOnWayland();

    // `output` is the output the change was for, or empty for all displays.
    static StatusMessage afterLoginChange(const login_entry::LoginOutcome &outcome,
                                          gamma_values::GammaTriple channels,
                                          const login_entry::UserContext &user,
                                          const std::string &output = {});
    // After a removal for one output that left the entry in place for the other displays.
    static QString loginKeptForOthers(const login_entry::UserContext &user,
                                      const std::string &output);

    // The display chooser's entries: all displays, and one output.
    static QString allDisplaysChoice();
    static QString outputChoice(const output_gamma::OutputInfo &output);

    static StatusMessage atOutputChoice(const OutputFacts &facts);
    static StatusMessage atAllDisplaysChoice(gamma_values::GammaTriple values,
                                             const std::vector<OutputShown> &differing,
                                             bool curves);
    // For all displays: the monitors that show another gamma than the sliders, until a move
    // gives them the sliders' too. Empty without such monitors.
    static QString othersDiffer(const std::vector<OutputShown> &differing, bool curves);
    // The X server refused a ramp sent to the output.
    static QString outputRefused(const std::string &output, const std::string &error);
    // Another program changed the gamma of the target (`output`, or all displays where it is
    // empty) since the window last read it: the sliders follow it.
    static QString changedElsewhere(const std::string &output);
    // The chosen output went off, or it is the only one left.
    static QString outputGone(const std::string &output, gamma_values::GammaTriple values);
    static QString onlyOneOutput(gamma_values::GammaTriple values);
    // The output that went is on again, or a second display is.
    static QString outputBack(const std::string &output, gamma_values::GammaTriple values);
    static QString displaysBack(gamma_values::GammaTriple values);

    // Why the display's gamma could not be read at start, and what kind of display gives none.
    static QString queryFailed(const gamma_control::QueryOutcome &query);
    static QString whyNoGamma(const gamma_control::QueryOutcome &query);

    // "red 1.300, green 0.900, blue 0.700", the numbers as the user's locale writes them.
    static QString channels(gamma_values::GammaTriple channels);

    // A gamma value with three decimals, as the user's locale writes it.
    static QString number(double value);

    // The README section that tells how to make a saved gamma last, and where the package puts
    // the README.
    static QString lastingSection();
    static QString readme();

private:
    static QString howItEnded(const QString &what, const gamma_control::CommandStatus &status);
    static std::optional<QString> setCommandTrouble(const ChangeFacts &change);
};

} // namespace shell
