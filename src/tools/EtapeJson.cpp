/*
 * Builds a JSON object from a solver step and writes it in compact form, which holds no line
 * break. EtapeEnJson hands the step to Objet, which calls itself for each link of the step's
 * chain, so the nesting of the JSON follows that of the steps.
 */
#include "EtapeJson.hpp"

#include <cstddef>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "Zones.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::outil {

namespace {

void Case(QJsonObject& objet, const TCellule& cellule, TMarque marque) {
    objet.insert("zone", cellule.Zone);
    objet.insert("ligne", cellule.Ligne);
    objet.insert("colonne", cellule.Colonne);
    objet.insert("marque", QString(QChar(marque)));
}

// The sentence is a parameter because its source differs: the outer step brings its own
// Explication, while a link gets its sentence from PhraseMaillon.
QJsonObject Objet(const TDocGrille& doc, const solveur::TEtape& etape,
                  const std::vector<int>& numeros, const std::string& phrase) {
    QJsonObject objet;
    // A contradiction is written without the cell and mark of a proposal, so readers must test
    // this key before looking for "zone".
    if (etape.Contradiction) {
        objet.insert("contradiction", true);
    } else {
        Case(objet, etape.Proposition.Cellule, etape.Proposition.Marque);
    }
    objet.insert("genre", solveur::NomGenre(etape.Genre));
    if (etape.Regle != 0) {
        objet.insert("regle", QString(QChar(etape.Regle)));
    } else {
        QJsonArray liste;
        // An index outside numeros falls back to its position counted from 1: with numeros {3, 7},
        // index 1 gives 7 and index 2 gives 3.
        for (const int k : etape.Indices) {
            liste.append(k >= 0 && static_cast<std::size_t>(k) < numeros.size()
                             ? numeros[static_cast<std::size_t>(k)]
                             : k + 1);
        }
        objet.insert("indices", liste);
    }
    QJsonArray premisses;
    for (const solveur::TPremisse& p : etape.Premisses) {
        QJsonObject q;
        Case(q, p.Cellule, p.Marque);
        premisses.append(q);
    }
    objet.insert("premisses", premisses);
    if (!etape.Chaine.empty()) {
        QJsonArray chaine;
        for (const solveur::TEtape& m : etape.Chaine) {
            chaine.append(Objet(doc, m, numeros, solveur::PhraseMaillon(doc, m)));
        }
        objet.insert("chaine", chaine);
    }
    objet.insert("phrase", QString::fromStdString(phrase));
    return objet;
}

}  // namespace

std::string EtapeEnJson(const TDocGrille& doc, const solveur::TEtape& etape,
                        const std::vector<int>& numeros) {
    // A named object, not a temporary, so that it lives while Objet and its PhraseMaillon calls
    // run.
    const solveur::TNumerotationIndices numerotation(numeros);
    return QJsonDocument(Objet(doc, etape, numeros, etape.Proposition.Explication))
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

}  // namespace amarovelis::outil
