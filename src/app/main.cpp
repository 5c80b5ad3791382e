// Amarovelis: a workbench for logic-grid puzzles.
#include <QApplication>

#include "Form1.hpp"
#include "Reglages.hpp"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Amarovelis"));
    QApplication::setOrganizationName(QStringLiteral("Amarovelis"));
    QApplication::setDesktopFileName(QStringLiteral("amarovelis"));

    amarovelis::TForm1 fenetre(amarovelis::DossierDonneesParDefaut());
    fenetre.show();
    return QApplication::exec();
}
