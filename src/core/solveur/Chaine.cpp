// A refutation made into a chain of links: checked, with its sentence, for a
// step shown to a person; or as the reasoning found it, to grade a puzzle.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "solveur/Certificat.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/VerifierEtape.hpp"

namespace amarovelis::solveur {

namespace {

bool Lit(const std::vector<TEtape>& maillons, const TCellule& c) {
    for (const TEtape& m : maillons) {
        for (const TPremisse& p : m.Premisses) {
            if (p.Cellule == c) {
                return true;
            }
        }
    }
    return false;
}

// Back from the end, each conclusion of p that a later link reads, made a
// link by maillon (nothing when it cannot be, or when the chain would run past
// plafond links: it only grows, so the links left need not be made); then the
// step whose chain they are: the board marks the links read are its premises,
// their clues its clues.
template <typename FMaillon>
std::optional<TEtape> Assembler(const TMarques& marques, const TCellule& cellule, TMarque supposee,
                                const TPropagation& p, std::vector<TEtape> derniers,
                                TGenreEtape genre, std::size_t plafond, const FMaillon& maillon) {
    std::vector<TEtape> chaine = std::move(derniers);
    // Going backwards, chaine holds only links later than k, so one pass settles which conclusions
    // matter. If the end reads conclusion 2 and that one reads 0, then 3 and 1 are skipped and the
    // chain is 0, 2, end.
    for (std::size_t k = p.Chaine.size(); k-- > 0;) {
        if (!Lit(chaine, p.Chaine[k].Cellule)) {
            continue;
        }
        // Checked only once a further link is needed, so a chain of exactly plafond links, the
        // closing ones included, is accepted.
        if (chaine.size() >= plafond) {
            return std::nullopt;
        }
        std::optional<TEtape> m = maillon(k);
        if (!m) {
            return std::nullopt;
        }
        // Put in front, so that the links stay in the order they were drawn and each reads only
        // what comes before it.
        chaine.insert(chaine.begin(), std::move(*m));
    }
    TEtape etape;
    etape.Genre = etape.Niveau = genre;
    etape.Proposition.Cellule = cellule;
    // The supposed mark fails, so the step concludes its opposite: a refuted yes gives a no.
    etape.Proposition.Marque = supposee == kOui ? kNon : kOui;
    for (const TEtape& m : chaine) {
        etape.Indices.insert(etape.Indices.end(), m.Indices.begin(), m.Indices.end());
        for (const TPremisse& q : m.Premisses) {
            // Contradiction links are left out because their cell means nothing and could match a
            // real one by chance.
            const bool tiree = std::any_of(chaine.begin(), chaine.end(), [&](const TEtape& t) {
                return !t.Contradiction && t.Proposition.Cellule == q.Cellule;
            });
            // A premise of the whole step must be on the starting board with the same mark. The
            // supposed cell and the cells drawn along the way hold only under the hypothesis, so
            // they stay inside the chain.
            if (!(q.Cellule == cellule) && !tiree && Lire(marques, q.Cellule) == q.Marque &&
                std::find(etape.Premisses.begin(), etape.Premisses.end(), q) ==
                    etape.Premisses.end()) {
                etape.Premisses.push_back(q);
                etape.Proposition.Premisses.push_back(q.Cellule);
            }
        }
    }
    std::sort(etape.Indices.begin(), etape.Indices.end());
    etape.Indices.erase(std::unique(etape.Indices.begin(), etape.Indices.end()),
                        etape.Indices.end());
    etape.Chaine = std::move(chaine);
    return etape;
}

// One clue gets the single clue's budget, any other number the pair's.
long Budget(const std::vector<int>& choisis) {
    return choisis.size() == 1 ? kBudgetModele : kBudgetPaire;
}

// The marks a clue's conclusion (or contradiction) really rests on: each
// premise left out in turn, and kept out when the clues still conclude the
// same without it.
std::vector<TCellule> Essentielles(const TDocGrille& noms, TMarques etat,
                                   const std::vector<indices::TIndiceGrille>& liste,
                                   const std::vector<int>& choisis,
                                   const std::vector<TCellule>& premisses,
                                   const TConclusion* conclusion) {
    std::vector<TCellule> gardees;
    for (const TCellule& q : premisses) {
        TMarques sans = etat;
        // Blanking the cell is how it is left out: the clues are then read again on the altered
        // marks.
        Ecrire(sans, q) = kBlanc;
        const TBilan b = ConclureIndices(noms, sans, liste, choisis, Budget(choisis));
        bool encore = false;
        // Without a conclusion to look for, the question is whether the clues still contradict the
        // marks.
        if (conclusion == nullptr) {
            encore = b.Contradiction.has_value();
        } else {
            for (const TConclusion& c : b.Conclusions) {
                encore =
                    encore || (c.Cellule == conclusion->Cellule && c.Marque == conclusion->Marque);
            }
        }
        if (encore) {
            // What was not needed stays blank for the tries that follow. If either of two marks
            // would do, the first is dropped and the second, now indispensable, is kept; testing
            // each against the full marks would lose both.
            etat = sans;
        } else {
            gardees.push_back(q);
        }
    }
    return gardees;
}

// The marks of those cells that the link reads, each once.
void Retenir(const TMarques& marques, const std::vector<TCellule>& cellules, TEtape& maillon) {
    for (const TCellule& c : cellules) {
        const TMarque m = Lire(marques, c);
        if ((m == kOui || m == kNon) &&
            std::find(maillon.Premisses.begin(), maillon.Premisses.end(), TPremisse{c, m}) ==
                maillon.Premisses.end()) {
            maillon.Premisses.push_back({c, m});
        }
    }
}

// The kind by the number of clues alone, with no look at the premises: 0 is a rule, 1 a clue
// against the board, 2 or more a pair.
TGenreEtape GenreDesIndices(const std::vector<int>& indices) {
    return indices.empty()       ? TGenreEtape::Regle
           : indices.size() == 1 ? TGenreEtape::IndicePlateau
                                 : TGenreEtape::DeuxIndices;
}

}  // namespace

// The checked form of a refutation. Each link goes through Certifier and the assembled step
// through VerifierEtape; nothing comes back if either refuses, or if the chain would pass plafond.
std::optional<TEtape> Chainer(const TDocGrille& noms, const TMarques& marques,
                              const TCellule& cellule, TMarque supposee, const TPropagation& p,
                              std::vector<TEtape> derniers,
                              const std::vector<indices::TIndiceGrille>& liste, TGenreEtape genre,
                              std::size_t plafond) {
    std::vector<TCellule> tirees;
    for (const TConclusion& c : p.Chaine) {
        tirees.push_back(c.Cellule);
    }
    auto etape = Assembler(
        marques, cellule, supposee, p, std::move(derniers), genre, plafond, [&](std::size_t k) {
            // Link k is certified on the marks as they stood just before it was drawn, with the k
            // cells drawn earlier: none for link 0, the first two for link 2. Later marks would
            // let it lean on what follows from it.
            return Certifier(noms.Forme, p.Avant[k], p.Chaine[k], liste, false,
                             {tirees.begin(), tirees.begin() + static_cast<long>(k)});
        });
    if (!etape || !VerifierEtape(noms.Forme, *etape, liste)) {
        return std::nullopt;
    }
    // Worded last, since the sentence is made from the finished step and its chain.
    etape->Proposition.Explication = PhraseHypothese(noms, *etape) + ".";
    return etape;
}

// The unchecked form, for grading: the links are the reasoning's own conclusions, with no
// verification and no sentences, so it costs less than Chainer and always gives a step.
TEtape Relier(const TDocGrille& noms, const TMarques& marques, const TCellule& cellule,
              TMarque supposee, const TPropagation& p, std::vector<TEtape> derniers,
              const std::vector<indices::TIndiceGrille>& liste, TGenreEtape genre) {
    const auto maillon = [&](std::size_t k) {
        const TConclusion& c = p.Chaine[k];
        TEtape m;
        m.Genre = m.Niveau = c.Genre;
        m.Regle = c.Regle;
        m.Proposition.Cellule = c.Cellule;
        m.Proposition.Marque = c.Marque;
        m.Indices = c.Indices;
        // Only conclusions from clues against the board have their premises thinned, by reading
        // the clues again. The other kinds keep the premises the reasoning named.
        const bool desIndices =
            c.Genre == TGenreEtape::IndicePlateau || c.Genre == TGenreEtape::DeuxIndices;
        Retenir(p.Avant[k],
                desIndices ? Essentielles(noms, p.Avant[k], liste, c.Indices, c.Premisses, &c)
                           : c.Premisses,
                m);
        return std::optional<TEtape>(std::move(m));
    };
    // The dereference holds because both ways for Assembler to give nothing are closed: maillon
    // always returns a link, and the ceiling is the largest size there is.
    return *Assembler(marques, cellule, supposee, p, std::move(derniers), genre,
                      std::numeric_limits<std::size_t>::max(), maillon);
}

// The closing link for Relier's kind of chain. p must have ended in a contradiction, as it is read
// without a test.
TEtape ContradictionBrute(const TDocGrille& noms, const TPropagation& p,
                          const std::vector<indices::TIndiceGrille>& liste) {
    const TContradiction& c = *p.Contradiction;
    TEtape fin;
    fin.Contradiction = true;
    fin.Genre = fin.Niveau = GenreDesIndices(c.Indices);
    fin.Regle = c.Regle;
    fin.Indices = c.Indices;
    // The contradiction is read on p.Marques, the propagation's own marks, rather than on a
    // snapshot from before a link. The null conclusion makes Essentielles keep what the
    // contradiction needs.
    Retenir(p.Marques,
            c.DesIndices ? Essentielles(noms, p.Marques, liste, c.Indices, c.Premisses, nullptr)
                         : c.Premisses,
            fin);
    return fin;
}

}  // namespace amarovelis::solveur
