/*
 * Turns a clue into one French sentence in UTF-8. Phrase hands the variant to the Dire overload
 * for the kind it holds, so a new kind of clue does not compile until it has a Dire of its own.
 * The overloads read names through NomRubrique and NomElement, which trim them and convert them
 * from Windows-1252, and they leave the grid as it is.
 */
#include "Phrase.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Texte.hpp"

namespace amarovelis::indices {

namespace {

std::string NomRubrique(const TDocGrille& doc, int rubrique) {
    return Cp1252VersUtf8(Rogner(doc.Rubrique(rubrique).str()));
}

// "une place", "deux places"… up to the largest gap of the largest shape.
std::string Places(int ecart) {
    static constexpr std::string_view kNombres[] = {"une",  "deux", "trois", "quatre",
                                                    "cinq", "six",  "sept"};
    constexpr int kPlus = static_cast<int>(std::size(kNombres));
    // Keeps the index inside the table: 0 is said as "une place" and 9 as "sept places", so a
    // caller for whom 0 means an unknown gap must test for it first.
    const int k = std::clamp(ecart, 1, kPlus);
    return std::string(kNombres[k - 1]) + (k == 1 ? " place" : " places");
}

// "avant", "juste avant", "deux places avant".
std::string Avant(TDistance distance) {
    if (distance == TDistance::Inconnue) {
        return "avant";
    }
    if (distance == TDistance::Un) {
        return "juste avant";
    }
    return Places(ValeurDistance(distance)) + " avant";
}

std::string Dire(const TIndiceVraiFaux& i, const TDocGrille& doc) {
    if (const auto phrase = ConstruirePhrase(doc, i)) {
        return Cp1252VersUtf8(*phrase);
    }
    // Not the dialog's: the grid cannot express it, so say what it holds.
    static constexpr std::string_view kMots[] = {"est", "n'est pas", "est plus petit que",
                                                 "est plus grand que"};
    // kMots follows the numeric order of TRelation, so a change to that enum must be matched here.
    // A negative value is raised to 0 before the cast, which would otherwise make it a huge index.
    const auto relation = static_cast<std::size_t>(std::max(0, static_cast<int>(i.Relation)));
    return NomRubrique(doc, i.Second.Rubrique) + " de \"" + NomElement(doc, i.Premier) + "\" " +
           std::string(kMots[relation]) + " \"" + NomElement(doc, i.Second) + "\".";
}

std::string Dire(const TIndiceChrono& i, const TDocGrille& doc) {
    const std::string m = NomElement(doc, i.M);
    return "Dans " + NomRubrique(doc, i.Chrono) + ", " + NomElement(doc, i.P) + " vient " +
           Avant(i.Moins) + " " + m + ", et " + m + " " + Avant(i.Plus) + " " +
           NomElement(doc, i.G) + ".";
}

// Ecart 0 means the distance is unknown. With the direction known, Un comes first: 2 gives "vient
// deux places avant", 0 just "vient avant". Without it, the sentence treats both elements alike.
std::string Dire(const TIndiceEcart& i, const TDocGrille& doc) {
    const std::string debut = "Dans " + NomRubrique(doc, i.Chrono) + ", ";
    const std::string un = NomElement(doc, i.Un);
    const std::string deux = NomElement(doc, i.Deux);
    if (i.SensConnu) {
        return debut + un + " vient " + (i.Ecart == 0 ? "" : Places(i.Ecart) + " ") + "avant " +
               deux + ".";
    }
    if (i.Ecart == 0) {
        return debut + un + " et " + deux + " sont à des places différentes.";
    }
    return debut + un + " et " + deux + " sont à " + Places(i.Ecart) + " l'un de l'autre.";
}

std::string Dire(const TIndiceOuBien& i, const TDocGrille& doc) {
    return NomElement(doc, i.X) + " va avec " + NomElement(doc, i.A) + " ou avec " +
           NomElement(doc, i.B) + ", pas avec les deux.";
}

}  // namespace

std::string NomElement(const TDocGrille& doc, const TElementIndice& element) {
    return Cp1252VersUtf8(Rogner(doc.Element(element.Rubrique, element.Element).str()));
}

std::string Phrase(const TIndiceGrille& indice, const TDocGrille& doc) {
    return std::visit([&doc](const auto& i) { return Dire(i, doc); }, indice);
}

}  // namespace amarovelis::indices
