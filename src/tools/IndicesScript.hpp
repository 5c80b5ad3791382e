// The assistants' lines of a play script, as the dialogs would be filled in:
// each element written as its category and element numbers.
#pragma once

#include "AssistantOuiNon.hpp"
#include "Chronologie.hpp"

namespace amarovelis::outil {

struct TElementScript {
    int Rubrique = 1;  // 1 to 4
    int Element = 1;   // 1 to 5
};

// vraifaux  c.e  REL  c.e
struct TLigneVraiFaux {
    TElementScript Premier;
    TRelation Relation = TRelation::Vrai;
    TElementScript Second;
};

// chrono  K  c.e  MOINS  c.e  PLUS  c.e: the chronology, then P, M and G
// with the distances between them, left to right as the dialog shows them.
struct TLigneChrono {
    int Chrono = 1;
    TElementScript P;
    TDistance Moins = TDistance::Inconnue;
    TElementScript M;
    TDistance Plus = TDistance::Inconnue;
    TElementScript G;
};

}  // namespace amarovelis::outil
