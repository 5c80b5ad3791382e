// What an assistant's search lists: two elements that do not go together, the
// cell that pairs them, and why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Apercu.hpp"
#include "Paires.hpp"
#include "Zones.hpp"

namespace amarovelis {

struct TDocGrille;

struct TTrouvaille {
    // The two elements that do not go together, in the order the item names them.
    TElementIndice Premier;
    TElementIndice Second;
    // The cell the reasoning concludes about.
    TCellule Cellule;
    // The cells whose marks prove it (a mark proposed earlier in the same
    // search counts as one of them).
    std::vector<TCellule> Premisses;
    // The reasoning in one French sentence, in UTF-8: it holds "⇒", which
    // Windows-1252 cannot store, and is only ever shown, never saved.
    std::string Explication;
};

// The pair items "A ‡ B" that the list shows, in Windows-1252.
std::vector<std::string> ItemsDe(const TDocGrille& doc, const std::vector<TTrouvaille>& liste);

// The preview of a list over the board: the cells that placing it would mark
// (every cell of the items' names, as the dialogs place them) and, when an
// item is selected (index from 0), its cell and its premises.
TApercu ApercuListe(const TDocGrille& doc, const std::vector<TTrouvaille>& liste, int selection);

// An element name as the explanations show it: trimmed, in UTF-8.
std::string NomAffiche(std::string_view nom);

// "a", "a et b", "a, b et c".
std::string Enumerer(const std::vector<std::string>& noms);
// The same with each name quoted: "'a' et 'b'".
std::string ListerNoms(const std::vector<std::string>& noms);

}  // namespace amarovelis
