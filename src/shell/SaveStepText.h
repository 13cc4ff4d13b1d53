// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/SaveOutcome.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace shell {

// The steps of a save, each the clause that says why it did not finish.
class SaveStepText {
    Q_DECLARE_TR_FUNCTIONS(SaveStepText)
public:
    static QString of(config_save::SaveStep step, int error, const std::string &path,
                      const std::string &other);
};

} // namespace shell
