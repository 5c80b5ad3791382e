/*
 * Builds the summary by appending to one string from top to bottom, from the title to the
 * contradictions. Text taken from the document goes through UneLigne where a field must hold on
 * one line, or through Indenter where its breaks are kept, so a line feed in a name cannot start a
 * line of its own. AjouterZone draws one zone and is called once for each.
 */
#include "Resume.hpp"

#include <QChar>
#include <QLatin1Char>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "Contradictions.hpp"
#include "DocGrille.hpp"
#include "PanneauIndices.hpp"
#include "Textes.hpp"
#include "Zones.hpp"

namespace amarovelis::outil {

namespace {

// Multi-line texts keep their breaks, indented under their heading.
QString Indenter(const QString& texte) {
    // CR LF comes first in the pattern: otherwise the pair would match as two breaks and leave an
    // extra line between.
    static const QRegularExpression fins(QStringLiteral("\r\n|\r|\n"));
    QString resultat = texte;
    return resultat.replace(fins, QStringLiteral("\n    "));
}

// A field of one line: a line break read from the file shows escaped, as the
// other control characters do once printed.
QString UneLigne(QString texte) {
    return texte.replace(QLatin1Char('\n'), QStringLiteral("\\u000A"));
}

// Decodes from Windows-1252 first, then escapes as the overload above does.
QString UneLigne(std::string_view cp1252) {
    return UneLigne(VersQString(cp1252));
}

QString Element(const TDocGrille& doc, int r, int e) {
    return UneLigne(doc.Element(r, e).str());
}

QString Rubrique(const TDocGrille& doc, int r) {
    return UneLigne(doc.Rubrique(r).str());
}

// Any value other than the two marks shows as a dot, so each cell is one character wide and the
// columns line up.
QChar Symbole(TMarque marque) {
    return marque == kOui || marque == kNon ? QChar(marque) : QChar('.');
}

void AjouterZone(QString& sortie, const TDocGrille& doc, int z) {
    const TRubriquesZone rubriques = RubriquesZone(doc.Forme, z);
    const int n = doc.NombreElements();
    QStringList colonnes;
    for (int c = 1; c <= n; ++c) {
        // The name is inserted last, so a "%1" inside it is not taken for a placeholder.
        colonnes << QStringLiteral("%1 %2").arg(c).arg(Element(doc, rubriques.Colonne, c));
    }
    // Once z has replaced %1, a single call fills the other three together; a "%3" inside a
    // category's name therefore stays as it is.
    sortie += QStringLiteral("\nZ%1 : lignes %2, colonnes %3 (%4)\n")
                  .arg(z)
                  .arg(Rubrique(doc, rubriques.Ligne), Rubrique(doc, rubriques.Colonne),
                       colonnes.join(QStringLiteral(", ")));
    // Measured on the escaped names, as they are printed. With "Ana" and "Lucien" the width is 6,
    // and "Ana" is padded with three blanks.
    qsizetype largeur = 0;
    for (int l = 1; l <= n; ++l) {
        largeur = std::max(largeur, Element(doc, rubriques.Ligne, l).size());
    }
    for (int l = 1; l <= n; ++l) {
        QStringList marques;
        for (int c = 1; c <= n; ++c) {
            marques << Symbole(doc.Case({z, l, c}));
        }
        sortie += QStringLiteral("  %1  %2\n")
                      .arg(Element(doc, rubriques.Ligne, l).leftJustified(largeur),
                           marques.join(QLatin1Char(' ')));
    }
}

}  // namespace

QString FormerResume(const TDocGrille& doc) {
    QString sortie;
    sortie += QStringLiteral("Titre : %1\n").arg(UneLigne(doc.Titre.str()));
    sortie += QStringLiteral("Énoncé : %1\n").arg(Indenter(VersQString(doc.Enonce.str())));
    sortie += QStringLiteral("Force : %1\n").arg(UneLigne(doc.Force.str()));
    // The 4 x 5 summary has always started so; other shapes say theirs.
    if (doc.Forme != kFormeGrd) {
        sortie += QStringLiteral("Forme : %1 rubriques de %2 éléments\n")
                      .arg(doc.NombreRubriques())
                      .arg(doc.NombreElements());
    }
    sortie += QStringLiteral("Rubriques :\n");
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        sortie += QStringLiteral("  %1. %2%3\n")
                      .arg(r)
                      .arg(Rubrique(doc, r),
                           EstOrdonnee(doc, r) ? QStringLiteral(" (ordonnée)") : QString());
    }
    sortie += QStringLiteral("Éléments :\n");
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        QStringList noms;
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            noms << Element(doc, r, e);
        }
        sortie +=
            QStringLiteral("  %1 : %2\n").arg(Rubrique(doc, r), noms.join(QStringLiteral(", ")));
    }
    sortie += QStringLiteral("Indices :\n");
    for (int i = 1; i <= kNombreIndices; ++i) {
        // As the clue panel lists them.
        if (IndiceAffiche(doc, i)) {
            sortie +=
                QStringLiteral("  %1/ %2\n").arg(i).arg(Indenter(VersQString(doc.Indice(i).str())));
        }
    }
    sortie += QStringLiteral("Coups : %1\n").arg(doc.NombreCoups());
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        AjouterZone(sortie, doc, z);
    }
    // Only when there is something wrong: a sound board adds nothing.
    const std::vector<TContradiction> contradictions = ChercherContradictions(doc);
    if (!contradictions.empty()) {
        sortie += QStringLiteral("\nContradictions :\n");
        for (const TContradiction& c : contradictions) {
            // This text is UTF-8 in a std::string, unlike the fields above that VersQString
            // decodes.
            sortie += QStringLiteral("  %1\n").arg(UneLigne(QString::fromStdString(c.Explication)));
        }
    }
    return sortie;
}

}  // namespace amarovelis::outil
