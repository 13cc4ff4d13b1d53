// SPDX-License-Identifier: MIT
#include "RouteText.h"

#include "StatusText.h"

#include <QFileInfo>
#include <QStringList>

namespace shell {

namespace {
// Puts a save plan into translated sentences for the user: where Save will write, and whether the
// running X server's log names a main file that does not fit the plan. Both methods return an
// empty string where there is nothing to tell. Neither changes the plan or writes a file, but
// whereSaveGoes looks at the disk, so its wording holds for the moment of the call.
QString text(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

bool fileExists(const std::string &path) {
    return QFileInfo::exists(QString::fromStdString(path));
}
} // namespace

QString RouteText::whereSaveGoes(const config_save::SavePlan &plan) {
    using Change = config_save::SectionChange::Kind;
    if (plan.refusal)
        return {};
    QStringList said;
    if (plan.files.route == config_save::SaveRoute::Snippets)
        said << tr("There is no X server configuration file, so Save keeps the gamma of each "
                   "display in a Monitor section of its own, which the X server reads from its "
                   "folders of configuration snippets at its start.");
    for (const config_save::SectionChange &change : plan.changes) {
        const QString file = text(change.file), section = text(change.identifier),
                      output = text(change.gamma.output);
        // An added section reads differently where its file must first be created. Both values go
        // into one arg call, which fills the markers in a single pass, so a path that itself
        // contains "%2" is left alone; chained calls would replace inside it.
        if (change.kind == Change::Add && !fileExists(change.file))
            said << tr("Save writes the gamma of %1 into a new file, %2.").arg(output, file);
        else if (change.kind == Change::Add)
            said << tr("Save adds a Monitor section \"%1\" for %2 to %3.")
                        .arg(section, output, file);
        else if (output.isEmpty())
            said << tr("Save writes the gamma into the Monitor section \"%1\" of %2, which the X "
                       "server reads at its start.")
                        .arg(section, file);
        else
            said << tr("Save writes the gamma of %1 into its Monitor section \"%2\" of %3.")
                        .arg(output, section, file);
    }
    return said.join(QLatin1Char(' '));
}

QString RouteText::logDisagrees(const config_save::SavePlan &plan,
                                const std::optional<config_save::ServerLog> &log) {
    if (!log || !log->mainFile)
        return {};
    const QString logPath = text(log->path), read = text(*log->mainFile);
    // This route is tested before the comparison below: with snippets there is no main file in
    // use, so one named in the log is a disagreement by itself.
    if (plan.files.route == config_save::SaveRoute::Snippets)
        return tr("The running X server's log, %1, says it also read %2, which a server started "
                  "as the desktop starts it does not read: Save writes for such a start, so this "
                  "server may not use the saved gamma.")
            .arg(logPath, read);
    // The two names are compared as files through sameFile, not as text here, and a plan without a
    // main file leaves nothing to compare.
    if (plan.files.mainFile.empty() || config_save::sameFile(*log->mainFile, plan.files.mainFile))
        return {};
    // On this route the text tells the user what must change before the saved gamma is used, and
    // points to the section that shows how; "%3" stands in it twice and both are filled with the
    // plan's file.
    if (plan.files.route == config_save::SaveRoute::XF86Config4)
        return tr("The running X server's log, %1, says it read %2, not %3, where Save writes: "
                  "the saved gamma is used at the server's next start only once it reads %3, as "
                  "\"%4\" in %5 shows.")
            .arg(logPath, read, text(plan.files.mainFile), StatusText::lastingSection(),
                 StatusText::readme());
    return tr("The running X server's log, %1, says it read %2, while a server started as the "
              "desktop starts it reads %3, where Save writes: this server may not use the saved "
              "gamma.")
        .arg(logPath, read, text(plan.files.mainFile));
}

} // namespace shell
