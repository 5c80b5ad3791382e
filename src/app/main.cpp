// Amarovelis: a workbench for logic-grid puzzles.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <variant>

#include "Form1.hpp"
#include "Images.hpp"
#include "LigneCommande.hpp"
#include "Reglages.hpp"

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (amarovelis::DemandeAide(arguments)) {
        std::fputs(qUtf8Printable(amarovelis::TexteAideLigneCommande()), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Amarovelis"));
    QApplication::setOrganizationName(QStringLiteral("Amarovelis"));
    QApplication::setDesktopFileName(QStringLiteral("amarovelis"));

    // Qt has taken its own options out of the arguments by now.
    const auto ligne = amarovelis::LireLigneCommande(QApplication::arguments().mid(1));
    if (const auto* erreur = std::get_if<amarovelis::TErreurLigneCommande>(&ligne)) {
        std::fprintf(stderr, "amarovelis : %s\n%s", qUtf8Printable(erreur->Message),
                     qUtf8Printable(amarovelis::TexteAideLigneCommande()));
        return 2;
    }
    const auto& lue = std::get<amarovelis::TLigneCommande>(ligne);

    amarovelis::TForm1 fenetre(amarovelis::DossierDonneesParDefaut());
    fenetre.OuvrirAuDemarrage(lue.Fichier);

    // What the first picture of the window does not need waits until it is
    // on screen: drawing the icon from its SVG loads the image plugins, and no
    // standard dialog (files, printing) can open before the event loop runs.
    // Any sooner, the work would also hold back the request that maps it.
    QTranslator traductionQt;
    QObject::connect(&fenetre, &amarovelis::TForm1::PremierAffichage, &fenetre, [&traductionQt] {
        QApplication::setWindowIcon(amarovelis::IconeAmarovelis());
        // The standard dialogs speak French like the rest.
        if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(&traductionQt);
        }
    });
    fenetre.show();
    return QApplication::exec();
}
