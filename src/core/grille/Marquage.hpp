// The one way marks change: the mark operation, the three pop-up commands with
// the automatic rules that follow them, undo and erase.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "DocGrille.hpp"
#include "Journal.hpp"

namespace amarovelis {

// The three automatic rules, as ticked by the user.
struct TRegles {
    bool DeduireOui = false;          // "Mettre le 'O' si 4 'N' découverts" (key A)
    bool BarrerLigneColonne = false;  // "Mettre les 'N' si un  'O' découvert" (key B)
    bool ReporterNonZones = false;    // "Mettre les 'N' des zones en rapport " (key C)
};

// The first rule's check box, UTF-8: "Mettre le 'O' si 4 'N' découverts" on
// five elements, the count following the shape elsewhere.
std::string LibelleDeduireOui(TForme forme);

enum class TResultatMarque {
    Inchange,     // the cell already held that mark: no move
    Place,        // the mark changed and one move was journalled
    JournalPlein  // a change was needed but the journal has no room left
};

// Runs commands on one document with the rules given. A command may try many
// marks; JournalPlein() tells whether any of them was refused for lack of room.
class TMarqueur {
  public:
    TMarqueur(TDocGrille& doc, TRegles regles) : doc_(doc), regles_(regles) {}

    // The pop-up commands on a cell. "Non" and "Oui" run the rule loop after
    // their mark; "Blanc" marks only.
    void Non(const TCellule& cellule);
    void Oui(const TCellule& cellule);
    void Blanc(const TCellule& cellule);

    TResultatMarque PlacerMarque(TMarque marque, const TCellule& cellule);

    // The rules, public so that each can be exercised on its own.
    void BoucleRegles();
    void DeduireOui();
    void BarrerLigneColonne(const TCellule& cellule);
    void ReporterNonZones();

    bool JournalPlein() const { return journalPlein_; }
    // The rule that wrote the move at this journal index: 'A', 'B' or 'C';
    // 0 for a mark the command placed itself, or a move not made here.
    char RegleDuCoup(int coup) const;
    // Whether a mark changed since the rule loop last began a pass: the loop
    // runs again until a pass changes nothing.
    bool Relancer() const { return relancer_; }

  private:
    // Names the rule running while it lives; a rule called from another
    // (B from A) names itself, then hands back.
    class TAuteur {
      public:
        TAuteur(TMarqueur& marqueur, char regle)
            : marqueur_(marqueur), avant_(std::exchange(marqueur.regle_, regle)) {}
        ~TAuteur() { marqueur_.regle_ = avant_; }
        TAuteur(const TAuteur&) = delete;
        TAuteur& operator=(const TAuteur&) = delete;

      private:
        TMarqueur& marqueur_;
        char avant_;
    };

    TDocGrille& doc_;
    TRegles regles_;
    char regle_ = 0;
    std::map<int, char> auteurs_;
    bool journalPlein_ = false;
    bool relancer_ = false;
};

// Takes back the newest move; nothing when the journal holds none.
std::optional<TCoup> AnnulerCoup(TDocGrille& doc);
// Takes back every move, newest first; returns how many.
int EffacerCoups(TDocGrille& doc);

}  // namespace amarovelis
