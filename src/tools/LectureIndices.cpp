/*
 * Turns the fields of a script line, already split, into an instruction or a French message about
 * a wrong field. LireIndice chooses the reader by the first field; each reader checks the number
 * of fields before indexing them, then relies on small parsers that return nothing for a text they
 * do not accept. The result keeps no view into the fields, as numbers and enumerators are stored
 * and messages copy the text they quote.
 */
#include "LectureIndices.hpp"

#include <cstddef>
#include <optional>

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"
#include "IndicesScript.hpp"
#include "LectureScript.hpp"

namespace amarovelis::outil {

namespace {

using TResultat = std::variant<TInstruction, std::string>;

std::optional<TElementScript> LireElement(std::string_view champ) {
    // The length is tested first, which keeps the three indexes in bounds. "2.3" gives category 2,
    // element 3; "2.6", "5.1" and "2.03" are refused.
    if (champ.size() != 3 || champ[1] != '.' || champ[0] < '1' || champ[0] > '4' ||
        champ[2] < '1' || champ[2] > '5') {
        return std::nullopt;
    }
    return TElementScript{champ[0] - '0', champ[2] - '0'};
}

std::string ElementAttendu(std::string_view champ) {
    return "élément « " + std::string(champ) +
           " » : c.e attendu, rubrique de 1 à 4 et élément de 1 à 5 (par exemple 2.3).";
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

std::optional<TDistance> LireDistance(std::string_view champ) {
    // An unknown distance is a valid answer, distinct from the empty optional that marks a field
    // that cannot be read.
    if (champ == "?") {
        return TDistance::Inconnue;
    }
    if (champ == "1") {
        return TDistance::Un;
    }
    if (champ == "2") {
        return TDistance::Deux;
    }
    return std::nullopt;
}

TResultat LireVraiFaux(const std::vector<std::string_view>& champs) {
    // The count includes the keyword, hence 4 for three fields and, in LireChrono, 7 for six.
    if (champs.size() != 4) {
        return std::string("vraifaux attend trois champs : c.e, O, N, < ou >, c.e.");
    }
    const auto premier = LireElement(champs[1]);
    const auto relation = LireRelation(champs[2]);
    const auto second = LireElement(champs[3]);
    if (!premier || !second) {
        // Names the first element that failed, even when both did: field 1 if premier is empty,
        // otherwise field 3. A wrong relation is reported only once both elements are good.
        return ElementAttendu(champs[premier ? 3 : 1]);
    }
    if (!relation) {
        return "relation « " + std::string(champs[2]) + " » : O, N, < ou > attendu.";
    }
    TInstruction instruction;
    instruction.Ordre = TOrdre::VraiFaux;
    instruction.VraiFaux = {*premier, *relation, *second};
    return instruction;
}

TResultat LireChrono(const std::vector<std::string_view>& champs) {
    if (champs.size() != 7) {
        return std::string(
            "chrono attend six champs : rubrique K, c.e, distance, c.e, distance, c.e.");
    }
    if (champs[1].size() != 1 || champs[1][0] < '1' || champs[1][0] > '4') {
        return "rubrique « " + std::string(champs[1]) + " » : 1 à 4 attendu.";
    }
    TLigneChrono ligne;
    ligne.Chrono = champs[1][0] - '0';
    // The order of the pointers is that of the line: elements sit in fields 2, 4 and 6, which is 2
    // + 2 * k, with the distances between them in 3 and 5. So "chrono 2 1.3 1 2.4 ? 3.5" gives P
    // 1.3, Moins Un, M 2.4, Plus Inconnue and G 3.5.
    TElementScript* elements[] = {&ligne.P, &ligne.M, &ligne.G};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto element = LireElement(champs[2 + 2 * k]);
        if (!element) {
            return ElementAttendu(champs[2 + 2 * k]);
        }
        *elements[k] = *element;
    }
    const auto moins = LireDistance(champs[3]);
    const auto plus = LireDistance(champs[5]);
    if (!moins || !plus) {
        return "distance « " + std::string(champs[moins ? 5 : 3]) + " » : ?, 1 ou 2 attendu.";
    }
    ligne.Moins = *moins;
    ligne.Plus = *plus;
    TInstruction instruction;
    instruction.Ordre = TOrdre::Chrono;
    instruction.Chrono = ligne;
    return instruction;
}

}  // namespace

std::variant<TInstruction, std::string> LireIndice(const std::vector<std::string_view>& champs) {
    // The caller must pass at least one field. Any keyword other than "vraifaux" is read as a
    // chrono line, so the keyword has to be checked before this call.
    return champs[0] == "vraifaux" ? LireVraiFaux(champs) : LireChrono(champs);
}

}  // namespace amarovelis::outil
