// libFuzzer target: the input is a ".grille" text. What is read is written
// and read again the same, unknown fields included, and writes the same text
// a second time; what fits the document goes into it and comes back out
// with its notebook; what is refused is refused with words, never a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DocGrille.hpp"
#include "GrilleDocument.hpp"
#include "GrilleJson.hpp"
#include "Journal.hpp"
#include "indices/Carnet.hpp"

namespace {

[[noreturn]] void Echouer(const std::string& quoi) {
    std::fprintf(stderr, "%s\n", quoi.c_str());
    std::abort();
}

bool MemeGrille(const amarovelis::TGrilleJson& a, const amarovelis::TGrilleJson& b) {
    return a.NombreRubriques == b.NombreRubriques && a.NombreElements == b.NombreElements &&
           a.Titre == b.Titre && a.Enonce == b.Enonce && a.Force == b.Force &&
           a.Rubriques == b.Rubriques && a.Indices == b.Indices && a.Journal == b.Journal &&
           a.Carnet == b.Carnet;
}

amarovelis::TGrilleJson Relire(const std::string& texte, const char* quoi) {
    try {
        return amarovelis::LireGrilleJson(texte);
    } catch (const amarovelis::ErreurGrille& erreur) {
        Echouer(std::string(quoi) + " ne se relit pas : " + erreur.what());
    }
}

// Into the document, replayed, and back with its notebook.
void PasserParLeDocument(const amarovelis::TGrilleJson& grille) {
    using namespace amarovelis;
    if (RefusDocument(grille)) {
        return;
    }
    TDocGrille doc;
    VersDocument(grille, doc);
    RejouerJournal(doc);
    const indices::TCarnet carnet = indices::TCarnet::Lire(TexteCarnet(grille.Carnet, doc), doc);
    if (carnet.Etranger()) {
        return;
    }
    try {
        Relire(EcrireGrilleJson(DepuisDocument(doc, carnet, grille.Origine)), "le document");
    } catch (const ErreurGrille& erreur) {
        Echouer(std::string("le document ne s'écrit pas : ") + erreur.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace amarovelis;
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    TGrilleJson grille;
    try {
        grille = LireGrilleJson(texte);
    } catch (const ErreurGrille& erreur) {
        if (std::string_view(erreur.what()).empty()) {
            Echouer("refus sans message");
        }
        return 0;
    }
    std::string ecrit;
    try {
        ecrit = EcrireGrilleJson(grille);
    } catch (const ErreurGrille& erreur) {
        Echouer(std::string("une grille lue ne s'écrit pas : ") + erreur.what());
    }
    TGrilleJson relue = Relire(ecrit, "le texte écrit");
    if (!MemeGrille(grille, relue)) {
        Echouer("la grille relue diffère");
    }
    if (EcrireGrilleJson(relue) != ecrit) {
        Echouer("le texte écrit une seconde fois diffère");
    }
    PasserParLeDocument(grille);
    return 0;
}
