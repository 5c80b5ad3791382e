#include "Etapes.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DocGrille.hpp"
#include "solveur/Certificat.hpp"
#include "solveur/Echelle.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Raisonnement.hpp"
#include "solveur/Recherche.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::solveur {

const char* NomGenre(TGenreEtape genre) {
    switch (genre) {
        case TGenreEtape::Regle:
            return "regle";
        case TGenreEtape::Indice:
            return "indice";
        case TGenreEtape::IndicePlateau:
            return "indice+plateau";
        case TGenreEtape::Deduction:
            return "deductions";
        case TGenreEtape::DeuxIndices:
            return "deux-indices";
        case TGenreEtape::Hypothese:
            return "hypothese";
        case TGenreEtape::Profonde:
            return "hypothese-2";
        case TGenreEtape::Elimination:
            break;
    }
    return "elimination";
}

namespace {

TResultatEtape Issue(TIssueEtape issue, std::string message) {
    TResultatEtape r;
    r.Issue = issue;
    r.Message = std::move(message);
    return r;
}

TResultatEtape Proposer(TEtape etape) {
    TResultatEtape r;
    r.Issue = TIssueEtape::Etape;
    r.Etape = std::move(etape);
    return r;
}

// The longest chain a hypothesis is given with while a shorter one exists.
constexpr std::size_t kMaillonsCourts = 8;
// The refutations made certificates before the shortest chain is taken.
constexpr std::size_t kEssais = 3;
// The levels a split of a long chain follows a supposed mark to, without and
// with pairs of clues at every level, and the propagations it may try: a
// split, when there is one, comes within a dozen.
constexpr int kNiveauxScission = 5;
constexpr int kNiveauxScissionParPaires = 2;
constexpr int kBudgetScission = 48;

// The search in order of difficulty; each candidate must agree with every
// solution and make a certificate that checks before it is proposed.
class TChercheur {
  public:
    TChercheur(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& liste,
               const TAccord& accord, TLecturesIndices* lectures, TPreuves preuves)
        : plateau_(plateau),
          liste_(liste),
          accord_(accord),
          lectures_(lectures),
          preuves_(preuves) {}

    // The first candidate that is sure and checks, its "O" before its "N";
    // niveau is the reasoning that drew them.
    std::optional<TEtape> Premier(const TMarques& marques,
                                  const std::vector<TConclusion>& candidats,
                                  TGenreEtape niveau) const {
        for (const TMarque marque : {kOui, kNon}) {
            for (const TConclusion& c : candidats) {
                if (c.Marque != marque || !Sure(c.Cellule, c.Marque)) {
                    continue;
                }
                if (auto etape = Etablir(marques, c, niveau)) {
                    return etape;
                }
            }
        }
        return std::nullopt;
    }

    bool Sure(const TCellule& cellule, TMarque marque) const {
        return plateau_.Case(cellule) == kBlanc && accord_.Case(cellule) == marque;
    }

    std::optional<TEtape> Chercher() const {
        TLectureEchelle echelle(plateau_, liste_, lectures_);
        for (const TEchelon& echelon : kEchelle) {
            const TMarques& lues = echelle.Lues(echelon, plateau_.Cases);
            std::optional<TEtape> etape;
            echelle.Parcourir(echelon, plateau_.Cases, [&](const TBilan& bilan) {
                etape = Premier(lues, bilan.Conclusions, echelon.Genre);
                return etape.has_value();
            });
            if (etape) {
                return etape;
            }
        }
        if (auto e = Supposition()) {
            return e;
        }
        return Approfondir();
    }

  private:
    // The conclusion as a step: certified with its sentence, or as found.
    std::optional<TEtape> Etablir(const TMarques& marques, const TConclusion& c,
                                  TGenreEtape niveau) const {
        if (preuves_ == TPreuves::Aucune) {
            TEtape etape;
            etape.Genre = etape.Niveau = niveau;
            etape.Regle = c.Regle;
            etape.Proposition.Cellule = c.Cellule;
            etape.Proposition.Marque = c.Marque;
            etape.Indices = c.Indices;
            return etape;
        }
        auto etape = Certifier(plateau_.Forme, marques, c, liste_);
        if (etape) {
            etape->Niveau = niveau;
            etape->Proposition.Explication = PhraseEtape(plateau_, *etape, liste_);
        }
        return etape;
    }

    // The refutation that p found, checked: the chain as found reads fewer
    // marks than its links need, and so runs shorter than the one shown.
    std::optional<TEtape> Refutation(const TCellule& cellule, TMarque supposee,
                                     const TPropagation& p,
                                     std::size_t plafond = kSansPlafond) const {
        auto etape = Prouver(plateau_, plateau_.Cases, cellule, supposee, p, liste_, plafond);
        if (etape && preuves_ == TPreuves::Aucune) {
            etape->Proposition.Explication.clear();
        }
        return etape;
    }

    // A hypothesis one level deep. Only the cells that every solution marks
    // alike can be refuted. In board order, a refutation whose reasoning
    // found a short chain is made a certificate, drawn level by level first
    // (its chain is then often shorter); the first whose certified chain is
    // short is the step. A certified chain can read more than the reasoning
    // did and run longer: after a few, the shortest of them; with none, the
    // refutations whose reasoning found a long chain, the shortest first.
    // A chain still past 8 links is split where it can be (Scinder).
    std::optional<TEtape> Supposition() const {
        struct TCandidat {
            TCellule Cellule;
            TMarque Supposee;
            TPropagation Propagation;
            std::size_t Maillons;
        };
        std::optional<TEtape> courte;
        std::optional<TCandidat> laquelle;
        std::size_t essais = 0;
        // Only a chain shorter than the one kept is worth certifying whole.
        const auto plafond = [&] { return courte ? courte->Chaine.size() - 1 : kSansPlafond; };
        // The chain the simplest reasoning drew, when it found it short, and
        // the one drawn level by level when that is not; true when the chain
        // kept is short enough to be the step.
        const auto essayer = [&](const TCandidat& c) {
            ++essais;
            const auto garder = [&](std::optional<TEtape> e) {
                if (e && (!courte || e->Chaine.size() < courte->Chaine.size())) {
                    courte = std::move(e);
                    laquelle = c;
                }
                return courte && courte->Chaine.size() <= kMaillonsCourts;
            };
            if (c.Maillons <= kMaillonsCourts &&
                garder(Refutation(c.Cellule, c.Supposee, c.Propagation, plafond()))) {
                return true;
            }
            const TPropagation niveaux =
                SupposerParNiveaux(plateau_, plateau_.Cases, c.Cellule, c.Supposee, liste_, false);
            if (niveaux.Contradiction &&
                garder(Refutation(c.Cellule, c.Supposee, niveaux, plafond()))) {
                return true;
            }
            return c.Maillons > kMaillonsCourts && !courte &&
                   garder(Refutation(c.Cellule, c.Supposee, c.Propagation));
        };
        const auto assez = [&] { return courte && essais >= kEssais; };
        std::vector<TCandidat> longs;
        for (const auto& [cellule, forcee] : CasesForcees()) {
            if (assez()) {
                break;
            }
            const TMarque supposee = forcee == kOui ? kNon : kOui;
            TPropagation p = Supposer(plateau_, plateau_.Cases, cellule, supposee, liste_);
            if (!p.Contradiction) {
                continue;
            }
            const std::size_t maillons =
                Esquisser(plateau_, plateau_.Cases, cellule, supposee, p, liste_).Chaine.size();
            TCandidat c{cellule, supposee, std::move(p), maillons};
            if (maillons > kMaillonsCourts) {
                longs.push_back(std::move(c));
            } else if (essayer(c)) {
                return courte;
            }
        }
        std::stable_sort(longs.begin(), longs.end(), [](const TCandidat& a, const TCandidat& b) {
            return a.Maillons < b.Maillons;
        });
        for (std::size_t k = 0; k < longs.size() && !assez(); ++k) {
            if (essayer(longs[k])) {
                return courte;
            }
        }
        // Pairs of clues at every level on the cell kept: dearer, and
        // sometimes far shorter. When the chain kept runs past 8 links, that
        // chain is certified only as far as 8 first, then a split is looked
        // for, then it is certified whole.
        std::optional<TPropagation> paires;
        if (laquelle) {
            paires = SupposerParNiveaux(plateau_, plateau_.Cases, laquelle->Cellule,
                                        laquelle->Supposee, liste_, true);
            if (!paires->Contradiction) {
                paires.reset();
            }
        }
        const bool longue = courte && courte->Chaine.size() > kMaillonsCourts;
        if (paires) {
            auto e = Refutation(laquelle->Cellule, laquelle->Supposee, *paires,
                                longue ? kMaillonsCourts : plafond());
            if (e && e->Chaine.size() < courte->Chaine.size()) {
                return e;
            }
        }
        if (longue) {
            if (auto e = Scinder(*courte)) {
                return e;
            }
            if (paires) {
                auto e = Refutation(laquelle->Cellule, laquelle->Supposee, *paires, plafond());
                if (e && e->Chaine.size() < courte->Chaine.size()) {
                    return e;
                }
            }
        }
        return courte;
    }

    // A chain past 8 links is given whole only when no other refutation of at
    // most 8 is found: a person then takes it in smaller steps. The marks its
    // own links draw as the solution has them come first, in the chain's
    // order, for any of them on the board shortens it; then the other cells
    // in board order. Each is followed level by level, then with pairs of
    // clues at every level. A contradiction reached past a few levels hardly
    // ever certifies in 8 links, and following and certifying it is most of
    // the cost: each propagation stops there, each certificate past 8 links,
    // and the search after a bounded number of propagations.
    std::optional<TEtape> Scinder(const TEtape& longue) const {
        using TSupposition = std::pair<TCellule, TMarque>;
        std::vector<TSupposition> liens;
        std::vector<TSupposition> autres;
        const auto ajouter = [&](const TCellule& c, std::vector<TSupposition>& ou) {
            const TSupposition s{c, accord_.Case(c) == kOui ? kNon : kOui};
            const auto vue = [&](const std::vector<TSupposition>& v) {
                return std::find(v.begin(), v.end(), s) != v.end();
            };
            if (!(c == longue.Proposition.Cellule) && !vue(liens) && !vue(autres)) {
                ou.push_back(s);
            }
        };
        for (const TEtape& m : longue.Chaine) {
            if (!m.Contradiction && Sure(m.Proposition.Cellule, m.Proposition.Marque)) {
                ajouter(m.Proposition.Cellule, liens);
            }
        }
        for (const auto& [cellule, forcee] : CasesForcees()) {
            ajouter(cellule, autres);
        }
        int budget = kBudgetScission;
        const auto essayer = [&](const TSupposition& s, bool paires) -> std::optional<TEtape> {
            const auto& [c, supposee] = s;
            --budget;
            const TPropagation p =
                SupposerParNiveaux(plateau_, plateau_.Cases, c, supposee, liste_, paires,
                                   paires ? kNiveauxScissionParPaires : kNiveauxScission);
            if (!p.Contradiction) {
                return std::nullopt;
            }
            return Refutation(c, supposee, p, kMaillonsCourts);
        };
        for (const TSupposition& s : liens) {
            for (const bool paires : {false, true}) {
                if (auto e = essayer(s, paires)) {
                    return e;
                }
            }
        }
        for (const bool paires : {false, true}) {
            for (std::size_t k = 0; k < autres.size() && budget > 0; ++k) {
                if (auto e = essayer(autres[k], paires)) {
                    return e;
                }
            }
        }
        return std::nullopt;
    }

    // Two levels deep within a bounded number of refutations, then the
    // solutions themselves.
    std::optional<TEtape> Approfondir() const {
        int budget = kBudgetDeuxNiveaux;
        for (const auto& [cellule, forcee] : CasesForcees()) {
            if (budget <= 0) {
                break;
            }
            if (auto e = RefuterDeuxNiveaux(plateau_, plateau_.Cases, cellule,
                                            forcee == kOui ? kNon : kOui, liste_, budget)) {
                if (preuves_ == TPreuves::Aucune) {
                    e->Proposition.Explication.clear();
                }
                return e;
            }
        }
        return Eliminer();
    }

    std::optional<TEtape> Eliminer() const {
        for (const auto& [cellule, forcee] : CasesForcees()) {
            TConclusion c;
            c.Cellule = cellule;
            c.Marque = forcee;
            c.Genre = TGenreEtape::Elimination;
            for (int i = 0; i < static_cast<int>(liste_.size()); ++i) {
                c.Indices.push_back(i);
            }
            if (auto e = Etablir(plateau_.Cases, c, TGenreEtape::Elimination)) {
                return e;
            }
        }
        return std::nullopt;
    }

    // The blank cells that every solution marks alike, in board order, with
    // that mark: the only ones a deeper reasoning can conclude about.
    std::vector<std::pair<TCellule, TMarque>> CasesForcees() const {
        std::vector<std::pair<TCellule, TMarque>> forcees;
        const int n = plateau_.NombreElements();
        for (int z = 1; z <= plateau_.NombreZones(); ++z) {
            for (int l = 1; l <= n; ++l) {
                for (int k = 1; k <= n; ++k) {
                    const TCellule cellule{z, l, k};
                    const TMarque forcee = accord_.Case(cellule);
                    if (plateau_.Case(cellule) == kBlanc && forcee != kBlanc) {
                        forcees.emplace_back(cellule, forcee);
                    }
                }
            }
        }
        return forcees;
    }

    const TDocGrille& plateau_;
    const std::vector<indices::TIndiceGrille>& liste_;
    const TAccord& accord_;
    TLecturesIndices* lectures_;
    TPreuves preuves_;
};

bool Complet(const TDocGrille& plateau) {
    const int n = plateau.NombreElements();
    for (int z = 1; z <= plateau.NombreZones(); ++z) {
        for (int l = 1; l <= n; ++l) {
            for (int k = 1; k <= n; ++k) {
                if (plateau.Case({z, l, k}) != kOui && plateau.Case({z, l, k}) != kNon) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

namespace {

TResultatEtape Suivante(const TDocGrille& plateau,
                        const std::vector<indices::TIndiceGrille>& indices, const TAccord& accord,
                        TLecturesIndices* lectures, TPreuves preuves = TPreuves::Certifiees) {
    if (accord.Nombre == 0) {
        return Issue(TIssueEtape::Contradiction, MessageContradiction(plateau, indices));
    }
    if (Complet(plateau)) {
        return Issue(TIssueEtape::Resolu, "La grille est r\u00e9solue.");
    }
    const TChercheur chercheur(plateau, indices, accord, lectures, preuves);
    if (auto e = chercheur.Chercher()) {
        return Proposer(std::move(*e));
    }
    return Issue(TIssueEtape::Bloque,
                 "Les indices laissent " + std::to_string(accord.Nombre) +
                     " solutions et aucune case n'est d\u00e9cid\u00e9e par toutes.");
}

}  // namespace

TResultatEtape EtapeSuivante(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices) {
    if (!plateau.GrilleOuverte()) {
        return Issue(TIssueEtape::Bloque, "Aucune grille n'est ouverte.");
    }
    return Suivante(
        plateau, indices,
        AccordDesSolutions(PermisDesMarques(Renforcer(plateau, indices), plateau.Forme), indices),
        nullptr);
}

TResultatEtape EtapeSuivante(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices,
                             const TSolution& solution, TLecturesIndices* lectures,
                             TPreuves preuves) {
    if (!plateau.GrilleOuverte()) {
        return Issue(TIssueEtape::Bloque, "Aucune grille n'est ouverte.");
    }
    return Suivante(plateau, indices, AccordDeLaSolution(solution), lectures, preuves);
}

}  // namespace amarovelis::solveur
