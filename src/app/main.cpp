// Amarovelis: a workbench for logic-grid puzzles.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Form1.hpp"
#include "Images.hpp"
#include "Reglages.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Amarovelis"));
    QApplication::setOrganizationName(QStringLiteral("Amarovelis"));
    QApplication::setDesktopFileName(QStringLiteral("amarovelis"));
    QApplication::setWindowIcon(amarovelis::IconeAmarovelis());

    // The standard dialogs (files, printing) speak French like the rest.
    QTranslator traductionQt;
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traductionQt);
    }

    amarovelis::TForm1 fenetre(amarovelis::DossierDonneesParDefaut());
    fenetre.show();
    return QApplication::exec();
}
