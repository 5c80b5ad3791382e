#include "Etapes.hpp"

#include <string>
#include <utility>
#include <vector>

#include "Deductions.hpp"
#include "DocGrille.hpp"
#include "Trouvaille.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Permis.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/Raisonnement.hpp"
#include "solveur/Recherche.hpp"
#include "solveur/Verification.hpp"

namespace amarovelis::solveur {

namespace {

TResultatEtape Issue(TIssueEtape issue, std::string message) {
    TResultatEtape r;
    r.Issue = issue;
    r.Message = std::move(message);
    return r;
}

TResultatEtape Proposer(const TConclusion& c) {
    TResultatEtape r;
    r.Issue = TIssueEtape::Etape;
    TEtape etape;
    etape.Genre = c.Genre;
    etape.Proposition.Cellule = c.Cellule;
    etape.Proposition.Marque = c.Marque;
    etape.Proposition.Premisses = c.Premisses;
    etape.Proposition.Explication = c.Explication;
    etape.Indices = c.Indices;
    r.Etape = std::move(etape);
    return r;
}

// The search in order of difficulty; each candidate must agree with every
// solution before it is proposed.
class TChercheur {
  public:
    TChercheur(const TDocGrille& plateau, const std::vector<indices::TIndiceGrille>& liste,
               const TAccord& accord, TLecturesIndices* lectures)
        : plateau_(plateau), liste_(liste), accord_(accord), lectures_(lectures) {}

    std::optional<TConclusion> Premier(const std::vector<TConclusion>& candidats) const {
        for (const TConclusion& c : candidats) {
            if (Sure(c.Cellule, c.Marque)) {
                return c;
            }
        }
        return std::nullopt;
    }

    bool Sure(const TCellule& cellule, TMarque marque) const {
        return plateau_.Case(cellule) == kBlanc && accord_.Case(cellule) == marque;
    }

    std::optional<TConclusion> Chercher() const {
        if (auto c = Premier(ConclureRegles(plateau_, plateau_.Cases).Conclusions)) {
            return c;
        }
        for (int i = 0; i < static_cast<int>(liste_.size()); ++i) {
            if (auto c = Premier(Lire({i}, kBudgetModele).Conclusions)) {
                return c;
            }
        }
        for (const TTrouvaille& t : ChercherDeductions(plateau_)) {
            if (Sure(t.Cellule, kNon)) {
                TConclusion c;
                c.Cellule = t.Cellule;
                c.Marque = kNon;
                c.Genre = TGenreEtape::Deduction;
                c.Premisses = t.Premisses;
                c.Explication = t.Explication;
                return c;
            }
        }
        for (const auto& paire : PairesDIndices(liste_)) {
            if (auto c = Premier(Lire(paire, kBudgetPaire).Conclusions)) {
                return c;
            }
        }
        // Only the cells that every solution marks alike can be refuted.
        for (const auto& [cellule, forcee] : CasesForcees()) {
            if (auto c = Refuter(plateau_, plateau_.Cases, cellule, forcee == kOui ? kNon : kOui,
                                 liste_)) {
                return c;
            }
        }
        return Approfondir();
    }

  private:
    TBilan Lire(const std::vector<int>& choisis, long budget) const {
        return lectures_ != nullptr
                   ? lectures_->Conclure(plateau_.Cases, choisis, budget)
                   : ConclureIndices(plateau_, plateau_.Cases, liste_, choisis, budget);
    }

    // Two levels deep within a bounded number of refutations, then the
    // solutions themselves.
    std::optional<TConclusion> Approfondir() const {
        int budget = kBudgetDeuxNiveaux;
        for (const auto& [cellule, forcee] : CasesForcees()) {
            if (budget <= 0) {
                break;
            }
            if (auto c = RefuterDeuxNiveaux(plateau_, plateau_.Cases, cellule,
                                            forcee == kOui ? kNon : kOui, liste_, budget);
                c && Sure(c->Cellule, c->Marque)) {
                return c;
            }
        }
        return Eliminer();
    }

    std::optional<TConclusion> Eliminer() const {
        const auto forcees = CasesForcees();
        if (forcees.empty()) {
            return std::nullopt;
        }
        const auto& [cellule, forcee] = forcees.front();
        TConclusion c;
        c.Cellule = cellule;
        c.Marque = forcee;
        c.Genre = TGenreEtape::Profonde;
        for (int i = 0; i < static_cast<int>(liste_.size()); ++i) {
            c.Indices.push_back(i);
        }
        const int n = accord_.Nombre;
        c.Explication =
            "\u00c9limination sur les solutions : " +
            (n == 1 ? std::string("dans la seule solution qui reste, ")
                    : "dans chacune des " + std::to_string(n) + " solutions qui restent, ") +
            PhraseCase(plateau_, cellule, forcee) + ".";
        return c;
    }

    // The blank cells that every solution marks alike, in board order, with
    // that mark: the only ones a deeper reasoning can conclude about.
    std::vector<std::pair<TCellule, TMarque>> CasesForcees() const {
        std::vector<std::pair<TCellule, TMarque>> forcees;
        for (int z = 1; z <= kNombreZones; ++z) {
            for (int l = 1; l <= kTailleZone; ++l) {
                for (int k = 1; k <= kTailleZone; ++k) {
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
};

bool Complet(const TDocGrille& plateau) {
    for (int z = 1; z <= kNombreZones; ++z) {
        for (int l = 1; l <= kTailleZone; ++l) {
            for (int k = 1; k <= kTailleZone; ++k) {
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
                        TLecturesIndices* lectures) {
    if (accord.Nombre == 0) {
        return Issue(TIssueEtape::Contradiction, MessageContradiction(plateau, indices));
    }
    if (Complet(plateau)) {
        return Issue(TIssueEtape::Resolu, "La grille est r\u00e9solue.");
    }
    const TChercheur chercheur(plateau, indices, accord, lectures);
    if (const auto c = chercheur.Chercher()) {
        return Proposer(*c);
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
    return Suivante(plateau, indices,
                    AccordDesSolutions(PermisDesMarques(Renforcer(plateau, indices)), indices),
                    nullptr);
}

TResultatEtape EtapeSuivante(const TDocGrille& plateau,
                             const std::vector<indices::TIndiceGrille>& indices,
                             const TSolution& solution, TLecturesIndices* lectures) {
    if (!plateau.GrilleOuverte()) {
        return Issue(TIssueEtape::Bloque, "Aucune grille n'est ouverte.");
    }
    return Suivante(plateau, indices, AccordDeLaSolution(solution), lectures);
}

}  // namespace amarovelis::solveur
