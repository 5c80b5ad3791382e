/*
 * Turns the steps of a solving into French paragraphs. The steps are cut into runs: a key step
 * with the readings of the same clues that follow it, then the rule steps up to the next key step.
 * Each run gives one paragraph, which keeps the indexes of its key steps, and a closing paragraph
 * gives the solution or the resolution's message. The text layout relies on that closing paragraph
 * being the last.
 */
#include "SolutionCommentee.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Marquage.hpp"
#include "Solution.hpp"
#include "Trouvaille.hpp"
#include "solveur/Phrases.hpp"
#include "solveur/PhrasesCommentees.hpp"

namespace amarovelis::solveur {

namespace {

bool EstHypothese(const TEtape& e) {
    return e.Genre == TGenreEtape::Hypothese || e.Genre == TGenreEtape::Profonde;
}

// Readings of the same clues, one after the other, are told in one sentence.
bool MemeLecture(const TEtape& premiere, const TEtape& suivante) {
    const bool lecture = premiere.Genre == TGenreEtape::Indice ||
                         premiere.Genre == TGenreEtape::IndicePlateau ||
                         premiere.Genre == TGenreEtape::DeuxIndices;
    // The clue lists are compared in order, so clues 2, 5 and clues 5, 2 start separate
    // paragraphs.
    return lecture && suivante.Genre == premiere.Genre && suivante.Indices == premiere.Indices;
}

// The caller adds a clause and its own full stop after the sentence, so "A. ." must come back as
// "A"; a text of only dots and spaces comes back empty.
std::string SansPoint(std::string texte) {
    while (!texte.empty() && (texte.back() == '.' || texte.back() == ' ')) {
        texte.pop_back();
    }
    return texte;
}

// Needs a group with at least one step, and returns the sentence without its full stop.
std::string PhraseCle(const TDocGrille& noms, const std::vector<TEtape>& etapes,
                      const std::vector<std::size_t>& groupe) {
    const TEtape& premiere = etapes[groupe.front()];
    // A hypothesis is always alone in its group, since MemeLecture refuses its genre.
    if (EstHypothese(premiere)) {
        return ParagrapheHypothese(noms, premiere);
    }
    if (groupe.size() == 1) {
        return SansPoint(premiere.Proposition.Explication);
    }
    std::vector<const TEtape*> lues;
    bool plateau = premiere.Genre == TGenreEtape::IndicePlateau;
    for (const std::size_t k : groupe) {
        lues.push_back(&etapes[k]);
        // One two-clue step with premises sets the flag for the whole group, as a single opening
        // covers all its marks.
        plateau =
            plateau || (premiere.Genre == TGenreEtape::DeuxIndices && !etapes[k].Premisses.empty());
    }
    return DebutLecture(premiere, plateau) + PhraseMarques(noms, lues);
}

// "Solution : Lyon avec Château, Avion et 2022 ; Nantes avec …".
std::string PhraseSolution(const TDocGrille& noms, const TDocGrille& fin) {
    // Keyed by row, so the solution is told in the row order of category 1 whatever order the
    // entries come in.
    std::map<int, std::vector<std::string>> partenaires;
    for (const TEntreeSolution& entree : EntreesSolution(fin)) {
        partenaires[entree.Ligne].push_back(NomAffiche(entree.Nom));
    }
    std::string texte;
    for (const auto& [ligne, noms2] : partenaires) {
        texte +=
            (texte.empty() ? "" : " ; ") + NomElement(noms, 1, ligne) + " avec " + Enumerer(noms2);
    }
    return "Solution : " + texte + ".";
}

}  // namespace

TSolutionCommentee Commenter(const TDocGrille& noms, const TResolution& resolution,
                             const TDocGrille& fin) {
    TSolutionCommentee solution;
    solution.Fin = resolution.Fin;
    const std::vector<TEtape>& etapes = resolution.Etapes;
    std::size_t k = 0;
    // With steps rule, rule, clue, same clue, rule, the first pass takes 0 and 1, the second tells
    // 2 and 3 and sums up 4.
    while (k < etapes.size()) {
        std::vector<std::size_t> groupe;
        std::size_t j = k;
        // Only the first run can start with a rule step, because each run takes every rule step
        // behind it. The group then stays empty and the loop below moves j forward.
        if (etapes[k].Genre != TGenreEtape::Regle) {
            groupe.push_back(j++);
            while (j < etapes.size() && MemeLecture(etapes[k], etapes[j])) {
                groupe.push_back(j++);
            }
        }
        int non = 0;
        int oui = 0;
        for (; j < etapes.size() && etapes[j].Genre == TGenreEtape::Regle; ++j) {
            (etapes[j].Proposition.Marque == kOui ? oui : non) += 1;
        }
        TParagrapheCommente paragraphe;
        if (groupe.empty()) {
            // The rules' marks on a board left as it was before any key step.
            paragraphe.Texte =
                "Les r\u00e8gles tirent d'abord du plateau " + MarquesEnLettres(non, oui) + ".";
        } else {
            paragraphe.Texte = PhraseCle(noms, etapes, groupe) + ClauseRegles(non, oui) + ".";
            paragraphe.Hypothese = EstHypothese(etapes[k]);
        }
        // Moved only now: the sentence above still reads the group.
        paragraphe.Etapes = std::move(groupe);
        solution.Paragraphes.push_back(std::move(paragraphe));
        k = j;
    }
    TParagrapheCommente fin2;
    fin2.Texte =
        resolution.Fin == TIssueEtape::Resolu ? PhraseSolution(noms, fin) : resolution.Message;
    solution.Paragraphes.push_back(std::move(fin2));
    return solution;
}

TSolutionCommentee SolutionCommentee(const TDocGrille& doc,
                                     const indices::TIndicesRetenus& retenus) {
    // Kept in scope across both the solving and the commenting, whose sentences name the clues.
    const TNumerotationIndices numeros(retenus.Numeros);
    // Without automatic rules, every mark the rules draw is a step of its own.
    TDocGrille copie = doc;
    // The solving marks the copy, which becomes the final board, while doc still serves for the
    // names.
    const TResolution resolution = Resoudre(copie, retenus.Indices, TRegles{});
    return Commenter(doc, resolution, copie);
}

std::string TexteCommente(const TSolutionCommentee& solution) {
    std::string texte;
    const auto& p = solution.Paragraphes;
    for (std::size_t k = 0; k < p.size(); ++k) {
        // One test per gap, so two hypotheses in a row are parted by one blank line, not two.
        if (k > 0 && (p[k].Hypothese || p[k - 1].Hypothese || k + 1 == p.size())) {
            texte += "\n";
        }
        texte += p[k].Texte + "\n";
    }
    return texte;
}

int NombreLignes(const TSolutionCommentee& solution) {
    return static_cast<int>(
        std::count_if(solution.Paragraphes.begin(), solution.Paragraphes.end(),
                      [](const TParagrapheCommente& p) { return !p.Texte.empty(); }));
}

}  // namespace amarovelis::solveur
