/*
 * Turns the text of a script into instructions, or into the first error with the number of its
 * line. LireScript cuts the text into lines and hands those that count to LireLigne, which cuts
 * them at the tabs and lets the matching row of kGenres read the fields. A reader returns either
 * an instruction or a message, and knows nothing of line numbers: LireScript adds them to both.
 * VerifierCases is a second pass, for when the grid and so its real shape are known.
 */
#include "LectureScript.hpp"

#include <QByteArrayView>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "Bornes.hpp"
#include "Cp1252.hpp"
#include "Zones.hpp"
#include "indices/LigneJeu.hpp"

namespace amarovelis::outil {

namespace {

// Returns at least one field, even for an empty text, so callers may read champs[0] unchecked.
// Neighbouring separators give empty fields: "a,,b" cut at ',' gives "a", "" and "b". The views
// point into ligne, whose characters must outlive them.
std::vector<std::string_view> Decouper(std::string_view ligne, char separateur) {
    std::vector<std::string_view> champs;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ligne.find(separateur, debut);
        if (fin == std::string_view::npos) {
            champs.push_back(ligne.substr(debut));
            return champs;
        }
        champs.push_back(ligne.substr(debut, fin - debut));
        debut = fin + 1;
    }
}

// Up to the largest shape's rows and zones here; VerifierCases holds a cell
// to its grid's shape once the grid is read.
std::optional<int> Chiffre(std::string_view champ) {
    // The size is tested first, so champ[0] exists; it also turns away "", "12" and "+3".
    if (champ.size() == 1 && champ[0] >= '1' && champ[0] - '0' <= kFormeMax.Elements()) {
        return champ[0] - '0';
    }
    return std::nullopt;
}

// The last zone named follows the shape: the largest one while reading, the grid's own in
// VerifierCases.
std::string ZonesAttendues(TForme forme) {
    return "Z1 à " + NomZone(forme, NombreZones(forme)) + " attendu.";
}

std::string RangsAttendus(TForme forme) {
    return "ligne et colonne de 1 à " + std::to_string(forme.Elements()) + " attendues.";
}

using TResultatLigne = std::variant<TInstruction, std::string>;

TResultatLigne LireCase(TOrdre ordre, const std::vector<std::string_view>& champs) {
    // The command's name is field 0, so three fields after it make four.
    if (champs.size() != 4) {
        return std::string(champs[0]) + " attend trois champs : zone (Z1 à Z6), ligne, colonne.";
    }
    const int zone = NumeroZone(kFormeMax, champs[1]);
    const auto ligne = Chiffre(champs[2]);
    const auto colonne = Chiffre(champs[3]);
    // A zone of 0 means the name was not recognised. It is reported before the ranks, so a line
    // wrong in both gets the message about its zone.
    if (zone == 0) {
        return "zone « " + Extrait(champs[1]) + " » : " + ZonesAttendues(kFormeMax);
    }
    if (!ligne || !colonne) {
        return RangsAttendus(kFormeMax);
    }
    TInstruction instruction;
    instruction.Ordre = ordre;
    instruction.Cellule = {zone, *ligne, *colonne};
    return instruction;
}

TResultatLigne LirePaire(const std::vector<std::string_view>& champs) {
    if (champs.size() != 4) {
        return std::string("paire attend trois champs : NOM1, NOM2, O ou N.");
    }
    // The whole field is compared, so "OO" and an empty field are refused and champs[3][0] below
    // can only be O or N.
    if (champs[3] != "O" && champs[3] != "N") {
        return "marque « " + Extrait(champs[3]) + " » : O ou N attendu.";
    }
    // Both names are converted before the instruction is built; one character without a
    // Windows-1252 equivalent refuses the line.
    const auto nom1 = Utf8VersCp1252(champs[1]);
    const auto nom2 = Utf8VersCp1252(champs[2]);
    if (!nom1 || !nom2) {
        return std::string("un nom contient un caractère hors Windows-1252.");
    }
    TInstruction instruction;
    instruction.Ordre = TOrdre::Paire;
    instruction.Nom1 = *nom1;
    instruction.Nom2 = *nom2;
    instruction.Marque = champs[3][0];
    return instruction;
}

// The order is a template parameter because a row of kGenres holds a plain function pointer, which
// takes the fields and nothing else.
template <TOrdre ordre>
TResultatLigne LireCaseDe(const std::vector<std::string_view>& champs) {
    return LireCase(ordre, champs);
}

template <TOrdre ordre>
TResultatLigne LireSansChamp(const std::vector<std::string_view>& champs) {
    // A trailing tab counts as a field: "annuler" followed by a tab gives two and is refused.
    if (champs.size() != 1) {
        return std::string(champs[0]) + " ne prend aucun champ.";
    }
    TInstruction instruction;
    instruction.Ordre = ordre;
    return instruction;
}

// Serves four rows of kGenres. The fields are passed on whole, name included, since champs[0] is
// what tells these commands apart.
TResultatLigne LireIndiceLigne(const std::vector<std::string_view>& champs) {
    indices::TLectureIndice lu = indices::LireChampsIndice(champs);
    if (auto* message = std::get_if<std::string>(&lu)) {
        return std::move(*message);
    }
    TInstruction instruction;
    instruction.Ordre = TOrdre::Indice;
    instruction.Indice = std::get<indices::TIndiceGrille>(lu);
    return instruction;
}

// Every kind of line of play, in the order the help lists them.
struct TGenreLigne {
    std::string_view Nom;
    // Receives the whole line's fields with the command's name still at index 0, and never an
    // empty list.
    TResultatLigne (*Lire)(const std::vector<std::string_view>& champs);
};
// A new row here is enough for LireLigne to accept the command and to name it in its message on
// unknown commands.
constexpr TGenreLigne kGenres[] = {
    {"oui", LireCaseDe<TOrdre::Oui>},
    {"non", LireCaseDe<TOrdre::Non>},
    {"blanc", LireCaseDe<TOrdre::Blanc>},
    {"annuler", LireSansChamp<TOrdre::Annuler>},
    {"effacer", LireSansChamp<TOrdre::Effacer>},
    {"paire", LirePaire},
    {"vraifaux", LireIndiceLigne},
    {"chrono", LireIndiceLigne},
    {"ecart", LireIndiceLigne},
    {"oubien", LireIndiceLigne},
    {"deductions", LireSansChamp<TOrdre::Deductions>},
    {"reappliquer", LireSansChamp<TOrdre::Reappliquer>},
    {"hypothese", LireSansChamp<TOrdre::Hypothese>},
    {"abandonner", LireSansChamp<TOrdre::Abandonner>},
    {"garder", LireSansChamp<TOrdre::Garder>},
    {"resoudre", LireSansChamp<TOrdre::Resoudre>},
    {"revenir", LireSansChamp<TOrdre::Revenir>},
};

TResultatLigne LireLigne(std::string_view ligne) {
    const std::vector<std::string_view> champs = Decouper(ligne, '\t');
    // Filled while searching, so it is complete only when no row matched, the one case that uses
    // it.
    std::string noms;
    for (std::size_t k = 0; k < std::size(kGenres); ++k) {
        if (kGenres[k].Nom == champs[0]) {
            return kGenres[k].Lire(champs);
        }
        // Nothing goes before the first name, " ou " before the last and a comma before the
        // others: "oui, non, blanc" and so on up to "resoudre ou revenir".
        noms += k == 0 ? "" : k + 1 == std::size(kGenres) ? " ou " : ", ";
        noms += kGenres[k].Nom;
    }
    return "commande inconnue « " + Extrait(champs[0]) + " » (" + noms +
           ", suivie de ses champs séparés par une tabulation).";
}

}  // namespace

std::variant<std::vector<TInstruction>, TErreurScript> LireScript(std::string_view texte) {
    std::vector<TInstruction> instructions;
    const std::vector<std::string_view> lignes = Decouper(texte, '\n');
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        const int numero = static_cast<int>(k) + 1;
        std::string_view ligne = lignes[k];
        // Done before the test for an empty line, or a blank line ending in CR LF would be read as
        // an unknown command.
        if (ligne.ends_with('\r')) {
            ligne.remove_suffix(1);
        }
        if (ligne.empty() || ligne.starts_with('#')) {
            continue;
        }
        // Checked before the fields are read, because messages quote them and are themselves
        // UTF-8. Skipped lines are not checked.
        if (!QByteArrayView(ligne.data(), static_cast<qsizetype>(ligne.size())).isValidUtf8()) {
            return TErreurScript{numero, "texte UTF-8 invalide."};
        }
        TResultatLigne resultat = LireLigne(ligne);
        if (auto* message = std::get_if<std::string>(&resultat)) {
            return TErreurScript{numero, std::move(*message)};
        }
        std::get<TInstruction>(resultat).NumeroLigne = numero;
        instructions.push_back(std::get<TInstruction>(std::move(resultat)));
    }
    return instructions;
}

std::optional<TErreurScript> VerifierCases(const TDocGrille& doc,
                                           const std::vector<TInstruction>& instructions) {
    for (const TInstruction& instruction : instructions) {
        // Only these orders fill Cellule; the others keep its default value, which says nothing
        // about the grid.
        const bool surCase = instruction.Ordre == TOrdre::Oui || instruction.Ordre == TOrdre::Non ||
                             instruction.Ordre == TOrdre::Blanc;
        if (!surCase || doc.CelluleValide(instruction.Cellule)) {
            continue;
        }
        const TCellule& c = instruction.Cellule;
        // Reading has already held the zone and the ranks to at least 1. If the zone is within the
        // grid's count, a rank must therefore be too large: in a grid of three zones, Z5 gets the
        // zone message, while Z2 with a row too high gets the other.
        if (c.Zone > doc.NombreZones()) {
            return TErreurScript{instruction.NumeroLigne, "zone « Z" + std::to_string(c.Zone) +
                                                              " » : " + ZonesAttendues(doc.Forme)};
        }
        return TErreurScript{instruction.NumeroLigne, RangsAttendus(doc.Forme)};
    }
    return std::nullopt;
}

}  // namespace amarovelis::outil
