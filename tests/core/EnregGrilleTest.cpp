// The grid file: byte layout of the record, reading it and the ways reading
// can fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Aides.hpp"
#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "Fixtures.hpp"

namespace amarovelis {
namespace {

using essais::EcrireOctets;
using essais::GrilleEtiquetee;
using essais::kZoo;
using essais::LireOctets;
using essais::NomElement;
using essais::NouvelleGrille;
using essais::TDossierTemporaire;
using essais::TPlateau;
namespace fs = std::filesystem;

// Everything a failed load or save must leave as it was.
struct TEtat {
    // The record holds the texts and the journal slots only, so the marks, the journal index and
    // the modified flag are compared separately.
    TEnregGrille Enreg;
    TPlateau Cases;
    int IndexJournal;
    bool Modifie;
    friend bool operator==(const TEtat&, const TEtat&) = default;
};
TEtat Etat(const TDocGrille& doc) {
    return {EncoderEnreg(doc), doc.Cases, doc.IndexJournal, doc.Modifie};
}

// A length-prefixed text at an offset of a record.
std::string Lu(const TEnregGrille& enreg, std::size_t offset) {
    // The byte at the offset is the length and the characters follow it. The length is taken as it
    // is, so this suits encoded records, not raw ones with oversized lengths.
    return {reinterpret_cast<const char*>(enreg.data() + offset + 1), enreg[offset]};
}

// The offsets are written as numbers instead of calls to the offsets:: helpers, so a shift in the
// layout shows here even if the helpers shift with it.
TEST(EnregGrille, PlaceChaqueChampASonOffset) {
    const TEnregGrille enreg = EncoderEnreg(GrilleEtiquetee());
    EXPECT_EQ(Lu(enreg, 0), "Essai");
    // Windows-1252 bytes, one per character, with the line break stored as CR LF: 6 + 2 + 15 = 23
    // bytes, the length checked in the next test.
    EXPECT_EQ(Lu(enreg, 81), "\xC9nonc\xE9\r\nsur deux lignes");
    EXPECT_EQ(enreg[337], 1);
    EXPECT_EQ(enreg[338], '4');
    for (int r = 1; r <= 4; ++r) {
        // A category slot is a length byte plus 12 characters. The fourth starts at 339 + 39 = 378
        // and ends at 390, just before the first element.
        EXPECT_EQ(Lu(enreg, 339 + 13 * std::size_t(r - 1)), "R" + std::to_string(r));
        for (int e = 1; e <= 5; ++e) {
            // An element slot takes 1 + 22 bytes and a category's five take 115. The last, (4, 5),
            // starts at 391 + 345 + 92 = 828 and ends at 850, where the journal follows.
            EXPECT_EQ(Lu(enreg, 391 + 115 * std::size_t(r - 1) + 23 * std::size_t(e - 1)),
                      NomElement(r, e))
                << "rubrique " << r << ", élément " << e;
        }
    }
    // "B" on a blank cell wrote no move; every slot after the moves holds the sentinel.
    const char* coups[] = {"BO123", "BN224", "BN555", "XXXXX", "XXXXX"};
    for (int k = 1; k <= 5; ++k) {
        // A move is five characters: previous mark, new mark, then the zone, row and column
        // digits. "BN224" turns cell 2, 2, 4 from blank to N.
        EXPECT_EQ(Lu(enreg, 851 + 6 * std::size_t(k - 1)), coups[k - 1]) << "case " << k;
    }
    // Slot 600, the last, covers bytes 4445 to 4450, so the first clue begins right after it at
    // 4451.
    EXPECT_EQ(Lu(enreg, 851 + 6 * 599), "XXXXX");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Lu(enreg, 4451 + 256 * std::size_t(i - 1)), "Indice " + std::to_string(i));
    }
    // The last clue's slot ends the record exactly.
    EXPECT_EQ(4451 + 256 * 7, 6243);
}

TEST(EnregGrille, RemplitDeZerosApresLesCaracteres) {
    TDocGrille doc = GrilleEtiquetee();
    // 255 is the most a length byte can express, so this clue fills its slot and leaves no padding
    // before the end of the record.
    doc.Indice(7) = std::string(255, 'x');
    const TEnregGrille enreg = EncoderEnreg(doc);
    // Title "Essai": byte 5, the five letters, then 75 zeros.
    EXPECT_EQ(enreg[0], 5);
    for (std::size_t o = 6; o <= 80; ++o) {
        ASSERT_EQ(enreg[o], 0) << "offset " << o;
    }
    EXPECT_EQ(enreg[81], 23);
    EXPECT_EQ(enreg[4451 + 6 * 256], 255);
    // The last clue's length byte is at 5987 and its 255 characters run from 5988 to 6242, the
    // record's final byte.
    EXPECT_EQ(enreg[6242], 'x');
    // A category "R1": its slot of 13 bytes keeps 10 zeros after the name.
    for (std::size_t o = 339 + 3; o < 339 + 13; ++o) {
        ASSERT_EQ(enreg[o], 0) << "offset " << o;
    }
}

TEST(EnregGrille, RelitCeQuIlEcrit) {
    const TDocGrille origine = GrilleEtiquetee();
    TDocGrille relu;
    DecoderEnreg(EncoderEnreg(origine), relu);
    // Equal records alone could hide a reading mistake that writing undoes, hence the direct look
    // at two decoded fields below.
    EXPECT_EQ(EncoderEnreg(relu), EncoderEnreg(origine));
    EXPECT_EQ(relu.Element(4, 5).str(), "E45");
    EXPECT_EQ(relu.Entree(2).str(), "BN224");
}

// Length bytes beyond a slot's capacity are read as the capacity; padding
// is ignored whatever it holds.
TEST(EnregGrille, LongueursTropGrandesLuesCommeLaCapacite) {
    TEnregGrille enreg{};
    std::fill(enreg.begin(), enreg.end(), std::uint8_t{'z'});
    struct TCas {
        std::size_t offset;
        std::uint8_t longueur;
        std::size_t attendu;
    };
    // Several lengths sit just past the limit, such as 23 for 22 characters or 6 for 5. The two
    // full 255 slots are valid as they are, and 0 must give an empty text although 'z' bytes
    // follow.
    const TCas cas[] = {
        {offsets::Titre, 200, 80},        {offsets::Enonce, 255, 255},
        {offsets::Force, 9, 1},           {offsets::Rubrique(4), 255, 12},
        {offsets::Element(4, 5), 23, 22}, {offsets::Entree(1), 6, 5},
        {offsets::Entree(600), 255, 5},   {offsets::Indice(7), 255, 255},
        {offsets::Element(1, 1), 0, 0},
    };
    for (const TCas& c : cas) {
        enreg[c.offset] = c.longueur;
    }
    TDocGrille doc;
    DecoderEnreg(enreg, doc);
    EXPECT_EQ(doc.Titre.str(), std::string(80, 'z'));
    EXPECT_EQ(doc.Enonce.size(), 255u);
    EXPECT_EQ(doc.Force.str(), "z");
    EXPECT_EQ(doc.Rubrique(4).str(), std::string(12, 'z'));
    EXPECT_EQ(doc.Element(4, 5).str(), std::string(22, 'z'));
    EXPECT_EQ(doc.Entree(1).str(), "zzzzz");
    EXPECT_EQ(doc.Entree(600).str(), "zzzzz");
    EXPECT_EQ(doc.Indice(7).size(), 255u);
    EXPECT_EQ(doc.Element(1, 1).str(), "");
    // Other slots keep the record's 'z' as their length: 122, clipped too.
    EXPECT_EQ(doc.Element(2, 3).str(), std::string(22, 'z'));
}

TEST(EnregGrille, ZooChargeSeRejoueEtSeResauveALIdentique) {
    TDossierTemporaire dossier;
    // Garbage in the padding must not survive a save.
    std::vector<std::uint8_t> octets = LireOctets(kZoo);
    ASSERT_EQ(octets.size(), 6243u);
    // Copied before the bytes are dirtied, as the reference for the final comparison.
    const std::vector<std::uint8_t> zoo = octets;
    // The first byte after the title's characters: "Le zoo" has length 6, so this is offset 7,
    // inside the slot's padding.
    octets[0 + 1 + octets[0]] = 0xAA;
    octets[offsets::Element(1, 1) + 20] = 0x55;
    octets[offsets::Indice(7) + 200] = 0xFF;
    EcrireOctets(dossier / "sale.GRD", octets);

    TDocGrille doc;
    ChargerFichier(dossier / "sale.GRD", doc);
    EXPECT_EQ(doc.Titre.str(), "Le zoo");
    EXPECT_EQ(doc.Rubrique(4).str(), "\xC2ge >");
    EXPECT_TRUE(EstOrdonnee(doc, 4));
    EXPECT_FALSE(EstOrdonnee(doc, 1));
    RejouerJournal(doc);
    EXPECT_EQ(doc.NombreCoups(), 20);
    // Twenty moves fill slots 1 to 20, so the sentinel stands in slot 21.
    EXPECT_EQ(doc.Entree(21).str(), "XXXXX");
    EXPECT_EQ(doc.Case({1, 1, 2}), kOui);
    EXPECT_EQ(doc.Case({5, 3, 2}), kOui);

    std::string nom = dossier / "copie.GRD";
    // Set by hand so that the check after the save proves the flag was cleared, not merely never
    // set.
    doc.Modifie = true;
    SauverFichier(nom, doc);
    EXPECT_FALSE(doc.Modifie);
    EXPECT_EQ(nom, dossier / "copie.GRD");
    EXPECT_EQ(LireOctets(nom), zoo);
}

TEST(EnregGrille, FichierTropCourtRefuseSansToucherLaGrille) {
    TDossierTemporaire dossier;
    std::vector<std::uint8_t> octets = LireOctets(kZoo);
    // One byte short, 6242 instead of 6243, is already enough for a refusal.
    octets.pop_back();
    EcrireOctets(dossier / "court.GRD", octets);
    EcrireOctets(dossier / "vide.GRD", {});

    TDocGrille doc = GrilleEtiquetee();
    // The flag is raised first, because a failed load that wrongly cleared it would otherwise go
    // unseen.
    doc.Modifie = true;
    const TEtat avant = Etat(doc);
    for (const char* nom : {"court.GRD", "vide.GRD"}) {
        EXPECT_THROW(ChargerFichier(dossier / nom, doc), ErreurFichier) << nom;
        EXPECT_EQ(Etat(doc), avant) << nom;
    }
}

TEST(EnregGrille, FichierPlusLongLuSurSesPremiersOctets) {
    TDossierTemporaire dossier;
    std::vector<std::uint8_t> octets = LireOctets(kZoo);
    // The extra bytes are 0xFF, not zeros, so any of them reaching a field would make the two
    // records differ.
    octets.insert(octets.end(), 500, 0xFF);
    EcrireOctets(dossier / "long.GRD", octets);
    TDocGrille long_;
    TDocGrille zoo;
    ChargerFichier(dossier / "long.GRD", long_);
    ChargerFichier(kZoo, zoo);
    EXPECT_EQ(EncoderEnreg(long_), EncoderEnreg(zoo));
}

TEST(EnregGrille, FichierAbsentOuDossierEstUneErreur) {
    TDossierTemporaire dossier;
    fs::create_directory(dossier / "dossier.GRD");
    TDocGrille doc = GrilleEtiquetee();
    doc.Modifie = true;
    const TEtat avant = Etat(doc);

    try {
        // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
        ChargerFichier(dossier / "absent.GRD", doc);
        FAIL() << "un fichier absent doit être une erreur";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Fichier introuvable"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ChargerFichier(dossier / "manque/absent.GRD", doc), ErreurFichier);
    EXPECT_THROW(ChargerFichier(dossier / "dossier.GRD", doc), ErreurFichier);
    // One comparison covers the three failed loads above, since none of them may alter the
    // document.
    EXPECT_EQ(Etat(doc), avant);
}

TEST(EnregGrille, FichierIllisibleEstUneErreur) {
    const std::vector<std::uint8_t> zoo = LireOctets(kZoo);
    essais::DansUnProcessus(
        [&] {
            TDossierTemporaire dossier;
            const std::string nom = dossier / "ferme.GRD";
            EcrireOctets(nom, zoo);
            // Permission bits do not stop a superuser, so the refusal expected below depends on
            // the process running without that privilege.
            fs::permissions(nom, fs::perms::none);
            TDocGrille doc = GrilleEtiquetee();
            const TEtat avant = Etat(doc);
            EXPECT_TRUE(essais::EchoueAvec([&] { ChargerFichier(nom, doc); }, "Accès refusé"));
            EXPECT_EQ(Etat(doc), avant);
        },
        true);
}

TEST(EnregGrille, JournalDeDechetsRejoueJusquAuPremierCoupInvalide) {
    TDossierTemporaire dossier;
    std::vector<std::uint8_t> octets = LireOctets(kZoo);
    // Slot 4 of the zoo's journal becomes garbage: the three moves before it
    // stay, the rest of the journal is ignored.
    const std::size_t o = offsets::Entree(4);
    // The length and both marks are valid. The cell is not: zones stop at 6, and 0xFF is no digit.
    const std::uint8_t dechet[] = {5, 'B', 'N', '9', 0xFF, '1'};
    // Six bytes replace exactly one slot, length included, so the moves from slot 5 on stay well
    // formed and are dropped only because they come after the bad one.
    std::copy(std::begin(dechet), std::end(dechet), octets.begin() + std::ptrdiff_t(o));
    EcrireOctets(dossier / "dechets.GRD", octets);
    TDocGrille doc;
    ChargerFichier(dossier / "dechets.GRD", doc);
    RejouerJournal(doc);
    EXPECT_EQ(doc.NombreCoups(), 3);
    // The replay also puts the sentinel over the garbage, which keeps the rule that it directly
    // follows the last move.
    EXPECT_EQ(doc.Entree(4).str(), "XXXXX");
    EXPECT_EQ(essais::DecrirePlateau(doc), "112O 122N 132N");
}

// A previous mark damaged in the middle of the file's journal: opening and
// saving again keeps every move, the damaged one with the cell's real mark.
TEST(EnregGrille, JournalAbimeNePerdAucunCoup) {
    TDossierTemporaire dossier;
    std::vector<std::uint8_t> octets = LireOctets(kZoo);
    const std::vector<std::uint8_t> zoo = octets;
    // Skips the length byte to hit the previous mark. The new mark and the cell stay readable, so
    // the move can still be played, unlike the garbage in the test above.
    octets[offsets::Entree(4) + 1] = 'Q';
    EcrireOctets(dossier / "abime.GRD", octets);
    TDocGrille doc;
    ChargerFichier(dossier / "abime.GRD", doc);
    RejouerJournal(doc);
    EXPECT_EQ(doc.NombreCoups(), 20);
    std::string nom = dossier / "abime.GRD";
    SauverFichier(nom, doc);
    // Equality with the untouched bytes shows that the 'Q' was replaced by the mark the cell had
    // at that point of the replay.
    EXPECT_EQ(LireOctets(nom), zoo);
}

}  // namespace
}  // namespace amarovelis
