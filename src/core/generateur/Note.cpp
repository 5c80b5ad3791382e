/*
 * Grades a solving from its steps in one pass: the running note keeps the hardest kind met and its
 * count, and both then choose the Force.
 */
#include "generateur/Note.hpp"

namespace amarovelis::generateur {

namespace {

// A clue read alone or against the board grades alike.
solveur::TGenreEtape Niveau(solveur::TGenreEtape genre) {
    // Counted apart, 30 Indice and 20 IndicePlateau steps would each miss 45; merged they make 50,
    // Force 2.
    return genre == solveur::TGenreEtape::Indice ? solveur::TGenreEtape::IndicePlateau : genre;
}

}  // namespace

void AjouterEtape(TNote& note, solveur::TGenreEtape genreEtape) {
    const solveur::TGenreEtape genre = Niveau(genreEtape);
    ++note.Etapes;
    // Relies on the enumerators running from easiest to hardest. The count restarts at a harder
    // kind, and the test below then counts that step: two Deduction, then one DeuxIndices, leave
    // Nombre at 1.
    if (genre > note.Genre) {
        note.Genre = genre;
        note.Nombre = 0;
    }
    if (genre == note.Genre) {
        ++note.Nombre;
    }
}

TNote NoterEtapes(const std::vector<solveur::TEtape>& etapes) {
    TNote note;
    for (const solveur::TEtape& etape : etapes) {
        AjouterEtape(note, etape.Niveau);
    }
    return note;
}

int ForceDeNote(const TNote& note) {
    switch (note.Genre) {
        case solveur::TGenreEtape::Regle:
        case solveur::TGenreEtape::Indice:
        case solveur::TGenreEtape::IndicePlateau:
            return note.Nombre >= kUnIndiceForce2 ? 2 : 1;
        case solveur::TGenreEtape::Deduction:
            return 3;
        case solveur::TGenreEtape::DeuxIndices:
            return note.Nombre >= kDeuxIndicesForce5   ? 5
                   : note.Nombre >= kDeuxIndicesForce4 ? 4
                                                       : 3;
        case solveur::TGenreEtape::Hypothese:
            return note.Nombre >= kHypothesesForce7 ? 7 : 6;
        case solveur::TGenreEtape::Profonde:
        case solveur::TGenreEtape::Elimination:
            break;
    }
    return 7;
}

}  // namespace amarovelis::generateur
