/*
 * Solves a grid step by step, writing each step's mark into it before looking for the next. The
 * Resoudre overloads differ in how they find a step and in who owns the marker; Enchainer runs the
 * loop for them and collects the steps. It ends when no step is found, the journal is full or the
 * caller's continuer declines.
 */
#include "Resolution.hpp"

#include <functional>
#include <utility>

#include "solveur/Lectures.hpp"

namespace amarovelis::solveur {

void AppliquerEtape(TMarqueur& marqueur, const TEtape& etape) {
    // A mark other than kOui is written as "N".
    if (etape.Proposition.Marque == kOui) {
        marqueur.Oui(etape.Proposition.Cellule);
    } else {
        marqueur.Non(etape.Proposition.Cellule);
    }
}

namespace {

template <typename FSuivante>
TResolution Enchainer(TMarqueur& marqueur, const FSuivante& suivante,
                      const std::function<bool(const TEtape&)>& continuer = {}) {
    TResolution resolution;
    for (;;) {
        TResultatEtape r = suivante();
        if (r.Issue != TIssueEtape::Etape || !r.Etape) {
            resolution.Fin = r.Issue;
            resolution.Message = std::move(r.Message);
            return resolution;
        }
        // The mark is set before the step is moved into the list, as the move leaves r.Etape
        // without its contents.
        AppliquerEtape(marqueur, *r.Etape);
        resolution.Etapes.push_back(std::move(*r.Etape));
        // Each step marks a blank cell; a refused mark would propose it again.
        if (marqueur.JournalPlein()) {
            resolution.JournalPlein = true;
            resolution.Fin = TIssueEtape::Bloque;
            resolution.Message = "Le journal est plein.";
            return resolution;
        }
        // An empty continuer tests false and is not called, so the loop goes on. When it declines,
        // the step it was shown is already marked and listed, and JournalPlein is not set.
        if (continuer && !continuer(resolution.Etapes.back())) {
            resolution.Fin = TIssueEtape::Bloque;
            return resolution;
        }
    }
}

}  // namespace

TResolution Resoudre(TMarqueur& marqueur, const TDocGrille& doc,
                     const std::vector<indices::TIndiceGrille>& indices) {
    // marqueur must write into this same doc: the next step is sought in doc, and would be found
    // again if its mark went elsewhere.
    return Enchainer(marqueur, [&] { return EtapeSuivante(doc, indices); });
}

TResolution Resoudre(TDocGrille& doc, const std::vector<indices::TIndiceGrille>& indices,
                     const TRegles& regles) {
    TMarqueur marqueur(doc, regles);
    return Resoudre(marqueur, doc, indices);
}

TResolution Resoudre(TDocGrille& doc, const std::vector<indices::TIndiceGrille>& indices,
                     const TRegles& regles, const TSolution& solution,
                     const std::function<bool(const TEtape&)>& continuer,
                     TPlacementsPartages* partages, TPreuves preuves) {
    TMarqueur marqueur(doc, regles);
    // Built once, outside the lambda, so that the same readings serve all the steps of this
    // resolution.
    TLecturesIndices lectures(doc, indices, partages);
    return Enchainer(
        marqueur, [&] { return EtapeSuivante(doc, indices, solution, &lectures, preuves); },
        continuer);
}

}  // namespace amarovelis::solveur
