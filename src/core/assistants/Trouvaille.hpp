// What an assistant's search lists: a pair item that says why it holds.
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
    // The pair item "A ‡ B" in Windows-1252: the two elements do not go together.
    std::string Item;
    // The cell the reasoning concludes about.
    TCellule Cellule;
    // The cells whose marks prove it (a mark proposed earlier in the same
    // search counts as one of them).
    std::vector<TCellule> Premisses;
    // The reasoning in one French sentence, in UTF-8: it holds "⇒", which
    // Windows-1252 cannot store, and is only ever shown, never saved.
    std::string Explication;
};

std::vector<std::string> ItemsDe(const std::vector<TTrouvaille>& liste);

// The pairs that placing the list hands to the "Non" command, in order: the
// two names of each item, trimmed, as the list is placed.
std::vector<TPaireMarquee> PairesDe(const std::vector<TTrouvaille>& liste);

// The preview of a list over the board: the cells that placing it would mark
// and, when an item is selected (index from 0), its cell and its premises.
TApercu ApercuListe(const TDocGrille& doc, const std::vector<TTrouvaille>& liste, int selection);

// An element name as the explanations show it: trimmed, in UTF-8.
std::string NomAffiche(std::string_view nom);

// "a", "a et b", "a, b et c".
std::string Enumerer(const std::vector<std::string>& noms);
// The same with each name quoted: "'a' et 'b'".
std::string ListerNoms(const std::vector<std::string>& noms);

}  // namespace amarovelis
