// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

namespace {
// Loads a locale's translation of Qt's own texts, then the program's, and installs each that
// loads. The application owns the translators as their parent; one that fails to load is deleted
// at once.
void install(QCoreApplication &application, const QLocale &locale, const QString &name,
             const QString &folder) {
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

void installTranslations(QCoreApplication &application, const QLocale &locale) {
    install(application, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt asks the translator installed last first, so the program's texts win over Qt's.
    install(application, locale, QStringLiteral("gammatune"), QStringLiteral(":/i18n"));
}

} // namespace shell
