/*
 * Converts clues to and from one-line play text, tab-separated fields starting with the clue's
 * kind, and judges whether a clue fits a given grid. Reading splits the line, picks a reader by
 * the first field and checks field count and digit ranges against the grid's shape; a failure
 * comes back as a French sentence in place of the clue. Reading never looks at the grid's names:
 * VerifierIndice does that afterwards, first testing that categories, elements and gap exist, then
 * the rules of the kind. Writer and readers must keep the same field order, since the notebook
 * reads its clue lines through LireChampsIndice.
 */
#include "LigneJeu.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "Cp1252.hpp"
#include "DocGrille.hpp"

namespace amarovelis::indices {

namespace {

// Gives category, dot, element, as 2.3 for element 3 of category 2. LireElementIndice accepts this
// form only while both numbers are single digits.
std::string Ecrire(const TElementIndice& e) {
    return std::to_string(e.Rubrique) + "." + std::to_string(e.Element);
}

// Vrai and Aucune both come out as "O", so an Aucune written here reads back as Vrai. LireRelation
// is the inverse for the other three.
std::string_view Relation(TRelation relation) {
    switch (relation) {
        case TRelation::Faux:
            return "N";
        case TRelation::PlusPetit:
            return "<";
        case TRelation::PlusGrand:
            return ">";
        case TRelation::Vrai:
        case TRelation::Aucune:
            break;
    }
    return "O";
}

std::string Distance(TDistance distance) {
    return distance == TDistance::Inconnue ? "?" : std::to_string(ValeurDistance(distance));
}

// The tab goes in only once the line holds text, so an empty first field would leave no trace; the
// callers all start with the kind's name. The views may point at temporary strings, which last
// until the call's full expression ends.
std::string Joindre(std::initializer_list<std::string_view> champs) {
    std::string ligne;
    for (const std::string_view champ : champs) {
        if (!ligne.empty()) {
            ligne += '\t';
        }
        ligne += champ;
    }
    return ligne;
}

std::optional<TRelation> LireRelation(std::string_view champ) {
    if (champ == "O") {
        return TRelation::Vrai;
    }
    if (champ == "N") {
        return TRelation::Faux;
    }
    if (champ == "<") {
        return TRelation::PlusPetit;
    }
    if (champ == ">") {
        return TRelation::PlusGrand;
    }
    return std::nullopt;
}

// "?" or a distance the chronological assistant offers on the shape.
std::optional<TDistance> LireDistance(std::string_view champ, TForme forme) {
    if (champ == "?") {
        return TDistance::Inconnue;
    }
    const int max = DistanceMax(forme);
    // The comparison is on one character, so it relies on the maximum being at most 9. With a
    // maximum of 3, "3" passes while "0", "4" and "03" are refused.
    if (champ.size() == 1 && champ[0] >= '1' && champ[0] <= '0' + max) {
        return DistanceDe(champ[0] - '0');
    }
    return std::nullopt;
}

std::string DistancesAttendues(TForme forme) {
    const int max = DistanceMax(forme);
    return max == 1 ? "? ou 1" : max == 2 ? "?, 1 ou 2" : "? ou 1 à " + std::to_string(max);
}

// Quotes the faulty field and the ranges of the shape, so that the four readers report a bad
// element in the same words.
std::string ElementAttendu(std::string_view champ, TForme forme) {
    return "élément « " + std::string(champ) + " » : c.e attendu, rubrique de 1 à " +
           std::to_string(forme.Rubriques()) + " et élément de 1 à " +
           std::to_string(forme.Elements()) + " (par exemple 2.3).";
}

// One digit from 1 to the largest: a category, or a gap.
bool ChiffreJusqua(std::string_view champ, int plusGrand) {
    // Once this holds, the field has exactly one character and subtracting '0' gives its value,
    // which the callers do without a further test. With a largest value of 5, "5" passes; "0",
    // "6", "05" and an empty field do not. The largest value must stay at most 9, the last digit
    // character.
    return champ.size() == 1 && champ[0] >= '1' && champ[0] <= '0' + plusGrand;
}

using TChamps = std::vector<std::string_view>;

// Checks the text only: two elements of one category, or < on an unordered category, still read as
// a clue here and are refused later by Verifier.
TLectureIndice LireVraiFaux(const TChamps& champs, TForme forme) {
    if (champs.size() != 4) {
        return std::string("vraifaux attend trois champs : c.e, O, N, < ou >, c.e.");
    }
    const auto premier = LireElementIndice(champs[1], forme);
    const auto relation = LireRelation(champs[2]);
    const auto second = LireElementIndice(champs[3], forme);
    if (!premier || !second) {
        // When the first element was read, the second must be the faulty one, hence field 3; if
        // both are bad, the first is reported. A bad relation is told only when both elements are
        // good.
        return ElementAttendu(champs[premier ? 3 : 1], forme);
    }
    if (!relation) {
        return "relation « " + std::string(champs[2]) + " » : O, N, < ou > attendu.";
    }
    return TIndiceVraiFaux{*premier, *relation, *second};
}

TLectureIndice LireChrono(const TChamps& champs, TForme forme) {
    if (champs.size() != 7) {
        return std::string(
            "chrono attend six champs : rubrique K, c.e, distance, c.e, distance, c.e.");
    }
    if (!ChiffreJusqua(champs[1], forme.Rubriques())) {
        return "rubrique « " + std::string(champs[1]) + " » : 1 à " +
               std::to_string(forme.Rubriques()) + " attendu.";
    }
    TIndiceChrono indice;
    indice.Chrono = champs[1][0] - '0';
    TElementIndice* elements[] = {&indice.P, &indice.M, &indice.G};
    for (std::size_t k = 0; k < 3; ++k) {
        // Elements sit in fields 2, 4 and 6 and the distances between them in 3 and 5, so k = 0,
        // 1, 2 fills P, M, G in the order LigneJeu writes them.
        const auto element = LireElementIndice(champs[2 + 2 * k], forme);
        if (!element) {
            return ElementAttendu(champs[2 + 2 * k], forme);
        }
        *elements[k] = *element;
    }
    const auto moins = LireDistance(champs[3], forme);
    const auto plus = LireDistance(champs[5], forme);
    if (!moins || !plus) {
        return "distance « " + std::string(champs[moins ? 5 : 3]) +
               " » : " + DistancesAttendues(forme) + " attendu.";
    }
    indice.Moins = *moins;
    indice.Plus = *plus;
    return indice;
}

TLectureIndice LireEcart(const TChamps& champs, TForme forme) {
    if (champs.size() != 6) {
        return std::string(
            "ecart attend cinq champs : ÉCART (1 à " + std::to_string(forme.Elements() - 1) +
            " ou ?), RUBRIQUE ordonnée, ÉLÉMENT (1), ÉLÉMENT (2) écrits rubrique.élément, SENS "
            "(petit ou inconnu).");
    }
    TIndiceEcart indice;
    const std::string_view ecart = champs[1];
    // Two places among n elements are at most n - 1 apart: with 5 elements, 1 to 4 pass and 5 is
    // refused. An empty field fails both tests, so the first character read below exists.
    if (!ChiffreJusqua(ecart, forme.Elements() - 1) && ecart != "?") {
        return "écart « " + std::string(ecart) + " » : 1 à " +
               std::to_string(forme.Elements() - 1) + " ou ? attendu.";
    }
    // Zero stands for an unknown gap in the clue, and LigneJeu turns it back into "?". A written
    // "0" was already refused above.
    indice.Ecart = ecart[0] == '?' ? 0 : ecart[0] - '0';
    const std::string_view chrono = champs[2];
    if (!ChiffreJusqua(chrono, forme.Rubriques())) {
        return "rubrique « " + std::string(chrono) + " » : elle n'existe pas (1 à " +
               std::to_string(forme.Rubriques()) + ").";
    }
    indice.Chrono = chrono[0] - '0';
    for (std::size_t k = 0; k < 2; ++k) {
        const auto element = LireElementIndice(champs[3 + k], forme);
        if (!element) {
            return ElementAttendu(champs[3 + k], forme);
        }
        (k == 0 ? indice.Un : indice.Deux) = *element;
    }
    if (champs[5] != "petit" && champs[5] != "inconnu") {
        return "sens « " + std::string(champs[5]) + " » : petit ou inconnu attendu.";
    }
    // Only the two words tested above get here, so anything but "petit" means "inconnu".
    indice.SensConnu = champs[5] == "petit";
    return indice;
}

TLectureIndice LireOuBien(const TChamps& champs, TForme forme) {
    if (champs.size() != 4) {
        return std::string("oubien attend trois champs : c.e (X), c.e (A), c.e (B).");
    }
    TIndiceOuBien indice;
    TElementIndice* elements[] = {&indice.X, &indice.A, &indice.B};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto element = LireElementIndice(champs[1 + k], forme);
        if (!element) {
            return ElementAttendu(champs[1 + k], forme);
        }
        *elements[k] = *element;
    }
    // These two rules need only the clue itself, so they are applied at reading, and the later
    // Verifier for this kind looks at names alone. A and B may share a category: 1.2, 2.1, 2.3 is
    // accepted, while 1.2, 1.3, 2.1 fails this test and 1.2, 2.3, 2.3 fails the next.
    if (indice.X.Rubrique == indice.A.Rubrique || indice.X.Rubrique == indice.B.Rubrique) {
        return std::string("oubien : X doit être d'une autre rubrique que A et que B.");
    }
    if (indice.A == indice.B) {
        return std::string("oubien : A et B doivent être deux éléments différents.");
    }
    return indice;
}

// The grid keeps its names in code page 1252 while these messages are UTF-8, so the name is
// converted before it is joined to the text.
std::string Rubrique(const TDocGrille& doc, int rubrique) {
    return "la rubrique " + std::to_string(rubrique) + " « " +
           Cp1252VersUtf8(doc.Rubrique(rubrique).str()) + " »";
}

std::string NonOrdonnee(const TDocGrille& doc, int rubrique) {
    return Rubrique(doc, rubrique) +
           " n'est pas ordonnée : il faut une rubrique dont le nom finit par « > ».";
}

// Reports the first element with an empty name, in the order given, or nothing when all have one.
// The indexes are used as they are, so HorsForme must have accepted the clue before.
std::optional<std::string> SansNom(const TDocGrille& doc,
                                   std::initializer_list<TElementIndice> elements) {
    for (const TElementIndice& e : elements) {
        if (doc.Element(e.Rubrique, e.Element).empty()) {
            return "l'élément " + Ecrire(e) + " n'a pas de nom.";
        }
    }
    return std::nullopt;
}

// Categories, elements and a gap beyond the grid's shape: a clue built
// for another grid. Checked before anything reads the grid's names.
std::optional<std::string> HorsForme(const TDocGrille& doc,
                                     std::initializer_list<TElementIndice> elements, int chrono = 1,
                                     int ecart = 0) {
    // The default category 1 and gap 0 let kinds that lack those fields share this function
    // without being refused for them.
    if (chrono < 1 || chrono > doc.NombreRubriques()) {
        return "la rubrique " + std::to_string(chrono) + " n'existe pas dans cette grille.";
    }
    // Zero passes because it means an unknown gap. On a grid of 5 elements, 4 is the largest gap
    // kept.
    if (ecart < 0 || ecart >= doc.NombreElements()) {
        return "l'écart " + std::to_string(ecart) + " dépasse ceux de cette grille (1 à " +
               std::to_string(doc.NombreElements() - 1) + ").";
    }
    for (const TElementIndice& e : elements) {
        if (e.Rubrique < 1 || e.Rubrique > doc.NombreRubriques() || e.Element < 1 ||
            e.Element > doc.NombreElements()) {
            return "l'élément " + Ecrire(e) + " n'existe pas dans cette grille.";
        }
    }
    return std::nullopt;
}

// One overload per kind picks out the elements, category and gap to test, so that VerifierIndice
// can make the same call whatever the clue holds.
std::optional<std::string> HorsForme(const TIndiceVraiFaux& i, const TDocGrille& doc) {
    return HorsForme(doc, {i.Premier, i.Second});
}
std::optional<std::string> HorsForme(const TIndiceChrono& i, const TDocGrille& doc) {
    return HorsForme(doc, {i.P, i.M, i.G}, i.Chrono);
}
std::optional<std::string> HorsForme(const TIndiceEcart& i, const TDocGrille& doc) {
    return HorsForme(doc, {i.Un, i.Deux}, i.Chrono, i.Ecart);
}
std::optional<std::string> HorsForme(const TIndiceOuBien& i, const TDocGrille& doc) {
    return HorsForme(doc, {i.X, i.A, i.B});
}

std::optional<std::string> Verifier(const TIndiceVraiFaux& indice, const TDocGrille& doc) {
    const int r1 = indice.Premier.Rubrique;
    const int r2 = indice.Second.Rubrique;
    const std::string nom1 = doc.Rubrique(r1).str();
    const std::string nom2 = doc.Rubrique(r2).str();
    const std::vector<std::string> secondes = RubriquesSecondes(doc, nom1, indice.Relation);
    // The list of second categories decides alone whether the pair is allowed; the tests inside
    // only choose the sentence. The same category twice must be tested before equal names, since
    // it also has equal names and would otherwise get the wrong explanation.
    if (std::find(secondes.begin(), secondes.end(), nom2) == secondes.end()) {
        if (r1 == r2) {
            return Rubrique(doc, r1) + " deux fois : vraifaux associe deux rubriques.";
        }
        if (nom1 == nom2) {
            return "les rubriques " + std::to_string(r1) + " et " + std::to_string(r2) +
                   " portent le même nom : le dialogue ne les distingue pas.";
        }
        return Rubrique(doc, r2) +
               " n'est pas ordonnée : < et > demandent une rubrique dont le nom finit par « > ».";
    }
    // The dialog's list takes the second category by its name.
    if (doc.Element(indice.Premier.Rubrique, indice.Premier.Element).str().empty()) {
        return SansNom(doc, {indice.Premier});
    }
    if (doc.Element(RubriqueNommee(doc, nom2), indice.Second.Element).str().empty()) {
        return SansNom(doc, {indice.Second});
    }
    return std::nullopt;
}

std::optional<std::string> Verifier(const TIndiceChrono& indice, const TDocGrille& doc) {
    if (!EstOrdonnee(doc, indice.Chrono)) {
        return Rubrique(doc, indice.Chrono) +
               " n'est pas ordonnée : la chronologie demande une rubrique dont le nom finit par "
               "« > ».";
    }
    return SansNom(doc, {indice.P, indice.M, indice.G});
}

std::optional<std::string> Verifier(const TIndiceEcart& indice, const TDocGrille& doc) {
    if (!EstOrdonnee(doc, indice.Chrono)) {
        return NonOrdonnee(doc, indice.Chrono);
    }
    return SansNom(doc, {indice.Un, indice.Deux});
}

std::optional<std::string> Verifier(const TIndiceOuBien& indice, const TDocGrille& doc) {
    return SansNom(doc, {indice.X, indice.A, indice.B});
}

}  // namespace

// The length is tested first, so the characters read after it exist. "2.3" gives category 2,
// element 3, if the shape has them; "2.10", "02.3" and " 2.3" are refused.
std::optional<TElementIndice> LireElementIndice(std::string_view champ, TForme forme) {
    if (champ.size() != 3 || champ[1] != '.' ||
        !ChiffreJusqua(champ.substr(0, 1), forme.Rubriques()) ||
        !ChiffreJusqua(champ.substr(2, 1), forme.Elements())) {
        return std::nullopt;
    }
    return TElementIndice{champ[0] - '0', champ[2] - '0'};
}

std::string LigneJeu(const TIndiceGrille& indice) {
    return std::visit(
        [](const auto& i) -> std::string {
            using T = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<T, TIndiceVraiFaux>) {
                return Joindre(
                    {"vraifaux", Ecrire(i.Premier), Relation(i.Relation), Ecrire(i.Second)});
            } else if constexpr (std::is_same_v<T, TIndiceChrono>) {
                return Joindre({"chrono", std::to_string(i.Chrono), Ecrire(i.P), Distance(i.Moins),
                                Ecrire(i.M), Distance(i.Plus), Ecrire(i.G)});
            } else if constexpr (std::is_same_v<T, TIndiceEcart>) {
                return Joindre({"ecart", i.Ecart == 0 ? "?" : std::to_string(i.Ecart),
                                std::to_string(i.Chrono), Ecrire(i.Un), Ecrire(i.Deux),
                                i.SensConnu ? "petit" : "inconnu"});
            } else {
                return Joindre({"oubien", Ecrire(i.X), Ecrire(i.A), Ecrire(i.B)});
            }
        },
        indice);
}

// The notebook asks this before counting a line's fields. A new kind must be added here as well as
// in LireChampsIndice, or its notebook lines would be kept as unreadable.
bool EstGenreIndice(std::string_view genre) {
    return genre == "vraifaux" || genre == "chrono" || genre == "ecart" || genre == "oubien";
}

TLectureIndice LireChampsIndice(const std::vector<std::string_view>& champs, TForme forme) {
    // An empty list is treated as an empty kind and ends in the unknown-kind sentence, so the
    // first field is never read from nothing. Each reader checks its own field count.
    const std::string_view genre = champs.empty() ? std::string_view{} : champs[0];
    if (genre == "vraifaux") {
        return LireVraiFaux(champs, forme);
    }
    if (genre == "chrono") {
        return LireChrono(champs, forme);
    }
    if (genre == "ecart") {
        return LireEcart(champs, forme);
    }
    if (genre == "oubien") {
        return LireOuBien(champs, forme);
    }
    return "indice « " + std::string(genre) + " » : vraifaux, chrono, ecart ou oubien attendu.";
}

// An empty line still yields one empty field, and a trailing tab adds an empty last one, which the
// field counts then refuse. A carriage return is not removed: it would stay in the last field and
// make it invalid, so the caller strips it first.
TLectureIndice LireLigneJeu(std::string_view ligne, TForme forme) {
    std::vector<std::string_view> champs;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ligne.find('\t', debut);
        // With no tab left, npos passed as the length takes the rest of the line.
        champs.push_back(ligne.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos) {
            break;
        }
        debut = fin + 1;
    }
    return LireChampsIndice(champs, forme);
}

std::optional<std::string> VerifierIndice(const TIndiceGrille& indice, const TDocGrille& doc) {
    return std::visit(
        [&doc](const auto& i) {
            auto hors = HorsForme(i, doc);
            // The shape test has to come first, because Verifier looks names up by the clue's own
            // indexes. An empty result means the clue was accepted; otherwise the text says why
            // not.
            return hors ? hors : Verifier(i, doc);
        },
        indice);
}

}  // namespace amarovelis::indices
