/*
 * Checks a filled grid document and appends what it finds to the caller's list, each notice being
 * an error or a warning. ControlerDocument takes the title first, then the difficulty, the
 * category and element names, and last the duplicates across the whole grid. The document is not
 * changed and the list is not cleared, so notices put there earlier stay in front.
 */
#include "ControleDocument.hpp"

#include <QSet>
#include <QString>
#include <algorithm>
#include <string_view>

#include "Bornes.hpp"
#include "ConversionJson.hpp"
#include "DocGrille.hpp"
#include "Texte.hpp"
#include "Textes.hpp"

namespace amarovelis::outil {

namespace {

// The design dialog's words, as it says them.
const QString kDoublon = QStringLiteral(
    "2 éléménts ne doivent pas avoir le même nom (mettre une lettre devant par exemple)");

// The cast matters: accented Windows-1252 letters are bytes from 0x80 up, negative where char is
// signed, and would pass for values below 0x20.
bool ContientControle(std::string_view cp1252) {
    return std::any_of(cp1252.begin(), cp1252.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet < 0x20 || octet == 0x7F;
    });
}

void Signaler(std::vector<TAvis>& avis, bool erreur, const QString& champ, const QString& texte) {
    avis.push_back({erreur, champ + QStringLiteral(" : ") + texte});
}

void ControlerLigne(std::string_view texte, const QString& champ, std::vector<TAvis>& avis) {
    if (ContientControle(texte)) {
        Signaler(avis, true, champ,
                 QStringLiteral("caractère de contrôle (tabulation, fin de ligne...) dans un texte "
                                "d'une seule ligne."));
    }
}

// Names are compared trimmed, as the pairs and the assistants find them.
void ControlerDoublons(const TDocGrille& doc, std::vector<TAvis>& avis) {
    // Views, not copies: the texts they point to must stay in place until the second loop ends.
    std::vector<std::string_view> noms;
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            noms.push_back(Rogner(doc.Element(r, e).str()));
        }
    }
    QSet<QString> signales;
    for (const std::string_view nom : noms) {
        const QString texte = VersQString(nom);
        // Empty names are passed over, so a half-filled grid draws no warning here. A name is told
        // once however often it comes back: three "Paul" give one warning, and "paul" is another
        // name.
        if (nom.empty() || signales.contains(texte) ||
            std::count(noms.begin(), noms.end(), nom) < 2) {
            continue;
        }
        signales.insert(texte);
        Signaler(avis, false, QStringLiteral("« elements » « %1 »").arg(Extrait(texte)), kDoublon);
    }
}

}  // namespace

void ControlerDocument(const TDocGrille& doc, std::vector<TAvis>& avis) {
    if (doc.Titre.empty()) {
        Signaler(avis, true, QStringLiteral("« titre »"),
                 QStringLiteral("manquant ou vide : une grille sans titre n'est pas une grille."));
    }
    ControlerLigne(doc.Titre.str(), QStringLiteral("« titre »"), avis);
    ControlerLigne(doc.Force.str(), QStringLiteral("« force »"), avis);
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        ControlerLigne(doc.Rubrique(r).str(), QStringLiteral("« rubriques » n° %1").arg(r), avis);
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            ControlerLigne(doc.Element(r, e).str(),
                           QStringLiteral("« elements », rubrique %1, n° %2").arg(r).arg(e), avis);
        }
    }
    ControlerDoublons(doc, avis);
}

}  // namespace amarovelis::outil
