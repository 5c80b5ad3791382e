// The words of the step finder's sentences: elements in the grid's names,
// cells as what they say about two elements, clues by their number.
#pragma once

#include <string>
#include <vector>

#include "DocGrille.hpp"
#include "Zones.hpp"
#include "indices/Indice.hpp"
#include "solveur/Etapes.hpp"

namespace amarovelis::solveur {

// Element e of category r as the explanations show it.
std::string NomElement(const TDocGrille& doc, int r, int e);

// "Bruno va avec Zèbre" for 'O', "Bruno ne va pas avec Zèbre" for 'N'.
std::string PhraseCase(const TDocGrille& doc, const TCellule& cellule, TMarque marque);

// "Si Bruno allait avec Zèbre", "Si Bruno n'allait pas avec Zèbre".
std::string PhraseSupposee(const TDocGrille& doc, const TCellule& cellule, TMarque marque);

// "Bruno irait avec Zèbre", "Bruno n'irait pas avec Zèbre": a mark drawn
// under a hypothesis.
std::string PhraseConditionnelle(const TDocGrille& doc, const TCellule& cellule, TMarque marque);

// A category by the common noun it is often named by, as rule A's sentence
// names it: « le même âge », « la même année », « le même élément
// d'Habitat » for a name no noun is known for.
std::string LeMeme(const TDocGrille& doc, int r);

// "Bruno ‡ Zèbre = O", as a move is named.
std::string NomCoup(const TDocGrille& doc, const TCellule& cellule, TMarque marque);

// A hypothesis in words, without the final full stop: « Si Bruno allait avec
// Zèbre : par l'indice 3, Chloé irait avec Chat ; …, ce qui contredit
// l'indice 5. Donc Bruno ne va pas avec Zèbre ». A link that is itself a
// hypothesis reads in brackets: « (si de plus … ; donc …) ».
std::string PhraseHypothese(const TDocGrille& doc, const TEtape& etape);

// One link of a chain as the chain reads it: « par l'indice 3, Bruno n'irait
// pas avec Zèbre », « ce qui contredit la règle A ».
std::string PhraseMaillon(const TDocGrille& doc, const TEtape& maillon);

// The sentence of a step that is not a hypothesis: « Règle C : … », « L'indice
// 8 : … donc Tigre n'a pas 8 ans. », « L'indice 3, avec les marques du
// plateau : … », « Les indices 2 et 5 ensemble : … ».
std::string PhraseEtape(const TDocGrille& doc, const TEtape& etape,
                        const std::vector<indices::TIndiceGrille>& liste);

// While it lives, clues are named by the numbers given (numeros[k] for the
// clue at index k) rather than by their rank in the list: the notebook's own
// numbers when the list holds only its ticked clues. One per thread at a
// time; nested scopes restore the outer one.
class TNumerotationIndices {
  public:
    explicit TNumerotationIndices(const std::vector<int>& numeros);
    ~TNumerotationIndices();
    TNumerotationIndices(const TNumerotationIndices&) = delete;
    TNumerotationIndices& operator=(const TNumerotationIndices&) = delete;

  private:
    const std::vector<int>* precedente_;
};

// "l'indice 3" for index 2 (counted from 0 in the list, from 1 for people),
// or the number a TNumerotationIndices gives it.
std::string NomIndice(int index);
// "l'indice 2", "les indices 2 et 5", "les indices 1, 2 et 4".
std::string NomIndices(const std::vector<int>& index);

}  // namespace amarovelis::solveur
