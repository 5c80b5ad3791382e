// The clue notebook of a grid: the clues a person entered, kept beside the
// grid file in "NOM.GRD.indices", and why each move of the journal was made.
// The 6243-byte record is left alone.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Indice.hpp"

namespace amarovelis {
struct TDocGrille;
}  // namespace amarovelis

namespace amarovelis::indices {

// The first line of the file: the format and its version.
constexpr std::string_view kEnteteCarnet = "Amarovelis carnet d'indices 1";
// The first field of the other kinds of lines.
constexpr std::string_view kLigneGrille = "grille";
constexpr std::string_view kLigneEcartee = "écarté";
constexpr std::string_view kLigneCoup = "coup";
constexpr std::string_view kLigneHypotheses = "hypotheses";

// A notebook of a few hundred clues and a full journal's reasons takes under
// 100 KiB; far larger is not one, and is left alone rather than read.
constexpr std::size_t kTailleCarnetMaximum = 1024 * 1024;
constexpr std::size_t kLignesCarnetMaximum = 10'000;

// The notebook's file for a grid file.
std::string NomCarnet(const std::string& nomGrille);

// The checksum of a grid's design (title, categories, elements), eight
// lowercase hexadecimal digits: a notebook belongs to the grid that has it.
std::string SommeConception(const TDocGrille& doc);

// One clue line of the notebook.
struct TEntreeCarnet {
    // Nothing when the line could not be read: Ligne then holds it byte for
    // byte and is written back so.
    std::optional<TIndiceGrille> Indice;
    std::string Ligne;
    // The line's number in the file as read; 0 for a clue added since.
    int NumeroLigne = 0;
    // Left out of re-application when unticked.
    bool Coche = true;
};

// Why a move was made, with the journal entry it was recorded against.
struct TRaison {
    std::string Entree;  // the move's five characters
    std::string Texte;   // UTF-8: « posé par l'indice 3 : … », « règle : … »
    friend bool operator==(const TRaison&, const TRaison&) = default;
};

class TCarnet {
  public:
    // An empty notebook of no file.
    TCarnet() = default;
    // Reads a notebook's text against the grid it lies beside
    // (CarnetLecture.cpp). An empty text, or the first line alone, is an
    // empty notebook of this grid; a byte order mark is skipped. A text of
    // another grid, without the format's first line, or past the bounds
    // above, is kept aside: not applied, never written (Etranger()).
    static TCarnet Lire(std::string_view texte, const TDocGrille& doc);
    // A notebook file that could not be read: kept aside as a foreign one,
    // with the avis given.
    static TCarnet NonLu(std::string avis);
    // The file's text for this grid: header, grid line, the save points, the
    // reasons of moves 1 to the journal's last, then the clues.
    std::string Ecrire(const TDocGrille& doc) const;

    // The text read belongs to another grid or is not a notebook: the session
    // leaves its file alone until the person replaces it (Remplacer).
    bool Etranger() const { return etranger_; }
    // What reading found worth telling the person once, in French; empty
    // when nothing.
    const std::string& Avis() const { return avis_; }
    // An empty notebook of this grid in place of a foreign one.
    void Remplacer();

    // Clues and unreadable lines, in file order; a clue's number is its rank
    // here, from 1.
    const std::vector<TEntreeCarnet>& Entrees() const { return entrees_; }
    bool Vide() const { return entrees_.empty() && raisons_.empty() && hypotheses_.empty(); }
    // The clue's number, 0 when it is not there.
    int Numero(const TIndiceGrille& indice) const;
    // Adds the clue unless it is there; returns its number either way, 0
    // while the notebook is foreign.
    int Ajouter(const TIndiceGrille& indice);
    // Removes clue or unreadable line numero; false when there is none.
    bool Retirer(int numero);
    bool Cocher(int numero, bool coche);

    // Reasons, by move number (from 1).
    const std::map<int, TRaison>& Raisons() const { return raisons_; }
    const TRaison* Raison(int coup) const;
    void PoserRaison(int coup, const TRaison& raison);
    void OublierRaisonsDepuis(int coup);
    // Drops every reason from the first move whose journal entry differs
    // from the recorded one (or is no longer in the journal); true when any.
    bool AccorderRaisons(const TDocGrille& doc);

    // The hypotheses' save points: after how many moves each was set.
    const std::vector<int>& Hypotheses() const { return hypotheses_; }
    void DefinirHypotheses(const std::vector<int>& points);

  private:
    std::vector<TEntreeCarnet> entrees_;
    std::vector<int> hypotheses_;
    std::map<int, TRaison> raisons_;
    bool etranger_ = false;
    std::string avis_;
};

}  // namespace amarovelis::indices
