// SPDX-License-Identifier: MIT
#pragma once

#include "AppController.h"
#include "DisplayOutputs.h"
#include "ui_MainWindow.h"

#include <QMainWindow>

namespace shell {

// The window built from its description, with its controller: loading creates the controller,
// connects its outlets and actions to the window's controls, and then calls awakeFromNib once.
class LoadedInterface {
public:
    // A query started beforehand is the one awakeFromNib reads; the outputs are those of the
    // display the window is on, unless a test gives others. On a Wayland session the keeper's
    // link is given, and the gamma goes through the keeper.
    explicit LoadedInterface(config_save::ConfigPlaces places = config_save::systemConfigPlaces(),
                             login_entry::UserContext user = login_entry::currentUser(),
                             std::optional<gamma_control::PendingQuery> startedQuery = std::nullopt,
                             save_client::PrivilegedSaver saver = save_client::installedSaver(),
                             std::unique_ptr<output_gamma::Outputs> outputs = displayOutputs(),
                             std::unique_ptr<KeeperLink> keeper = nullptr);
    // A configuration kept in a folder of its own (see placesBeside).
    explicit LoadedInterface(const config_save::ConfigPaths &paths,
                             login_entry::UserContext user = login_entry::currentUser(),
                             std::optional<gamma_control::PendingQuery> startedQuery = std::nullopt,
                             save_client::PrivilegedSaver saver = save_client::installedSaver(),
                             std::unique_ptr<output_gamma::Outputs> outputs = displayOutputs(),
                             std::unique_ptr<KeeperLink> keeper = nullptr);
    LoadedInterface(const LoadedInterface &) = delete;
    LoadedInterface &operator=(const LoadedInterface &) = delete;

    QMainWindow window;
    Ui::MainWindow ui;
    AppController controller;

private:
    void connectOutlets();
    void connectActions();
    void connectFields();
    void connectReset();
    void connectOutputChanges();
    void fixStatusHeight();
    int roomForStatusText(int line) const;
    void makeDisplayChooser();
    void putFirstInTabOrder(QWidget *first);
};

} // namespace shell
