// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QLocale;

namespace shell {

// Shows the program in the language the locale asks for: Qt's own texts (such as the fields'
// context menus) from Qt's translations, and the program's from those built into it. A language
// without a translation leaves the English texts.
void installTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace shell
