// Rules A, B and C read as reasoning: each consequence with the cells that
// prove it, and the marks that no rule can reconcile.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "DocGrille.hpp"
#include "ReglesPlateau.hpp"
#include "Trouvaille.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

namespace {

// The category's name without the ordered category's " >" marker.
std::string NomRubrique(const TDocGrille& doc, int r) {
    std::string nom = NomAffiche(doc.Rubrique(r).str());
    // back() on an empty string is undefined, hence the empty() tests here and in the loop. The
    // marker goes before the spaces, since it stands after them: "Prix >" becomes "Prix ", then
    // "Prix".
    if (!nom.empty() && nom.back() == '>') {
        nom.pop_back();
    }
    while (!nom.empty() && nom.back() == ' ') {
        nom.pop_back();
    }
    return nom;
}

// « de Couleur », « d'Âge », « d'Heure »: elided before a vowel or an h.
std::string DeRubrique(const std::string& nom) {
    static const char* const voyelles[] = {
        "A",      "E",      "I",      "O",      "U",      "Y",      "H",
        "a",      "e",      "i",      "o",      "u",      "y",      "h",
        "\u00c0", "\u00c2", "\u00c9", "\u00c8", "\u00ca", "\u00ce", "\u00d4",
        "\u00e0", "\u00e2", "\u00e9", "\u00e8", "\u00ea", "\u00ee", "\u00f4"};
    for (const char* v : voyelles) {
        // rfind(v, 0) can only match at position 0, so this is a "starts with" test. It compares
        // strings, not single characters, because an accented letter takes two bytes in UTF-8.
        if (nom.rfind(v, 0) == 0) {
            return "d'" + nom;
        }
    }
    return "de " + nom;
}

// The name in lower case, for the nouns below: its first letter only, which
// is all a category's name capitalises.
std::string Minuscule(std::string nom) {
    static const std::pair<const char*, const char*> accents[] = {
        {"\u00c0", "\u00e0"}, {"\u00c2", "\u00e2"}, {"\u00c9", "\u00e9"}, {"\u00c8", "\u00e8"},
        {"\u00ca", "\u00ea"}, {"\u00ce", "\u00ee"}, {"\u00d4", "\u00f4"}};
    if (!nom.empty() && nom[0] >= 'A' && nom[0] <= 'Z') {
        nom[0] = static_cast<char>(nom[0] - 'A' + 'a');
    }
    for (const auto& [majuscule, minuscule] : accents) {
        if (nom.rfind(majuscule, 0) == 0) {
            // Replaces as many bytes as the capital takes, two for an accented one: "Âge" becomes
            // "âge". The name then starts with a small letter, so no later pair matches it.
            nom.replace(0, std::string(majuscule).size(), minuscule);
        }
    }
    return nom;
}

// The common nouns that categories are often named by, with their gender,
// so that a sentence can say « aucune autre année » rather than name the
// category.
struct TNom {
    // The key, compared whole with what Minuscule returns: it must start with a small letter, or
    // it would never match.
    const char* Rubrique;
    // The words put in the sentence, which can differ from the key: "pages" is said "nombre de
    // pages".
    const char* Nom;
    // Chooses "aucune" over "aucun" and "la même" over "le même".
    bool Feminin;
};
constexpr TNom kNoms[] = {
    {"pr\u00e9nom", "pr\u00e9nom", false},
    {"nom", "nom", false},
    {"animal", "animal", false},
    {"bonnet", "bonnet", false},
    {"couleur", "couleur", true},
    {"\u00e2ge", "\u00e2ge", false},
    {"ville", "ville", true},
    {"ann\u00e9e", "ann\u00e9e", true},
    {"monument", "monument", false},
    {"transport", "transport", false},
    {"musicien", "musicien", false},
    {"instrument", "instrument", false},
    {"style", "style", false},
    {"prix", "prix", false},
    {"jardinier", "jardinier", false},
    {"l\u00e9gume", "l\u00e9gume", false},
    {"fleur", "fleur", true},
    {"r\u00e9colte", "r\u00e9colte", true},
    {"coureur", "coureur", false},
    {"pays", "pays", false},
    {"maillot", "maillot", false},
    {"dossard", "dossard", false},
    {"p\u00e2tissier", "p\u00e2tissier", false},
    {"g\u00e2teau", "g\u00e2teau", false},
    {"fruit", "fruit", false},
    {"heure", "heure", true},
    {"lecteur", "lecteur", false},
    {"genre", "genre", false},
    {"rayon", "rayon", false},
    {"pages", "nombre de pages", false},
    {"m\u00e9tier", "m\u00e9tier", false},
    {"profession", "profession", true},
    {"boisson", "boisson", true},
    {"sport", "sport", false},
    {"nationalit\u00e9", "nationalit\u00e9", true},
    {"voiture", "voiture", true},
    {"jour", "jour", false},
    {"mois", "mois", false},
    {"date", "date", true},
    {"lieu", "lieu", false},
    {"objet", "objet", false},
    {"plat", "plat", false},
    {"dessert", "dessert", false},
    {"film", "film", false},
    {"livre", "livre", false},
    {"marque", "marque", true},
    {"taille", "taille", true},
    {"poids", "poids", false},
    {"dur\u00e9e", "dur\u00e9e", true},
    {"destination", "destination", true},
    {"activit\u00e9", "activit\u00e9", true},
    {"loisir", "loisir", false},
    {"langue", "langue", true},
    {"num\u00e9ro", "num\u00e9ro", false},
    {"\u00e9tage", "\u00e9tage", false},
    {"rue", "rue", true},
    {"maison", "maison", true},
    {"cadeau", "cadeau", false},
};

// « aucun autre âge », « aucune autre année » (autre false: « aucun âge »);
// a name the list does not know: « aucun autre élément d'Animal ».
std::string Aucun(const TDocGrille& doc, int r, bool autre) {
    // The lower-case form serves only for the lookup; the fallback quotes the category with its
    // own capital. With autre true, "Couleur" gives "aucune autre couleur", while "Quartier", not
    // in the list, gives "aucun autre élément de Quartier".
    const std::string nom = NomRubrique(doc, r);
    const std::string minuscule = Minuscule(nom);
    for (const TNom& n : kNoms) {
        if (minuscule == n.Rubrique) {
            return std::string(n.Feminin ? "aucune " : "aucun ") + (autre ? "autre " : "") + n.Nom;
        }
    }
    return std::string(autre ? "aucun autre " : "aucun ") + "\u00e9l\u00e9ment " + DeRubrique(nom);
}

}  // namespace

// Works as Aucun does, with the same lookup and the same fallback: "Couleur" gives "la même
// couleur". It stands between two unnamed namespaces so that it keeps external linkage while still
// using the helpers above.
std::string LeMeme(const TDocGrille& doc, int r) {
    const std::string nom = NomRubrique(doc, r);
    const std::string minuscule = Minuscule(nom);
    for (const TNom& n : kNoms) {
        if (minuscule == n.Rubrique) {
            return std::string(n.Feminin ? "la m\u00eame " : "le m\u00eame ") + n.Nom;
        }
    }
    return "le m\u00eame \u00e9l\u00e9ment " + DeRubrique(nom);
}

namespace {

// debut() gives the reason's words: written only for a conclusion, since most
// readings of the rules conclude nothing new.
template <typename FDebut>
void Conclure(const TDocGrille& noms, const TMarques& m, TBilan& bilan, const TCellule& cible,
              TMarque marque, std::span<const TCellule> lues, const char* lettre,
              const FDebut& debut) {
    // The mark now in the cell decides the outcome: the same mark adds nothing, the opposite one
    // is a contradiction, and a cell with neither "O" nor "N" gets a conclusion. Since m is not
    // changed here, two readings that reach the same blank cell each add their own conclusion,
    // with their own premises.
    const TMarque actuelle = Lire(m, cible);
    if (actuelle == marque) {
        return;
    }
    std::vector<TCellule> premisses(lues.begin(), lues.end());
    if (actuelle == kOui || actuelle == kNon) {
        // Only the first contradiction is kept; a later one is dropped, and adds no conclusion
        // either.
        if (!bilan.Contradiction) {
            // The mark already in the target is half of the clash, so it joins the premises. In a
            // conclusion the target is what gets proved, and stays out of them.
            premisses.push_back(cible);
            bilan.Contradiction = TContradiction{
                premisses,
                {},
                std::string("contradiction : la r\u00e8gle ") + lettre + " donne \u00ab\u00a0" +
                    PhraseCase(noms, cible, marque) + "\u00a0\u00bb, d\u00e9j\u00e0 marqu\u00e9 " +
                    std::string(1, actuelle),
                false,
                lettre[0]};
        }
        return;
    }
    TConclusion c;
    c.Cellule = cible;
    c.Marque = marque;
    c.Genre = TGenreEtape::Regle;
    c.Regle = lettre[0];
    c.Premisses = std::move(premisses);
    c.Source = std::string("r\u00e8gle ") + lettre;
    c.Explication = std::string("R\u00e8gle ") + lettre + " : " + debut() + ", donc " +
                    PhraseCase(noms, cible, marque) + ".";
    bilan.Conclusions.push_back(std::move(c));
}

// Rule A on one line: n - 1 "N" leave the last cell "O"; n leave nothing.
void RegleA(const TDocGrille& noms, const TMarques& m, TBilan& bilan, int z, int rang,
            bool enLigne) {
    const TLigneRegleA ligne = LireLigneRegleA(noms.Forme, z, rang, enLigne,
                                               [&m](const TCellule& c) { return Lire(m, c); });
    if (!ligne.ConclutOui() && !ligne.Contradiction()) {
        return;
    }
    const TRubriquesZone rz = RubriquesZone(noms.Forme, z);
    // rang is a row when enLigne is true, a column otherwise. The fixed element belongs to that
    // side's category, and the cells of the line run over the elements of the other one, which the
    // sentence names.
    const int rubLigne = enLigne ? rz.Ligne : rz.Colonne;
    const int rubAutre = enLigne ? rz.Colonne : rz.Ligne;
    const std::string nom = NomElement(noms, rubLigne, rang);
    // A full line of "N" has no cell left to conclude on, so the contradiction is written here
    // rather than through Conclure. All the cells of the line are its premises.
    if (ligne.Contradiction()) {
        if (!bilan.Contradiction) {
            bilan.Contradiction = TContradiction{
                std::vector<TCellule>(ligne.Non.begin(), ligne.Non.begin() + ligne.Taille),
                {},
                "contradiction : " + nom + " ne va avec " + Aucun(noms, rubAutre, false),
                false,
                kRegleA};
        }
        return;
    }
    // With n = 4, three "N" and one blank make that blank the target and the three "N" the
    // premises.
    Conclure(noms, m, bilan, ligne.Blancs.front(), kOui,
             std::span<const TCellule>(ligne.Non.data(), ligne.NombreNon), "A",
             [&] { return nom + " ne va avec " + Aucun(noms, rubAutre, true); });
}

// An "O" excludes the rest of its row and column, 2 * (n - 1) cells. For o = {1, 2, 3} and n = 4,
// these are columns 1, 2 and 4 of row 2, and rows 1, 3 and 4 of column 3. A second "O" on either
// line comes out of Conclure as a contradiction resting on both cells.
void RegleB(const TDocGrille& noms, const TMarques& m, TBilan& bilan, const TCellule& o) {
    const auto debut = [&] { return PhraseCase(noms, o, kOui); };
    for (int k = 1; k <= noms.NombreElements(); ++k) {
        // Without this test and the one below, o would be told "N" against its own "O", and each
        // "O" would be a contradiction.
        if (k != o.Colonne) {
            Conclure(noms, m, bilan, {o.Zone, o.Ligne, k}, kNon, std::array<TCellule, 1>{o}, "B",
                     debut);
        }
        if (k != o.Ligne) {
            Conclure(noms, m, bilan, {o.Zone, k, o.Colonne}, kNon, std::array<TCellule, 1>{o}, "B",
                     debut);
        }
    }
}

// Rule C: X goes with Y, so what X does not go with in a third category, Y
// does not go with either, and back.
void RegleC(const TDocGrille& noms, const TMarques& m, TBilan& bilan, const TCellule& o) {
    const TForme forme = noms.Forme;
    const TPaireElements p = PaireDeCellule(forme, o);
    for (int tiers = 1; tiers <= forme.Rubriques(); ++tiers) {
        // The categories of X and Y themselves are no third category: the transfer needs an
        // element t outside both.
        if (tiers == p.A || tiers == p.B) {
            continue;
        }
        const TTransfertsRegleC transferts(forme, p, tiers);
        for (int t = 1; t <= forme.Elements(); ++t) {
            // xz is the cell where X meets element t of the third category, yz the one where Y
            // meets it.
            const auto [xz, yz] = transferts(t);
            // Builds the reason for whichever "N" is carried over. The inner lambda copies non, a
            // parameter that may be gone when the lambda is called from Conclure; noms and o
            // outlive that call and are taken by reference.
            const auto debut = [&](const TCellule& non) {
                return [&noms, &o, non] {
                    return PhraseCase(noms, o, kOui) + " et " + PhraseCase(noms, non, kNon);
                };
            };
            // Only an "N" is carried over. If xz is "N" and yz is "O", this call reports the
            // contradiction; if both are "N", neither call adds anything.
            if (Lire(m, xz) == kNon) {
                Conclure(noms, m, bilan, yz, kNon, std::array<TCellule, 2>{o, xz}, "C", debut(xz));
            }
            if (Lire(m, yz) == kNon) {
                Conclure(noms, m, bilan, xz, kNon, std::array<TCellule, 2>{o, yz}, "C", debut(yz));
            }
        }
    }
}

}  // namespace

// Reads marques without changing it, so one pass gives only what follows directly from the marks
// as they stand; what follows from these conclusions needs another call once they are marked. A
// contradiction does not stop the pass, so the result can hold one along with conclusions.
TBilan ConclureRegles(const TDocGrille& noms, const TMarques& marques) {
    TBilan bilan;
    const int n = noms.NombreElements();
    // Rule A runs first over the rows and columns of the zones, so a contradiction it finds is
    // kept over those of B and C.
    for (int z = 1; z <= noms.NombreZones(); ++z) {
        for (int rang = 1; rang <= n; ++rang) {
            RegleA(noms, marques, bilan, z, rang, true);
            RegleA(noms, marques, bilan, z, rang, false);
        }
    }
    for (int z = 1; z <= noms.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int c = 1; c <= n; ++c) {
                if (Lire(marques, {z, l, c}) == kOui) {
                    RegleB(noms, marques, bilan, {z, l, c});
                    RegleC(noms, marques, bilan, {z, l, c});
                }
            }
        }
    }
    return bilan;
}

}  // namespace amarovelis::solveur
