/*
 * Carries a grid between its JSON form and the in-memory document, in both directions. On reading,
 * VersDocument fills the document, then TexteCarnet rebuilds the notebook's text against it, in
 * that order because the text carries a sum taken from the document. On writing, DepuisDocument
 * gathers texts, clues, moves and notebook into one TGrilleJson. Both directions treat
 * IndexJournal and the journal as numbered from 1, and what cannot be represented is refused with
 * ErreurGrille.
 */
#include "GrilleDocument.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Journal.hpp"
#include "Zones.hpp"

namespace amarovelis {

namespace {

// The longest text among the clues.
std::size_t PlusLongIndice(const TGrilleJson& grille) {
    std::size_t longueur = 0;
    for (const std::string& indice : grille.Indices) {
        longueur = std::max(longueur, indice.size());
    }
    return longueur;
}

// The tab goes in front of each field, so a line is its keyword followed by fields, with no
// trailing tab.
std::string Tabule(const std::string& texte) {
    return '\t' + texte;
}

}  // namespace

// Gives the first reason found, or nothing when the grid fits the document's fixed room. The shape
// is tested first, with Creer, which returns nothing where the constructor would throw.
std::optional<std::string> RefusDocument(const TGrilleJson& grille) {
    if (!TForme::Creer(grille.NombreRubriques, grille.NombreElements)) {
        return "« forme » : " + std::to_string(grille.NombreRubriques) + " rubriques de " +
               std::to_string(grille.NombreElements) + " éléments, hors des bornes.";
    }
    if (grille.Indices.size() > static_cast<std::size_t>(kNombreIndices)) {
        return "« indices » : " + std::to_string(grille.Indices.size()) +
               " textes d'indices ; une grille en tient " + std::to_string(kNombreIndices) +
               " dans cette version.";
    }
    if (PlusLongIndice(grille) > TIndice::capacite) {
        return "« indices » : un texte d'indice dépasse " + std::to_string(TIndice::capacite) +
               " caractères, la longueur qu'une grille en tient dans cette version.";
    }
    if (grille.Journal.size() > static_cast<std::size_t>(kCoupsMaximum)) {
        return "« journal » : " + std::to_string(grille.Journal.size()) +
               " coups ; une grille en tient " + std::to_string(kCoupsMaximum) +
               " dans cette version.";
    }
    return std::nullopt;
}

void VersDocument(const TGrilleJson& grille, TDocGrille& doc) {
    // Refusing before the first assignment leaves doc unchanged. The code below relies on these
    // limits, and also needs grille.Rubriques and each Elements list to be as long as the
    // announced shape.
    if (const auto refus = RefusDocument(grille)) {
        throw ErreurGrille(*refus);
    }
    doc.Forme = TForme(grille.NombreRubriques, grille.NombreElements);
    doc.Titre = grille.Titre;
    doc.Enonce = grille.Enonce;
    // The document keeps the Force as a digit character, so 3 becomes "3"; the value must have a
    // single digit.
    doc.Force = std::string(1, static_cast<char>('0' + grille.Force));
    doc.Rubriques = {};
    doc.Elements = {};
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        const TRubriqueJson& rubrique = grille.Rubriques[static_cast<std::size_t>(r - 1)];
        doc.Rubrique(r) = rubrique.Nom;
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            doc.Element(r, e) = rubrique.Elements[static_cast<std::size_t>(e - 1)];
        }
    }
    // Runs over the document's whole clue list, not just the clues read, so that those of the
    // previous grid are blanked.
    for (int i = 1; i <= kNombreIndices; ++i) {
        const auto rang = static_cast<std::size_t>(i - 1);
        doc.Indice(i) = rang < grille.Indices.size() ? grille.Indices[rang] : std::string();
    }
    // The reset comes first so that no older move remains after the new ones. The entries are then
    // laid down from 1 in file order and are not played here.
    ReinitialiserJournal(doc);
    int k = 1;
    for (const TCoup& coup : grille.Journal) {
        doc.Entree(k++) = EncoderCoup(coup);
    }
}

std::string TexteCarnet(const TCarnetJson& carnet, const TDocGrille& doc) {
    std::string texte = std::string(indices::kEnteteCarnet) + '\n';
    // The grid line says whose notebook this is: inside the file, this grid's.
    texte += std::string(indices::kLigneGrille) + "\t\t" + indices::SommeConception(doc) + '\n';
    // With no save point the line is left out altogether; points 3 and 7 give the keyword, a tab,
    // 3, a tab and 7.
    if (!carnet.Hypotheses.empty()) {
        texte += indices::kLigneHypotheses;
        for (const int point : carnet.Hypotheses) {
            texte += Tabule(std::to_string(point));
        }
        texte += '\n';
    }
    for (const TRaisonJson& raison : carnet.Raisons) {
        texte += std::string(indices::kLigneCoup) + Tabule(std::to_string(raison.Coup)) +
                 Tabule(raison.Entree) + Tabule(raison.Texte) + '\n';
    }
    for (const std::string& ligne : carnet.Lignes) {
        texte += ligne + '\n';
    }
    return texte;
}

namespace {

// The notebook as the file holds it: its clue lines are the last lines of
// the text it writes, one an entry, after the grid line, the save points and
// the reasons, which are taken from it directly.
TCarnetJson CarnetDe(const indices::TCarnet& carnet, const TDocGrille& doc) {
    TCarnetJson json;
    // A notebook that reports itself foreign adds nothing to the file, which gets an empty one.
    if (carnet.Etranger()) {
        return json;
    }
    json.Hypotheses = carnet.Hypotheses();
    for (const auto& [coup, raison] : carnet.Raisons()) {
        // Keeps reasons in step with the moves DepuisDocument writes: with IndexJournal at 5,
        // moves 1 to 4 are kept and a reason on move 5 is dropped.
        if (coup < doc.IndexJournal) {
            json.Raisons.push_back({coup, raison.Entree, raison.Texte});
        }
    }
    const std::string texte = carnet.Ecrire(doc);
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    // Relies on Ecrire ending each line with a newline, the last included, since fin + 1 is taken
    // as the start of the next line.
    while (debut < texte.size()) {
        const std::size_t fin = texte.find('\n', debut);
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    const std::size_t nombre = carnet.Entrees().size();
    json.Lignes.assign(lignes.end() - static_cast<std::ptrdiff_t>(nombre), lignes.end());
    return json;
}

}  // namespace

TGrilleJson DepuisDocument(const TDocGrille& doc, const indices::TCarnet& carnet,
                           std::string origine) {
    TGrilleJson grille;
    grille.Titre = doc.Titre.str();
    grille.Enonce = doc.Enonce.str();
    // An empty Force becomes '?', which fails the range test below and is refused like any other
    // bad value.
    const char force = doc.Force.empty() ? '?' : doc.Force.str()[0];
    if (force < '1' || force > '7') {
        throw ErreurGrille("« force » : la Force « " + doc.Force.str() +
                           " » n'est pas un chiffre de 1 à 7.");
    }
    grille.Force = force - '0';
    grille.NombreRubriques = doc.NombreRubriques();
    grille.NombreElements = doc.NombreElements();
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        // The ordered flag is worked out from the document at each write; VersDocument does not
        // read it back.
        TRubriqueJson rubrique{doc.Rubrique(r).str(), EstOrdonnee(doc, r), {}};
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            rubrique.Elements.push_back(doc.Element(r, e).str());
        }
        grille.Rubriques.push_back(std::move(rubrique));
    }
    // Up to the last clue written: an empty one between two stays in place.
    int dernier = kNombreIndices;
    // With clues 1 and 3 filled, this stops at 3 and clue 2 is written empty; with none filled it
    // reaches 0 and the list stays empty.
    while (dernier > 0 && doc.Indice(dernier).empty()) {
        --dernier;
    }
    for (int i = 1; i <= dernier; ++i) {
        grille.Indices.push_back(doc.Indice(i).str());
    }
    // IndexJournal is one past the last move in force, so entries from there on are not written.
    for (int k = 1; k < doc.IndexJournal; ++k) {
        if (const auto coup = CoupDuJournal(doc, k)) {
            grille.Journal.push_back(*coup);
        }
    }
    grille.Carnet = CarnetDe(carnet, doc);
    grille.Origine = std::move(origine);
    return grille;
}

}  // namespace amarovelis
