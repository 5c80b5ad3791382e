/*
 * Builds the grids, moves, temporary folders and child processes that the core tests start from.
 * Grids come from one model with its journal reset and replayed; marks are then placed through the
 * marking code or a session, and read back either from the board or from the journal, so that a
 * test can compare the two. The text notation gives one digit to each zone, row and column, so it
 * fits numbers up to 9. A cell or mark of the wrong length throws std::invalid_argument.
 */
#include "Aides.hpp"

#include <sstream>

#include "Partie.hpp"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "ErreurSysteme.hpp"
#include "Journal.hpp"

namespace amarovelis::essais {

TDocGrille NouvelleGrille() {
    // Row 0 is empty because categories are numbered from 1; elements are too, hence e - 1 below:
    // element (2, 3) is kNoms[2][2]. Accents are single Latin-1 bytes, and "Zèbre" is cut after
    // \xE8 because the b that follows would be read as another hexadecimal digit.
    static const std::array<std::array<const char*, 5>, 5> kNoms = {{
        {},
        {"Alice", "Bruno", "Chlo\xE9", "David", "\xC9mile"},
        {"Lion", "Girafe",
         "Z\xE8"
         "bre",
         "Ours", "Panda"},
        {"Rouge", "Vert", "Bleu", "Jaune", "Noir"},
        {"6", "7", "8", "9", "10"},
    }};
    // The final " >" marks the fourth category as ordered, which the less and greater relations
    // need.
    static const std::array<const char*, 5> kRubriques = {"", "Pr\xE9nom", "Animal", "Couleur",
                                                          "\xC2ge >"};
    TDocGrille doc;
    doc.Titre = "Essai";
    doc.Enonce = "Cinq enfants.";
    doc.Force = "3";
    for (int r = 1; r <= kNombreRubriques; ++r) {
        doc.Rubrique(r) = kRubriques[static_cast<std::size_t>(r)];
        for (int e = 1; e <= kNombreElements; ++e) {
            doc.Element(r, e) = kNoms[static_cast<std::size_t>(r)][static_cast<std::size_t>(e - 1)];
        }
    }
    ReinitialiserJournal(doc);
    RejouerJournal(doc);
    return doc;
}

std::string NomElement(int r, int e) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on a
    // literal + std::string temporary.
    std::string nom = "E";
    nom += std::to_string(r);
    nom += std::to_string(e);
    return nom;
}

TDocGrille GrilleEtiquetee() {
    TDocGrille doc = NouvelleGrille();
    doc.Titre = "Essai";
    // Holds an accented byte and a CR LF line break, so both pass through whatever handles the
    // text.
    doc.Enonce = "\xC9nonc\xE9\r\nsur deux lignes";
    doc.Force = "4";
    for (int r = 1; r <= kNombreRubriques; ++r) {
        // Built piece by piece, as NomElement.
        std::string rubrique = "R";
        rubrique += std::to_string(r);
        doc.Rubrique(r) = rubrique;
        for (int e = 1; e <= kNombreElements; ++e) {
            doc.Element(r, e) = NomElement(r, e);
        }
    }
    // Tokens are played left to right: the last two name the same cell, which therefore ends at N.
    PoserMarques(doc, "123O 224N 555B 555N");
    for (int i = 1; i <= kNombreIndices; ++i) {
        doc.Indice(i) = "Indice " + std::to_string(i);
    }
    return doc;
}

// The length is the only check, so the three characters must be digits.
TCellule Cellule(std::string_view zlc) {
    if (zlc.size() != 3) {
        throw std::invalid_argument("cellule mal écrite : " + std::string(zlc));
    }
    return {zlc[0] - '0', zlc[1] - '0', zlc[2] - '0'};
}

// The order of the letters does not matter, other characters are ignored, and an empty text leaves
// all three of these rules off.
TRegles Regles(std::string_view lettres) {
    TRegles regles;
    regles.DeduireOui = lettres.find('A') != std::string_view::npos;
    regles.BarrerLigneColonne = lettres.find('B') != std::string_view::npos;
    regles.ReporterNonZones = lettres.find('C') != std::string_view::npos;
    return regles;
}

void PoserMarques(TDocGrille& doc, std::string_view marques) {
    TMarqueur marqueur(doc, TRegles{});
    std::istringstream flux{std::string(marques)};
    std::string jeton;
    while (flux >> jeton) {
        if (jeton.size() != 4) {
            throw std::invalid_argument("marque mal écrite : " + jeton);
        }
        // "224N" splits into the mark N and the cell "224".
        marqueur.PlacerMarque(jeton[3], Cellule(std::string_view(jeton).substr(0, 3)));
    }
}

// The braces build a string of exactly three characters, the reverse of Cellule for numbers from 0
// to 9.
std::string EcrireCellule(const TCellule& cellule) {
    return {static_cast<char>('0' + cellule.Zone), static_cast<char>('0' + cellule.Ligne),
            static_cast<char>('0' + cellule.Colonne)};
}

void AjouterMot(std::string& texte, std::string_view mot, std::string_view separateur) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on a
    // literal + std::string temporary.
    if (!texte.empty()) {
        texte += separateur;
    }
    texte += mot;
}

// The scan order fixes the text whatever the order of the moves: 224N placed before 123O still
// reads "123O 224N".
std::string DecrirePlateau(const TDocGrille& doc) {
    std::string texte;
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                const TMarque marque = doc.Case({z, l, c});
                if (marque != kBlanc) {
                    AjouterMot(texte, EcrireCellule({z, l, c}));
                    texte += marque;
                }
            }
        }
    }
    return texte;
}

std::string CoupsDepuis(const TDocGrille& doc, int depuis) {
    std::string texte;
    // IndexJournal is the slot after the last move, hence the strict bound; starting from it gives
    // an empty text.
    for (int k = depuis; k < doc.IndexJournal; ++k) {
        texte += (texte.empty() ? "" : " ") + doc.Entree(k).str();
    }
    return texte;
}

// Tries each zone both ways round, since the caller may name the column category first: (2, 1, 1,
// 4) finds Z1 by its second test and gives row 4, column 1. Entry 0 is a filler so that zone
// numbers index the table directly.
TCellule CellulePaire(int ra, int ea, int rb, int eb) {
    // Row category, column category of Z1..Z6.
    static const std::array<std::array<int, 2>, 7> kZones = {
        {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {4, 2}, {4, 3}, {3, 2}}};
    for (int z = 1; z <= kNombreZones; ++z) {
        const auto& rc = kZones[static_cast<std::size_t>(z)];
        if (rc[0] == ra && rc[1] == rb) {
            return {z, ea, eb};
        }
        if (rc[0] == rb && rc[1] == ra) {
            return {z, eb, ea};
        }
    }
    // The six zones cover each pair of distinct categories from 1 to 4, so only a repeated or
    // out-of-range category gets here.
    throw std::invalid_argument("aucune zone ne croise ces rubriques");
}

TPlateau MarquesDuJournal(const TDocGrille& doc) {
    TPlateau plateau{};
    // Numbering starts at 1: the slots of index 0 keep their zero and only real cells become
    // blank.
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                plateau[static_cast<std::size_t>(z)][static_cast<std::size_t>(l)]
                       [static_cast<std::size_t>(c)] = kBlanc;
            }
        }
    }
    for (int k = 1; k < doc.IndexJournal && k <= kTailleJournal; ++k) {
        const std::string& e = doc.Entree(k).str();
        // A move has five characters: old mark, new mark, zone, row, column. "BO124" puts O in Z1,
        // row 2, column 4; entries of another length are skipped, and a later move on a cell
        // replaces the earlier one.
        if (e.size() == 5) {
            plateau[static_cast<std::size_t>(e[2] - '0')][static_cast<std::size_t>(e[3] - '0')]
                   [static_cast<std::size_t>(e[4] - '0')] = e[1];
        }
    }
    return plateau;
}

TDossierTemporaire::TDossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "amarovelis-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a modifiable buffer. A throw here
    // leaves no folder behind and the destructor does not run.
    if (::mkdtemp(modele.data()) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    chemin_ = modele;
}

TDossierTemporaire::~TDossierTemporaire() {
    namespace fs = std::filesystem;
    // The error_code overloads keep filesystem errors from throwing out of a destructor.
    std::error_code erreur;
    for (auto it = fs::recursive_directory_iterator(chemin_, erreur);
         it != fs::recursive_directory_iterator(); it.increment(erreur)) {
        // Rights are added before the increment, which has to open a folder to go down into it.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, erreur);
    }
    // The loop visits only the content, so the folder itself is handled apart, before the removal.
    fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, erreur);
    fs::remove_all(chemin_, erreur);
}

// A file that cannot be opened gives an empty vector, as an empty file does.
std::vector<std::uint8_t> LireOctets(const std::filesystem::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

void EcrireOctets(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets) {
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    flux.write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
}

::testing::AssertionResult EchoueAvec(const std::function<void()>& action, std::string_view mots) {
    // An exception of another type is not caught and goes on to the caller; a wrong message is
    // reported with its real text.
    try {
        action();
    } catch (const ErreurFichier& erreur) {
        if (std::string_view(erreur.what()).find(mots) == std::string_view::npos) {
            return ::testing::AssertionFailure() << "message : " << erreur.what();
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "aucune erreur";
}

void DansUnProcessus(const std::function<void()>& corps, bool sansPrivileges) {
    constexpr uid_t kPersonne = 65534;
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // The order matters: groups can be changed only while still superuser, so setuid comes
        // last. Status 3 tells this failure from a failed check.
        if (sansPrivileges && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kPersonne) != 0 ||
             ::setuid(kPersonne) != 0)) {
            ::_exit(3);
        }
        // A failed ASSERT only leaves corps, so HasFailure turns it into status 1. The child ends
        // with _exit, which skips the exit handlers it shares with the parent but does not flush
        // stdout, hence the fflush before it.
        corps();
        // gtest has already printed the child's failures.
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    // The exit status has a meaning only when no signal ended the child, so this is tested first.
    if (WIFSIGNALED(statut)) {
        ADD_FAILURE() << "processus tué par le signal " << WTERMSIG(statut);
    } else {
        EXPECT_EQ(WEXITSTATUS(statut), 0) << "le processus a échoué (3 : droits non abandonnés)";
    }
}

void JouerCommandes(TPartie& partie, std::string_view commandes) {
    std::istringstream flux{std::string(commandes)};
    std::string c;
    while (flux >> c) {
        if (c == "Z") {
            partie.Annuler();
        } else if (c == "E") {
            partie.Effacer();
        } else if (c == "R") {
            partie.Retablir();
        } else if (c == "H") {
            partie.PoserHypothese();
        } else if (c == "A") {
            partie.AbandonnerHypothese();
        } else if (c == "G") {
            partie.GarderHypothese();
        } else {
            // Any other token is taken as a mark followed by its cell; an unknown single letter
            // leaves an empty cell text, and Cellule throws.
            partie.Marquer(c[0], Cellule(c.substr(1)), TRegles{});
        }
    }
}

}  // namespace amarovelis::essais
