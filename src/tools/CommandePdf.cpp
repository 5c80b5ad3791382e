// "pdf": the printout of "&Imprimer" written to a PDF file, page for page.
#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "Commandes.hpp"
#include "ErreurSysteme.hpp"
#include "FichierSysteme.hpp"
#include "ImpressionGrille.hpp"
#include "MemoImprime.hpp"
#include "PagesTexte.hpp"
#include "Partie.hpp"
#include "Textes.hpp"
#include "indices/Retenus.hpp"
#include "solveur/SolutionCommentee.hpp"

namespace amarovelis::outil {

namespace {

// The resolution of the board's layout, that the window's scale factors
// start from on a screen of 96 pixels per inch.
constexpr double kDpiEcran = 96;

// The commented solution of the board as the file holds it, from the
// notebook's ticked clues.
void DessinerSolution(QPainter& peintre, QPdfWriter& ecrivain, const TPartie& partie) {
    const TDocGrille& doc = partie.Document();
    const solveur::TSolutionCommentee solution =
        solveur::SolutionCommentee(doc, indices::IndicesRetenus(partie.Carnet()));
    const QString texte = QString::fromStdString(solveur::TexteCommente(solution));
    DessinerPagesTexte(peintre, ecrivain,
                       QStringLiteral("Solution commentée : ") + VersQString(doc.Titre.str()),
                       texte.trimmed().split('\n'));
}

}  // namespace

int ExecuterPdf(const std::string& fichier, const std::string& sortie, bool solution) {
    try {
        const TPartie partie = OuvrirGrille(fichier);
        const TDocGrille& doc = partie.Document();
        if (solution && !MoteurPresent(TMoteur::Solveur, doc)) {
            return kEchec;
        }
        QByteArray pdf;
        {
            QBuffer tampon(&pdf);
            tampon.open(QIODevice::WriteOnly);
            QPdfWriter ecrivain(&tampon);
            PreparerPagePdf(ecrivain);
            QPainter peintre;
            if (!peintre.begin(&ecrivain)) {
                SignalerErreur("le document PDF n'a pas pu être produit.");
                return kEchec;
            }
            ImprimerPages(peintre, ecrivain, doc, MemoIndicesStandard(ParagraphesIndices(doc)), 1,
                          EchellesImpression(ecrivain, kDpiEcran, kDpiEcran));
            if (solution) {
                ecrivain.newPage();
                DessinerSolution(peintre, ecrivain, partie);
            }
            peintre.end();
        }
        // Written whole or not at all, like every output of the tool.
        EcrireFichierAtomiquement(
            sortie, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        return kReussite;
    } catch (const ErreurFichier& erreur) {
        SignalerErreur(erreur.what());
        return kEchec;
    }
}

}  // namespace amarovelis::outil
