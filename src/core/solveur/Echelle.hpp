// The ladder of reasoning, simplest first: each rung a kind of step, how it
// concludes and within what budget. The step finder climbs it to find a
// step, propagation to follow a hypothesis, and the generator's estimator to
// grade a puzzle; each reads the rungs it needs, in this one order.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "solveur/Etapes.hpp"
#include "solveur/Hypothese.hpp"
#include "solveur/Lectures.hpp"
#include "solveur/Raisonnement.hpp"

namespace amarovelis::solveur {

enum class TMoyen {
    Regles,         // rules A, B and C on the marks
    IndiceSeul,     // each clue on a blank board: what it says alone
    IndicePlateau,  // each clue against the marks
    Deductions,     // the one-to-one matching over the zones
    PairesIndices   // each pair of clues that share an element or an order
};

struct TEchelon {
    TGenreEtape Genre;
    TMoyen Moyen;
    // The search a reading of clues may spend; 0 where no clue is read.
    long Budget;
};

// A clue read alone is given its own budget, so that its readings are kept
// apart from those against the board and neither is read again for the other.
constexpr long kBudgetSeul = kBudgetModele + 1;

inline constexpr std::array<TEchelon, 5> kEchelle = {{
    {TGenreEtape::Regle, TMoyen::Regles, 0},
    {TGenreEtape::Indice, TMoyen::IndiceSeul, kBudgetSeul},
    {TGenreEtape::IndicePlateau, TMoyen::IndicePlateau, kBudgetModele},
    {TGenreEtape::Deduction, TMoyen::Deductions, 0},
    {TGenreEtape::DeuxIndices, TMoyen::PairesIndices, kBudgetPaire},
}};

// The deductions' conclusions on these marks, as a rung's reading.
std::vector<TConclusion> ConclureDeductions(const TDocGrille& noms, const TMarques& marques);

// Reads the rungs on one set of marks, reading by reading (the rules, then
// each clue, each pair of clues...). With lectures, each clue's readings are
// kept for the next time the marks it reads are the same; without, every
// reading is made afresh.
class TLectureEchelle {
  public:
    TLectureEchelle(const TDocGrille& noms, const std::vector<indices::TIndiceGrille>& liste,
                    TLecturesIndices* lectures)
        : noms_(noms), liste_(liste), lectures_(lectures) {}

    // The marks a rung reads: a blank board for a clue alone.
    const TMarques& Lues(const TEchelon& echelon, const TMarques& marques);

    // Calls visiter(bilan) for each reading of the rung in order, until it
    // returns true; whether it did.
    template <typename FVisiter>
    bool Parcourir(const TEchelon& echelon, const TMarques& marques, const FVisiter& visiter) {
        const TMarques& lues = Lues(echelon, marques);
        switch (echelon.Moyen) {
            case TMoyen::Regles:
                return visiter(ConclureRegles(noms_, lues));
            case TMoyen::Deductions:
                return visiter(TBilan{ConclureDeductions(noms_, lues), std::nullopt});
            case TMoyen::IndiceSeul:
            case TMoyen::IndicePlateau:
                for (int i = 0; i < static_cast<int>(liste_.size()); ++i) {
                    if (Lire(lues, {i}, echelon.Budget, visiter)) {
                        return true;
                    }
                }
                return false;
            case TMoyen::PairesIndices:
                for (const std::vector<int>& paire : Paires()) {
                    if (Lire(lues, paire, echelon.Budget, visiter)) {
                        return true;
                    }
                }
                return false;
        }
        return false;
    }

  private:
    template <typename FVisiter>
    bool Lire(const TMarques& marques, const std::vector<int>& choisis, long budget,
              const FVisiter& visiter) {
        return lectures_ != nullptr
                   ? visiter(lectures_->Conclure(marques, choisis, budget))
                   : visiter(ConclureIndices(noms_, marques, liste_, choisis, budget));
    }
    const std::vector<std::vector<int>>& Paires();

    const TDocGrille& noms_;
    const std::vector<indices::TIndiceGrille>& liste_;
    TLecturesIndices* lectures_;
    std::optional<std::vector<std::vector<int>>> paires_;
    std::optional<TMarques> vierges_;
};

}  // namespace amarovelis::solveur
