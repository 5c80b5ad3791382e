// Grid files are whatever the disk holds: thousands of made-up records, from
// pure noise to nearly valid grids, go through load, replay, commands, undo
// and save without a crash and without breaking an invariant.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Aides.hpp"
#include "ErreurSysteme.hpp"
#include "Exercice.hpp"

namespace amarovelis {
namespace {

using TAlea = std::mt19937;

std::uint8_t Octet(TAlea& alea) {
    return static_cast<std::uint8_t>(alea() & 0xFF);
}

// A random number below n, from the engine's raw output so that the sequence
// is the same with every standard library.
std::uint32_t Sous(TAlea& alea, std::uint32_t n) {
    return static_cast<std::uint32_t>(alea() % n);
}

void EcrireEntree(TEnregGrille& enreg, int k, std::string_view texte, std::uint8_t longueur) {
    const std::size_t o = offsets::Entree(k);
    enreg[o] = longueur;
    std::copy(texte.begin(), texte.end(), enreg.begin() + std::ptrdiff_t(o) + 1);
}

// A record of noise whose journal, most of the time, starts with moves: some
// whose previous marks agree with the board, some not, then a sentinel, a
// damaged slot or more noise. Move counts near the journal's capacity come up
// often, so that the commands meet a full journal.
TEnregGrille EnregAuHasard(TAlea& alea) {
    TEnregGrille enreg;
    for (auto& octet : enreg) {
        octet = Octet(alea);
    }
    // Short texts now and then, so that names repeat and pairs find cells.
    for (int r = 1; r <= kNombreRubriques; ++r) {
        for (int e = 1; e <= kNombreElements; ++e) {
            if (Sous(alea, 2) == 0) {
                enreg[offsets::Element(r, e)] = static_cast<std::uint8_t>(Sous(alea, 3));
            }
        }
    }
    const std::uint32_t genre = Sous(alea, 8);
    if (genre == 0) {
        return enreg;
    }
    const std::uint32_t tailles[] = {0, 1, 20, 597, 598, 599, 600, Sous(alea, 601)};
    const int coups = static_cast<int>(tailles[Sous(alea, 8)]);
    const char marques[] = {'O', 'N', 'B'};
    essais::TPlateau plateau = essais::MarquesDuJournal(TDocGrille{});
    for (int k = 1; k <= coups; ++k) {
        const TCellule c{int(Sous(alea, 6)) + 1, int(Sous(alea, 5)) + 1, int(Sous(alea, 5)) + 1};
        auto& marque = plateau[std::size_t(c.Zone)][std::size_t(c.Ligne)][std::size_t(c.Colonne)];
        const char apres = marques[Sous(alea, 3)];
        const char avant = genre <= 4 ? marque : marques[Sous(alea, 3)];
        marque = apres;
        // A length byte above 5 is read as 5: still a move.
        const auto longueur =
            static_cast<std::uint8_t>(Sous(alea, 4) == 0 ? 5 + Sous(alea, 250) : 5);
        const std::string texte = {avant, apres, char('0' + c.Zone), char('0' + c.Ligne),
                                   char('0' + c.Colonne)};
        EcrireEntree(enreg, k, texte, longueur);
    }
    if (coups < kTailleJournal) {
        if (genre <= 5) {
            EcrireEntree(enreg, coups + 1, "XXXXX", 5);
        } else if (genre == 6) {
            // One byte of what would have been a move is off.
            const std::size_t o = offsets::Entree(coups + 1);
            enreg[o + Sous(alea, 6)] = Octet(alea);
        }
    }
    return enreg;
}

TEST(Robustesse, EnregistrementsAuHasard) {
    TAlea alea(20240611);
    std::vector<std::uint8_t> commandes;
    for (int n = 0; n < 3000; ++n) {
        const TEnregGrille enreg = EnregAuHasard(alea);
        commandes.resize(2 * (4 + Sous(alea, 12)));
        for (auto& octet : commandes) {
            octet = Octet(alea);
        }
        const auto echec = essais::ExercerEnreg(enreg, commandes);
        ASSERT_FALSE(echec) << "enregistrement " << n << " : " << *echec;
    }
}

// The same records through the file reader, with lengths around the
// record's: the short ones are refused, the others read from their start.
TEST(Robustesse, FichiersAuHasard) {
    essais::TDossierTemporaire dossier;
    const std::string nom = dossier / "hasard.GRD";
    TAlea alea(77);
    for (int n = 0; n < 200; ++n) {
        const TEnregGrille enreg = EnregAuHasard(alea);
        // Made at its final length: growing the vector with resize() makes
        // g++ 12 at -O3 warn falsely (-Warray-bounds).
        const std::size_t longueurs[] = {0,
                                         1,
                                         kTailleEnreg - 1,
                                         kTailleEnreg,
                                         kTailleEnreg + 1,
                                         kTailleEnreg + 4000,
                                         Sous(alea, std::uint32_t{kTailleEnreg})};
        std::vector<std::uint8_t> octets(longueurs[Sous(alea, 7)], 0xAB);
        std::copy_n(enreg.begin(), std::min(octets.size(), enreg.size()), octets.begin());
        essais::EcrireOctets(nom, octets);

        TDocGrille doc;
        TDocGrille attendu;
        if (octets.size() < kTailleEnreg) {
            EXPECT_THROW(ChargerFichier(nom, doc), ErreurFichier);
            EXPECT_EQ(EncoderEnreg(doc), EncoderEnreg(attendu));
            continue;
        }
        ChargerFichier(nom, doc);
        DecoderEnreg(enreg, attendu);
        ASSERT_EQ(EncoderEnreg(doc), EncoderEnreg(attendu)) << "fichier " << n;
        // Saving syncs the disk: a few saves are enough.
        if (n % 10 != 0) {
            continue;
        }
        std::string copie = dossier / "copie";
        SauverFichier(copie, doc);
        TDocGrille relu;
        ChargerFichier(copie, relu);
        ASSERT_EQ(EncoderEnreg(relu), EncoderEnreg(doc)) << "fichier " << n;
    }
}

}  // namespace
}  // namespace amarovelis
