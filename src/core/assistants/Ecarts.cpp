/*
 * Works out which cells a gap clue rules out, on working copies of two board lines, one for each
 * element of the clue. Executer locates both lines, then follows one of three rules: order
 * unknown, order known with a distance, or order known without one. Each exclusion passes through
 * ProposerNon, which marks the working line, gathers the premises and hands the item to AjouterNon
 * for the list. Since the new "N" stay in TEtatEcart, later steps of the same search build on
 * them, while the board itself is only read.
 */
#include "Ecarts.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "Paires.hpp"
#include "Trouvaille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"

namespace amarovelis {

bool TrouverZone(const TDocGrille& doc, int a, int b, std::string_view chrono,
                 std::string_view rubrique, char& sensTrouve) {
    if (doc.Rubrique(a) == chrono && doc.Rubrique(b) == rubrique) {
        sensTrouve = 'C';
        return true;
    }
    if (doc.Rubrique(a) == rubrique && doc.Rubrique(b) == chrono) {
        sensTrouve = 'L';
        return true;
    }
    return false;
}

TLigneEcart LireLigne(const TDocGrille& doc, int zone, int rang, char sens) {
    TLigneEcart ligne{};
    for (int j = 1; j <= doc.NombreElements(); ++j) {
        ligne[static_cast<std::size_t>(j)] =
            sens == 'L' ? doc.Case({zone, rang, j}) : doc.Case({zone, j, rang});
    }
    return ligne;
}

// The scan does not stop at the first "O", so the last one wins; 0 can mean none because entries
// start at 1.
int PositionOui(const TLigneEcart& ligne) {
    int position = 0;
    for (std::size_t j = 1; j < ligne.size(); ++j) {
        if (ligne[j] == kOui) {
            position = static_cast<int>(j);
        }
    }
    return position;
}

namespace {

// An element without a zone thus starts with neither "O" nor "N", yet can still collect "N" during
// the search.
TLigneEcart LigneBlanche(int n) {
    TLigneEcart ligne{};
    for (int j = 1; j <= n; ++j) {
        ligne[static_cast<std::size_t>(j)] = kBlanc;
    }
    return ligne;
}

// Element (1) or element (2) of the clue.
enum TQui { kPetit = 1, kMoyen = 2 };

TQui Autre(TQui qui) {
    return qui == kPetit ? kMoyen : kPetit;
}

// One search: the routines share the question, the working fields and the
// list, as the dialog's methods share its fields.
class TRechercheEcart {
  public:
    // Board, clue, state and list are held by reference and must outlive the search; only n_ is a
    // copy.
    TRechercheEcart(const TDocGrille& doc, const indices::TIndiceEcart& question, TEtatEcart& etat,
                    std::vector<TTrouvaille>& liste)
        : doc_(doc), n_(doc.NombreElements()), q_(question), etat_(etat), liste_(liste) {}

    void Executer();

  private:
    using TEntrees = std::vector<std::pair<TQui, int>>;

    void Localiser(TQui qui);
    // Returns a reference into the state, so a mark written through it is seen by the tests that
    // follow.
    TLigneEcart& Ligne(TQui qui) { return qui == kPetit ? etat_.LignePetit : etat_.LigneMoyen; }
    bool EstNon(TQui qui, int j) { return Ligne(qui)[static_cast<std::size_t>(j)] == kNon; }
    const TElementIndice& Qui(TQui qui) const { return qui == kPetit ? q_.Un : q_.Deux; }
    int Rubrique(TQui qui) const { return Qui(qui).Rubrique; }
    const TNomElement& Element(TQui qui) const {
        return doc_.Element(Qui(qui).Rubrique, Qui(qui).Element);
    }
    std::string Nom(TQui qui) const { return NomAffiche(Element(qui)); }
    std::string Rang(int j) const { return NomAffiche(doc_.Element(etat_.RubriqueChrono, j)); }
    std::optional<TCellule> CelluleDe(TQui qui, int j) const;

    void ProposerNon(TQui qui, int j, const TEntrees& premisses, const std::string& pourquoi);
    void AjouterNon(TQui qui, int j, TTrouvaille trouvaille);
    void EcartAvecSens(int k);
    void EcartInconnu();
    void EcartSansSens(int k);
    void SansSensDepuis(TQui source, int k);

    const TDocGrille& doc_;
    const int n_;  // the ordered category's elements
    const indices::TIndiceEcart& q_;
    TEtatEcart& etat_;
    std::vector<TTrouvaille>& liste_;
};

// Finds the zone by category names and goes through all of them, so the last match wins if names
// repeat.
void TRechercheEcart::Localiser(TQui qui) {
    const std::string_view chrono = doc_.Rubrique(q_.Chrono);
    int trouvee = 0;
    for (int z = 1; z <= doc_.NombreZones(); ++z) {
        const TRubriquesZone rz = RubriquesZone(doc_.Forme, z);
        if (TrouverZone(doc_, rz.Ligne, rz.Colonne, chrono, doc_.Rubrique(Rubrique(qui)),
                        etat_.SensTrouve)) {
            trouvee = z;
        }
    }
    int& zone = qui == kPetit ? etat_.ZonePetit : etat_.ZoneMoyen;
    char& sens = qui == kPetit ? etat_.SensPetit : etat_.SensMoyen;
    int& rang = qui == kPetit ? etat_.RangPetit : etat_.RangMoyen;
    // SensTrouve changes only on a match, so without one this is a leftover value; CelluleDe
    // therefore tests the zone before it uses the direction.
    sens = etat_.SensTrouve;
    rang = Qui(qui).Element;
    // An element of the ordered category itself has no zone against it: its
    // line reads as blanks, never as what an earlier search left.
    zone = trouvee;
    Ligne(qui) =
        zone == 0 ? LigneBlanche(doc_.NombreElements()) : LireLigne(doc_, zone, rang, sens);
}

// Turns entry j of a line back into its board cell, the reverse of LireLigne; no cell exists when
// the element belongs to the ordered category.
std::optional<TCellule> TRechercheEcart::CelluleDe(TQui qui, int j) const {
    const int zone = qui == kPetit ? etat_.ZonePetit : etat_.ZoneMoyen;
    const char sens = qui == kPetit ? etat_.SensPetit : etat_.SensMoyen;
    const int rang = qui == kPetit ? etat_.RangPetit : etat_.RangMoyen;
    if (zone == 0) {
        return std::nullopt;
    }
    return sens == 'L' ? TCellule{zone, rang, j} : TCellule{zone, j, rang};
}

// An entry already "N" yields nothing, which keeps marks already on the board out of the list and
// lets several rules reach the same entry. A premise may itself be an "N" that only this search
// has set.
void TRechercheEcart::ProposerNon(TQui qui, int j, const TEntrees& premisses,
                                  const std::string& pourquoi) {
    if (EstNon(qui, j)) {
        return;
    }
    // Marked before the item is filtered by AjouterNon, so the exclusion serves the following
    // steps even when it is not listed.
    Ligne(qui)[static_cast<std::size_t>(j)] = kNon;
    TTrouvaille trouvaille;
    if (const auto cellule = CelluleDe(qui, j)) {
        trouvaille.Cellule = *cellule;
    }
    for (const auto& [source, entree] : premisses) {
        if (const auto cellule = CelluleDe(source, entree)) {
            trouvaille.Premisses.push_back(*cellule);
        }
    }
    trouvaille.Explication = pourquoi + " \u21D2 " + Nom(qui) + " n'a pas '" + Rang(j) + "'";
    AjouterNon(qui, j, std::move(trouvaille));
}

void TRechercheEcart::AjouterNon(TQui qui, int j, TTrouvaille trouvaille) {
    // Two elements of the ordered category share no cell, so there is nothing to show.
    if (Rubrique(qui) == q_.Chrono) {
        return;
    }
    const TElementIndice e = Qui(qui);
    const TElementIndice f{etat_.RubriqueChrono, j};
    // The list may already hold items from before this search, hence the look at both orders.
    const bool present = std::any_of(liste_.begin(), liste_.end(), [&](const TTrouvaille& t) {
        return (t.Premier == f && t.Second == e) || (t.Premier == e && t.Second == f);
    });
    if (!present) {
        trouvaille.Premier = e;
        trouvaille.Second = f;
        liste_.push_back(std::move(trouvaille));
    }
}

// An "O" on either line fixes the other element's place, (1) being looked at first; without one,
// each "N" is carried k places across to the other line.
void TRechercheEcart::EcartAvecSens(int k) {
    const std::string ecart = std::to_string(k);
    if (const int p1 = PositionOui(etat_.LignePetit); p1 > 0) {
        const std::string pourquoi =
            Nom(kPetit) + " a '" + Rang(p1) + "' et " + Nom(kMoyen) + " a " + ecart + " de plus";
        for (int j = 1; j <= n_; ++j) {
            // With n = 5, k = 2 and (1) at 2, only entry 4 stays open for (2). If p1 + k passes n,
            // no entry is spared.
            if (j != p1 + k) {
                ProposerNon(kMoyen, j, {{kPetit, p1}}, pourquoi);
            }
        }
        return;
    }
    if (const int p2 = PositionOui(etat_.LigneMoyen); p2 > 0) {
        const std::string pourquoi =
            Nom(kMoyen) + " a '" + Rang(p2) + "' et " + Nom(kPetit) + " a " + ecart + " de moins";
        for (int j = 1; j <= n_; ++j) {
            if (j != p2 - k) {
                ProposerNon(kPetit, j, {{kMoyen, p2}}, pourquoi);
            }
        }
        return;
    }
    // With k = 2, (1) excluded from 1 excludes (2) from 3, and (2) excluded from 4 excludes (1)
    // from 2. The bounds drop targets that fall off the scale.
    for (int i = 1; i <= n_; ++i) {
        if (EstNon(kPetit, i) && i + k <= n_) {
            ProposerNon(kMoyen, i + k, {{kPetit, i}},
                        Nom(kPetit) + " n'a pas '" + Rang(i) + "' et " + Nom(kMoyen) + " a " +
                            ecart + " de plus");
        }
        if (EstNon(kMoyen, i) && i - k >= 1) {
            ProposerNon(kPetit, i - k, {{kMoyen, i}},
                        Nom(kMoyen) + " n'a pas '" + Rang(i) + "' et " + Nom(kPetit) + " a " +
                            ecart + " de moins");
        }
    }
}

void TRechercheEcart::EcartInconnu() {
    // Each further test only when the earlier entries all hold "N": element
    // (1) excluded from 1 to m stands at m + 1 or higher.
    TEntrees exclues;
    std::vector<std::string> noms;
    // With (1) excluded from 1 and 2, (2) loses 2, then 3. The premises grow with each turn, as m
    // + 1 falls only if all of 1 to m are excluded. Stopping at n - 2 leaves the last place of (2)
    // untouched.
    for (int m = 1; m <= n_ - 2 && EstNon(kPetit, m); ++m) {
        exclues.push_back({kPetit, m});
        noms.push_back(Rang(m));
        ProposerNon(kMoyen, m + 1, exclues,
                    Nom(kPetit) + " n'a pas " + ListerNoms(noms) + " et " + Nom(kMoyen) +
                        " est plus grand");
    }
    // The entry p2 is itself excluded, since (1) is strictly smaller.
    if (const int p2 = PositionOui(etat_.LigneMoyen); p2 > 0) {
        for (int j = p2; j <= n_; ++j) {
            ProposerNon(
                kPetit, j, {{kMoyen, p2}},
                Nom(kMoyen) + " a '" + Rang(p2) + "' et " + Nom(kPetit) + " est plus petit");
        }
    }
}

void TRechercheEcart::SansSensDepuis(TQui source, int k) {
    // The other element at i + k would put this one at i or at i + 2k; with i
    // excluded, only i + 2k is left, if it lies on the scale and is open.
    const TQui cible = Autre(source);
    // b is the second place the source could take; callers pass 0 when it lies off the scale,
    // which selects the other ending of the sentence.
    auto raison = [&](int position, int a, int b) {
        std::string texte = "\u00E9cart de " + std::to_string(k) + " : " + Nom(cible) +
                            " \u00E0 '" + Rang(position) + "' mettrait " + Nom(source) +
                            " \u00E0 '" + Rang(a) + "'";
        texte += b >= 1 && b <= n_
                     ? " ou '" + Rang(b) + "', exclus"
                     : ", exclu, l'autre c\u00F4t\u00E9 \u00E9tant hors de l'\u00E9chelle";
        return texte;
    };
    for (int i = 1; i <= n_; ++i) {
        if (!EstNon(source, i)) {
            continue;
        }
        // With n = 5 and k = 1, source excluded from 4: the target at 5 would need the source at 4
        // or 6, so 5 falls on that one "N". Excluded from 1, it also needs "N" at 3 before the
        // target loses 2.
        if (i + 2 * k > n_) {
            if (i + k <= n_) {
                ProposerNon(cible, i + k, {{source, i}}, raison(i + k, i, 0));
            }
        } else if (EstNon(source, i + 2 * k)) {
            ProposerNon(cible, i + k, {{source, i}, {source, i + 2 * k}},
                        raison(i + k, i, i + 2 * k));
        }
        // The mirror case, downwards: with k = 1, source excluded from 2 takes 1 from the target,
        // because 0 is off the scale. A pair of "N" already used upwards meets an entry marked "N"
        // and adds nothing.
        if (i - 2 * k >= 1) {
            if (EstNon(source, i - 2 * k)) {
                ProposerNon(cible, i - k, {{source, i}, {source, i - 2 * k}},
                            raison(i - k, i, i - 2 * k));
            }
        } else if (i - k >= 1) {
            ProposerNon(cible, i - k, {{source, i}}, raison(i - k, i, 0));
        }
    }
}

void TRechercheEcart::EcartSansSens(int k) {
    // A gap of 0 means unknown; without the order it tells nothing, and i + 2k would be i itself,
    // copying each "N" onto the other line.
    if (k == 0) {
        return;
    }
    SansSensDepuis(kPetit, k);
    // This second pass also reads the "N" that the first has just put on the line of (2).
    SansSensDepuis(kMoyen, k);
}

void TRechercheEcart::Executer() {
    Localiser(kPetit);
    Localiser(kMoyen);
    // Must be set before the first ProposerNon, which uses it to name the place and to build the
    // item. Compared by name, so the last category so named is kept.
    for (int i = 1; i <= doc_.NombreRubriques(); ++i) {
        if (doc_.Rubrique(i) == doc_.Rubrique(q_.Chrono)) {
            etat_.RubriqueChrono = i;
        }
    }
    if (!q_.SensConnu) {
        EcartSansSens(q_.Ecart);
        return;
    }
    const std::string plusPetit = Nom(kPetit) + " est plus petit que " + Nom(kMoyen);
    // These two follow from the order alone, hence no premises: the smaller cannot stand last, nor
    // the larger first.
    ProposerNon(kPetit, n_, {}, plusPetit);
    ProposerNon(kMoyen, 1, {}, plusPetit);
    if (q_.Ecart == 0) {
        EcartInconnu();
    } else {
        EcartAvecSens(q_.Ecart);
    }
}

}  // namespace

// The list is added to, not cleared, and the state keeps the lines with their new "N" once the
// search is over.
void ChercherEcart(const TDocGrille& doc, const indices::TIndiceEcart& question, TEtatEcart& etat,
                   std::vector<TTrouvaille>& liste) {
    TRechercheEcart(doc, question, etat, liste).Executer();
}

}  // namespace amarovelis
