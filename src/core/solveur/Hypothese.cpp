/*
 * Follows a supposed mark through the ladder of reasonings until a contradiction appears or
 * nothing more is drawn, then makes a step of that contradiction. The Supposer functions write the
 * mark on a copy of the board and pass it to a propagation, either rung by rung or level by level.
 * The resulting TPropagation holds the marks, the conclusions in order, the marks that stood
 * before each one, and the contradiction if there is one. Prouver and Esquisser build a chain from
 * that record, so they must be given the same board, cell, mark and clues that produced it.
 */
#include "Hypothese.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "solveur/Certificat.hpp"
#include "solveur/Echelle.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/MarquesSures.hpp"
#include "solveur/Phrases.hpp"

namespace amarovelis::solveur {

namespace {

// The category in whose order the clue compares elements, or 0 when it compares none. A true/false
// clue has one only for its two order relations, and it is then that of Second.
int RubriqueOrdonnee(const indices::TIndiceGrille& indice) {
    if (const auto* c = std::get_if<indices::TIndiceChrono>(&indice)) {
        return c->Chrono;
    }
    if (const auto* e = std::get_if<indices::TIndiceEcart>(&indice)) {
        return e->Chrono;
    }
    if (const auto* v = std::get_if<indices::TIndiceVraiFaux>(&indice)) {
        if (v->Relation == TRelation::PlusPetit || v->Relation == TRelation::PlusGrand) {
            return v->Second.Rubrique;
        }
    }
    return 0;
}

// Writes each conclusion in turn; a cell that an earlier one marked the other
// way is a contradiction.
bool Appliquer(const TDocGrille& noms, const std::vector<TConclusion>& conclusions,
               TPropagation& p) {
    bool change = false;
    for (const TConclusion& c : conclusions) {
        const TMarque actuelle = Lire(p.Marques, c.Cellule);
        if (actuelle == c.Marque) {
            // A mark already there is not recorded again, so the chain keeps the first conclusion
            // that drew it.
            continue;
        }
        if (actuelle == kOui || actuelle == kNon) {
            std::vector<TCellule> premisses = c.Premisses;
            // The cell joins the premises because the clash is between the mark it already has and
            // the one this conclusion gives.
            premisses.push_back(c.Cellule);
            p.Contradiction = TContradiction{premisses, c.Indices,
                                             "contradiction : " + c.Source + " donne \u00ab\u00a0" +
                                                 PhraseCase(noms, c.Cellule, c.Marque) +
                                                 "\u00a0\u00bb, d\u00e9j\u00e0 marqu\u00e9 " +
                                                 std::string(1, actuelle),
                                             false, c.Regle};
            // Marks written before the clash stay, and the result may be false here, so a caller
            // must also look at p.Contradiction.
            return change;
        }
        // Avant runs parallel to Chaine: Avant[k] is the board just before Chaine[k] was written.
        // The copy must therefore be taken before Ecrire.
        p.Avant.push_back(p.Marques);
        Ecrire(p.Marques, c.Cellule) = c.Marque;
        p.Chaine.push_back(c);
        change = true;
    }
    return change;
}

// One pass of the given reasoning; true when it marked something or ended
// in a contradiction.
bool Passe(const TDocGrille& noms, const TBilan& bilan, TPropagation& p) {
    // A contradiction found by the reading itself wins over its conclusions, which are then not
    // written.
    if (bilan.Contradiction) {
        p.Contradiction = bilan.Contradiction;
        return true;
    }
    return Appliquer(noms, bilan.Conclusions, p) || p.Contradiction.has_value();
}

}  // namespace

// Keeps the pairs worth reading together: those that share an element or are ordered in the same
// category. Each pair comes once, with the lower index first.
std::vector<std::vector<int>> PairesDIndices(const std::vector<indices::TIndiceGrille>& liste) {
    std::vector<std::vector<indices::TElementIndice>> elements;
    std::vector<int> ordonnees;
    for (const indices::TIndiceGrille& indice : liste) {
        elements.push_back(ElementsDe(indice));
        ordonnees.push_back(RubriqueOrdonnee(indice));
    }
    std::vector<std::vector<int>> paires;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto& ei = elements[i];
        for (std::size_t j = i + 1; j < liste.size(); ++j) {
            const auto& ej = elements[j];
            // The test against 0 matters: two clues without an ordered category would otherwise be
            // linked by 0 == 0.
            bool lien = ordonnees[i] != 0 && ordonnees[i] == ordonnees[j];
            for (const auto& x : ei) {
                lien = lien || std::find(ej.begin(), ej.end(), x) != ej.end();
            }
            if (lien) {
                paires.push_back({static_cast<int>(i), static_cast<int>(j)});
            }
        }
    }
    return paires;
}

// Conclusions go straight into p.Marques, so the next reading can build on them. The loop ends
// because a mark once written is not overwritten: each round either fills a cell, finds a
// contradiction or is the last.
TPropagation Propager(const TDocGrille& noms, const TMarques& depart,
                      const std::vector<indices::TIndiceGrille>& liste, bool complete) {
    TPropagation p;
    p.Marques = depart;
    TLecturesIndices lectures(noms, liste);
    TLectureEchelle echelle(noms, liste, &lectures);
    // What a clue says alone is already on the board it started from; the
    // deductions and pairs of clues only when asked. Each pass climbs from
    // the first rung again once a rung has marked something.
    const auto lue = [complete](const TEchelon& e) {
        return e.Moyen == TMoyen::Regles || e.Moyen == TMoyen::IndicePlateau || complete;
    };
    bool encore = true;
    while (encore && !p.Contradiction) {
        encore = false;
        for (const TEchelon& echelon : kEchelle) {
            if (echelon.Moyen == TMoyen::IndiceSeul || !lue(echelon)) {
                continue;
            }
            // The callback writes into p.Marques, the marks this rung is read from, and returns
            // true once it has changed them or met a contradiction.
            encore = echelle.Parcourir(echelon, p.Marques,
                                       [&](const TBilan& bilan) { return Passe(noms, bilan, p); });
            if (encore) {
                break;
            }
        }
    }
    return p;
}

// Goes breadth first: if a mark drawn at level 1 allows another, that one waits for level 2.
// Niveaux also counts a final level that draws nothing. Stopping at niveauxMax without a
// contradiction does not show that the supposed mark holds.
TPropagation PropagerParNiveaux(const TDocGrille& noms, const TMarques& depart,
                                const std::vector<indices::TIndiceGrille>& liste, bool paires,
                                int niveauxMax) {
    TPropagation p;
    p.Marques = depart;
    TLecturesIndices lectures(noms, liste);
    TLectureEchelle echelle(noms, liste, &lectures);
    for (bool encore = true; encore && !p.Contradiction && p.Niveaux < niveauxMax;) {
        // Every reasoning reads the marks of the level before, so that a
        // conclusion is drawn at the first level its premises allow.
        const TMarques niveau = p.Marques;
        ++p.Niveaux;
        std::vector<TBilan> bilans;
        const auto garder = [&bilans](const TBilan& bilan) {
            bilans.push_back(bilan);
            // Returning false lets the traversal go on, so that all the readings of the rung are
            // gathered before anything is written.
            return false;
        };
        for (const TEchelon& echelon : kEchelle) {
            // Pairs of clues, harder to follow and to check, only where
            // nothing simpler draws a mark, unless asked for at every level.
            const bool simples = std::any_of(bilans.begin(), bilans.end(), [](const TBilan& b) {
                return b.Contradiction || !b.Conclusions.empty();
            });
            if (echelon.Moyen == TMoyen::IndiceSeul ||
                (echelon.Moyen == TMoyen::PairesIndices && !paires && simples)) {
                continue;
            }
            echelle.Parcourir(echelon, niveau, garder);
        }
        encore = false;
        // Contradictions are looked for before this level writes anything, so the one kept rests
        // on the marks of the level before alone.
        for (const TBilan& bilan : bilans) {
            if (bilan.Contradiction) {
                p.Contradiction = bilan.Contradiction;
                p.Marques = niveau;
                return p;
            }
        }
        for (const TBilan& bilan : bilans) {
            const std::size_t avant = p.Chaine.size();
            // Appliquer has to stand on the left of the ||: with encore first, the readings after
            // the first one that marks something would be skipped.
            encore = Appliquer(noms, bilan.Conclusions, p) || encore;
            for (std::size_t k = avant; k < p.Avant.size(); ++k) {
                // Appliquer saved the board with the earlier marks of this same level on it, but
                // these conclusions were drawn without them. If a level draws three marks, the
                // third must not appear to rest on the first two.
                p.Avant[k] = niveau;
            }
            // Two conclusions of one level can clash with each other; p.Marques then keeps what
            // this level wrote before the clash.
            if (p.Contradiction) {
                return p;
            }
        }
    }
    return p;
}

TPropagation SupposerParNiveaux(const TDocGrille& noms, const TMarques& marques,
                                const TCellule& cellule, TMarque supposee,
                                const std::vector<indices::TIndiceGrille>& liste, bool paires,
                                int niveauxMax) {
    // The supposition is made on a copy, so the caller's marks stay as they are. It is not entered
    // in p.Chaine, which is why Prouver and Esquisser take the cell and the supposed mark
    // separately.
    TMarques depart = marques;
    Ecrire(depart, cellule) = supposee;
    return PropagerParNiveaux(noms, depart, liste, paires, niveauxMax);
}

TMarques Renforcer(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& liste) {
    // A clash leaves the board as it is: the solver's search then finds none.
    return MarquesSures(plateau, liste).value_or(plateau.Cases);
}

TPropagation Supposer(const TDocGrille& noms, const TMarques& marques, const TCellule& cellule,
                      TMarque supposee, const std::vector<indices::TIndiceGrille>& liste) {
    TMarques depart = marques;
    Ecrire(depart, cellule) = supposee;
    return Propager(noms, depart, liste);
}

// No result means that this propagation met no contradiction or that the one it met could not be
// made a certificate; neither shows that the supposed mark is right.
std::optional<TEtape> Refuter(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee,
                              const std::vector<indices::TIndiceGrille>& liste) {
    const TPropagation p = Supposer(noms, marques, cellule, supposee, liste);
    if (!p.Contradiction) {
        return std::nullopt;
    }
    return Prouver(noms, marques, cellule, supposee, p, liste);
}

// p must hold a contradiction, since it is dereferenced without a test; Refuter checks this before
// calling.
std::optional<TEtape> Prouver(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee, const TPropagation& p,
                              const std::vector<indices::TIndiceGrille>& liste,
                              std::size_t plafond) {
    std::vector<TCellule> tirees;
    for (const TConclusion& c : p.Chaine) {
        tirees.push_back(c.Cellule);
    }
    // The contradiction is certified first, against the marks as the propagation left them:
    // without it there is no chain to build. It then becomes the one link that Chainer starts
    // from.
    auto fin = CertifierContradiction(noms.Forme, p.Marques, *p.Contradiction, liste, tirees);
    if (!fin) {
        return std::nullopt;
    }
    return Chainer(noms, marques, cellule, supposee, p, {std::move(*fin)}, liste,
                   TGenreEtape::Hypothese, plafond);
}

// Links the chain from the contradiction as found, without certifying it, and so returns a step
// where Prouver may return none. It too needs a contradiction in p. TChercheur reads only the
// chain's length from it, to decide which refutations to certify first: one of 12 links waits
// behind those of 8 or fewer.
TEtape Esquisser(const TDocGrille& noms, const TMarques& marques, const TCellule& cellule,
                 TMarque supposee, const TPropagation& p,
                 const std::vector<indices::TIndiceGrille>& liste) {
    return Relier(noms, marques, cellule, supposee, p, {ContradictionBrute(noms, p, liste)}, liste,
                  TGenreEtape::Hypothese);
}

}  // namespace amarovelis::solveur
