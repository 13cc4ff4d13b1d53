// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/SaveOutcome.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"
#include "login_entry/LoginEntry.h"
#include "output_gamma/Outputs.h"
#include "safe_file/RegularFile.h"
#include "save_client/PrivilegedSave.h"

#include "ScreenLayers.h"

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
    bool root = false; // run as root, where Apply at login would write root's own entry
    // What the sliders show: the gamma on the screen of all displays (the primary monitor's,
    // where there are monitors), and the monitors that show another.
    gamma_values::GammaTriple shown{1.0f, 1.0f, 1.0f};
    std::vector<OutputShown> differing;
    bool curves = false; // a monitor among them has a curve that no plain gamma is
    // Where Save will write, without XF86Config-4.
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
    safe_file::OpenedFile::Problem configProblem = safe_file::OpenedFile::Problem::None;
    int configError = 0;
};

// What the window's status line says after each thing the program does, in the user's
// language. Every text the user reads there is made here.
class StatusText {
    Q_DECLARE_TR_FUNCTIONS(StatusText)
public:
    static QString atStart(const StartFacts &facts, const config_save::ConfigPaths &paths,
                           const login_entry::UserContext &user);

    static QString afterSetCommand(const gamma_control::AppliedGamma &applied,
                                   gamma_control::GammaTarget target, float value, bool onXWayland);

    static QString afterSave(const config_save::SaveOutcome &outcome,
                             gamma_values::GammaTriple channels,
                             const config_save::ConfigPaths &paths, bool serverReadsConfig,
                             bool root);

    // `output` is the output a save is for, or empty for the screen's gamma.
    // `files` are those the save will write.
    static QString waitingForAuthorisation(gamma_values::GammaTriple channels,
                                           const std::vector<std::string> &files,
                                           const std::string &output = {});

    static QString afterPrivilegedSave(const save_client::PrivilegedResult &result,
                                       gamma_values::GammaTriple channels,
                                       const config_save::ConfigPaths &paths,
                                       bool serverReadsConfig);

    static QString loginRefusedOnWayland();

    // `output` is the output the change was for, or empty for all displays.
    static QString afterLoginChange(const login_entry::LoginOutcome &outcome,
                                    gamma_values::GammaTriple channels,
                                    const login_entry::UserContext &user,
                                    const std::string &output = {});
    // After a removal that left the entry in place for the other displays.
    static QString loginKeptForOthers(const login_entry::UserContext &user,
                                      const std::string &output);

    // The display chooser's entries: all displays, and one output.
    static QString allDisplaysChoice();
    static QString outputChoice(const output_gamma::OutputInfo &output);

    static QString atOutputChoice(const OutputFacts &facts, const config_save::ConfigPaths &paths);
    static QString atAllDisplaysChoice(gamma_values::GammaTriple values,
                                       const std::vector<OutputShown> &differing, bool curves);
    // For all displays: the monitors that show another gamma than the sliders, until a move
    // gives them the sliders' too. Empty without such monitors.
    static QString othersDiffer(const std::vector<OutputShown> &differing, bool curves);
    static QString afterOutputMove(gamma_control::GammaTarget target, float value,
                                   const std::string &output);
    // Undo or Redo applied `values` again: to all displays through xgamma, or to one output.
    static QString afterStep(const gamma_control::AppliedGamma &applied,
                             gamma_values::GammaTriple values, bool undone, bool onXWayland);
    static QString afterOutputStep(gamma_values::GammaTriple values, const std::string &output,
                                   bool undone);
    // The X server refused a ramp sent to the output.
    static QString outputRefused(const std::string &output, const std::string &error);
    // The chosen output went off, or it is the only one left.
    static QString outputGone(const std::string &output, gamma_values::GammaTriple values);
    static QString onlyOneOutput(gamma_values::GammaTriple values);
    // The output that went is on again, or a second display is.
    static QString outputBack(const std::string &output, gamma_values::GammaTriple values);
    static QString displaysBack(gamma_values::GammaTriple values);

    // "red 1.300, green 0.900, blue 0.700", the numbers as the user's locale writes them.
    static QString channels(gamma_values::GammaTriple channels);

    // A gamma value with three decimals, as the user's locale writes it.
    static QString number(double value);

    // The README section that tells how to make a saved gamma last, and where the package puts
    // the README.
    static QString lastingSection();
    static QString readme();

private:
    static QString noTarget(const config_save::SaveOutcome &outcome, const QString &configPath);
    static QString failedSave(const config_save::SaveOutcome &outcome, const QString &configPath,
                              bool root);
    static QString stepClause(config_save::SaveStep step, int error, const std::string &path,
                              const std::string &other);
    static QString commandFailed(const gamma_control::AppliedGamma &applied);
    static std::optional<QString> setCommandTrouble(const gamma_control::AppliedGamma &applied,
                                                    bool onXWayland);
    static QString queryFailed(const gamma_control::QueryOutcome &query);
    static QString whyNoGamma(const gamma_control::QueryOutcome &query);
    static QString configUnusable(safe_file::OpenedFile::Problem problem, int error,
                                  const config_save::ConfigPaths &paths);
    static QString forOutput(const config_save::SaveOutcome &outcome);
    static QString chosenRamp(const OutputFacts &facts);
    static QString keepConfigPlain(const config_save::ConfigPaths &paths);
    static QString linkInstead(const config_save::ConfigPaths &paths);
    static QString seatNote();
    static QString savedWhere(const config_save::SaveOutcome &outcome,
                              gamma_values::GammaTriple values,
                              const config_save::ConfigPaths &paths);
    static QString saveStaysOff(const config_save::ConfigPaths &paths);
    static QString loginFailure(const login_entry::LoginOutcome &outcome);
};

} // namespace shell
