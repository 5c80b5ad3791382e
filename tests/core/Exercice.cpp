#include "Exercice.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

#include "Aides.hpp"
#include "Cp1252.hpp"
#include "DocGrille.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Paires.hpp"
#include "PanneauIndices.hpp"
#include "Partie.hpp"
#include "Solution.hpp"
#include "Texte.hpp"
#include "Zones.hpp"

namespace amarovelis::essais {

namespace {

// What must hold after every step: the sentinel right after the moves, only
// valid moves before it, and the marks that the moves give.
std::optional<std::string> VerifierJournal(const TDocGrille& doc, const char* etape) {
    const auto echec = [etape](const std::string& quoi) {
        return std::optional<std::string>(std::string(etape) + " : " + quoi);
    };
    if (doc.IndexJournal < 1 || doc.IndexJournal > kTailleJournal) {
        return echec("IndexJournal " + std::to_string(doc.IndexJournal));
    }
    if (doc.Entree(doc.IndexJournal) != kSentinelle) {
        return echec("pas de sentinelle en case " + std::to_string(doc.IndexJournal));
    }
    for (int k = 1; k < doc.IndexJournal; ++k) {
        if (!CoupDuJournal(doc, k)) {
            return echec("case " + std::to_string(k) + " n'est pas un coup");
        }
    }
    if (doc.Cases != MarquesDuJournal(doc)) {
        return echec("les marques ne sont pas celles du journal");
    }
    return std::nullopt;
}

// Whether each move's previous mark is the cell's mark just before it: then
// undoing every move leaves a blank board. A file may say otherwise.
bool JournalCoherent(const TDocGrille& doc) {
    TPlateau plateau = MarquesDuJournal(TDocGrille{});
    for (int k = 1; k < doc.IndexJournal; ++k) {
        const TCoup coup = *CoupDuJournal(doc, k);
        auto& marque =
            plateau[static_cast<std::size_t>(coup.Cellule.Zone)][static_cast<std::size_t>(
                coup.Cellule.Ligne)][static_cast<std::size_t>(coup.Cellule.Colonne)];
        if (marque != coup.Avant) {
            return false;
        }
        marque = coup.Apres;
    }
    return true;
}

std::optional<std::string> VerifierTextes(const TDocGrille& doc) {
    const auto allerRetour = [](std::string_view texte) {
        return Utf8VersCp1252(Cp1252VersUtf8(texte)) == texte;
    };
    for (const std::string& ligne : LignesPanneauIndices(doc)) {
        if (!allerRetour(ligne)) {
            return "texte non converti : " + ligne;
        }
    }
    if (!allerRetour(LegendeGrille(doc))) {
        return "légende non convertie";
    }
    std::size_t ouiZ1aZ3 = 0;
    for (int z = 1; z <= 3; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int c = 1; c <= kTailleZone; ++c) {
                ouiZ1aZ3 += doc.Case({z, l, c}) == kOui ? 1u : 0u;
            }
        }
    }
    if (EntreesSolution(doc).size() != ouiZ1aZ3) {
        return "tableau de synthèse incomplet";
    }
    return std::nullopt;
}

struct TCreneau {
    std::size_t offset;
    std::size_t capacite;
};

// Every text slot of the record, from the start to the end.
std::vector<TCreneau> Creneaux() {
    std::vector<TCreneau> creneaux = {
        {offsets::Titre, 80}, {offsets::Enonce, 255}, {offsets::Force, 1}};
    for (int r = 1; r <= kNombreRubriques; ++r) {
        creneaux.push_back({offsets::Rubrique(r), 12});
    }
    for (int r = 1; r <= kNombreRubriques; ++r) {
        for (int e = 1; e <= kNombreElements; ++e) {
            creneaux.push_back({offsets::Element(r, e), 22});
        }
    }
    for (int k = 1; k <= kTailleJournal; ++k) {
        creneaux.push_back({offsets::Entree(k), 5});
    }
    for (int i = 1; i <= kNombreIndices; ++i) {
        creneaux.push_back({offsets::Indice(i), 255});
    }
    return creneaux;
}

// Encoding the document and reading it back is stable, no length byte goes
// past its slot and the padding is zero.
std::optional<std::string> VerifierEnreg(const TDocGrille& doc) {
    const TEnregGrille enreg = EncoderEnreg(doc);
    TDocGrille relu;
    DecoderEnreg(enreg, relu);
    if (EncoderEnreg(relu) != enreg) {
        return "l'enregistrement relu diffère";
    }
    static const std::vector<TCreneau> creneaux = Creneaux();
    for (const TCreneau& c : creneaux) {
        if (enreg[c.offset] > c.capacite) {
            return "longueur trop grande à l'offset " + std::to_string(c.offset);
        }
        for (std::size_t o = c.offset + 1 + enreg[c.offset]; o <= c.offset + c.capacite; ++o) {
            if (enreg[o] != 0) {
                return "bourrage non nul à l'offset " + std::to_string(o);
            }
        }
    }
    return std::nullopt;
}

void Commande(TPartie& partie, std::uint8_t genre, std::uint8_t cible) {
    TRegles regles;
    regles.DeduireOui = (genre & 0x10) != 0;
    regles.BarrerLigneColonne = (genre & 0x20) != 0;
    regles.ReporterNonZones = (genre & 0x40) != 0;
    const TCellule cellule{cible / 25 % 6 + 1, cible / 5 % 5 + 1, cible % 5 + 1};
    const TMarque commandes[] = {kNon, kOui, kBlanc};
    if (genre % 4 < 3) {
        partie.Marquer(commandes[genre % 4], cellule, regles);
        return;
    }
    // Two elements placed by their names, as an assistant's item is placed.
    const TDocGrille& doc = partie.Document();
    const int ra = cible % 4 + 1;
    const int rb = (cible / 4 + (genre >> 7)) % 4 + 1;
    partie.PlacerPaires({{std::string(Rogner(doc.Element(ra, cible / 16 % 5 + 1).str())),
                          std::string(Rogner(doc.Element(rb, genre / 4 % 5 + 1).str())), kNon}},
                        regles);
}

// Takes back the moves written after slot depuis; false if undo refuses one.
bool AnnulerJusqua(TPartie& partie, int depuis) {
    partie.RevenirAuCoup(depuis - 1);
    return partie.Document().IndexJournal == depuis;
}

// One command, then its moves undone, redone, undone and the command given
// again: undo gives the board back, redo and the command the same board.
std::optional<std::string> ExercerCommande(TPartie& partie, std::uint8_t genre,
                                           std::uint8_t cible) {
    const TDocGrille& doc = partie.Document();
    const auto avant = doc.Cases;
    const int depuis = doc.IndexJournal;
    Commande(partie, genre, cible);
    if (auto e = VerifierJournal(doc, "commande")) {
        return e;
    }
    const auto apres = doc.Cases;
    const int fin = doc.IndexJournal;
    if (!AnnulerJusqua(partie, depuis) || doc.Cases != avant) {
        return "annuler la commande ne rend pas le plateau";
    }
    while (doc.IndexJournal < fin) {
        if (!partie.Retablir().Change) {
            return "rétablir refuse un coup de la commande";
        }
    }
    if (doc.Cases != apres) {
        return "rétablir la commande ne rend pas le plateau";
    }
    AnnulerJusqua(partie, depuis);
    Commande(partie, genre, cible);
    if (doc.Cases != apres || doc.IndexJournal != fin) {
        return "la commande rejouée diffère";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> VerifierDocument(const TDocGrille& doc) {
    if (auto e = VerifierJournal(doc, "document")) {
        return e;
    }
    if (auto e = VerifierTextes(doc)) {
        return e;
    }
    return VerifierEnreg(doc);
}

std::optional<std::string> ExercerEnreg(const TEnregGrille& enreg,
                                        std::span<const std::uint8_t> commandes) {
    // One folder for the whole run: the record goes through the file reader
    // as a grid that a person opens.
    static const TDossierTemporaire dossier;
    const std::string nom = dossier / "exercice.GRD";
    EcrireOctets(nom, std::vector<std::uint8_t>(enreg.begin(), enreg.end()));
    TPartie partie;
    partie.Ouvrir(nom);
    const TDocGrille& doc = partie.Document();
    if (auto e = VerifierJournal(doc, "rejeu")) {
        return e;
    }
    TDocGrille rejoue = doc;
    RejouerJournal(rejoue);
    if (rejoue.Cases != doc.Cases || rejoue.IndexJournal != doc.IndexJournal) {
        return "le rejeu n'est pas stable";
    }
    if (auto e = VerifierEnreg(doc)) {
        return e;
    }
    const int coupsCharges = doc.IndexJournal;
    const bool coherent = JournalCoherent(doc);

    for (std::size_t i = 0; i + 1 < commandes.size(); i += 2) {
        // One command in eight takes a move back, never one of the loaded
        // moves: a file may hold moves whose previous mark is not the cell's.
        if (commandes[i] % 8 == 7) {
            if (doc.IndexJournal > coupsCharges && !partie.Annuler().Change) {
                return "annulation refusée";
            }
            if (auto e = VerifierJournal(doc, "annulation")) {
                return e;
            }
        } else if (auto e = ExercerCommande(partie, commandes[i], commandes[i + 1])) {
            return e;
        }
    }
    if (auto e = VerifierTextes(doc)) {
        return e;
    }
    if (auto e = VerifierEnreg(doc)) {
        return e;
    }
    partie.Effacer();
    if (doc.IndexJournal != 1 || doc.Entree(1) != kSentinelle) {
        return "effacer laisse des coups";
    }
    if (coherent && DecrirePlateau(doc) != "") {
        return "effacer laisse des marques : " + DecrirePlateau(doc);
    }
    return std::nullopt;
}

}  // namespace amarovelis::essais
