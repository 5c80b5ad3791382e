// Writing a ".grille" text: the known fields from the grid, every other field
// of the file as read kept where it stood.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "Cp1252.hpp"
#include "GrilleJson.hpp"

namespace amarovelis {

namespace {

using TJson = nlohmann::ordered_json;

TJson Unicode(const std::string& octets) {
    return Cp1252VersUtf8(octets);
}

TJson Rubriques(const TGrilleJson& grille) {
    TJson rubriques = TJson::array();
    for (const TRubriqueJson& rubrique : grille.Rubriques) {
        TJson elements = TJson::array();
        for (const std::string& element : rubrique.Elements) {
            elements.push_back(Unicode(element));
        }
        rubriques.push_back(TJson{{"nom", Unicode(rubrique.Nom)},
                                  {"ordonnee", rubrique.Ordonnee},
                                  {"elements", std::move(elements)}});
    }
    return rubriques;
}

TJson Journal(const TGrilleJson& grille) {
    TJson journal = TJson::array();
    for (const TCoup& coup : grille.Journal) {
        journal.push_back(TJson{{"zone", coup.Cellule.Zone},
                                {"ligne", coup.Cellule.Ligne},
                                {"colonne", coup.Cellule.Colonne},
                                {"marque", std::string(1, coup.Apres)},
                                {"avant", std::string(1, coup.Avant)}});
    }
    return journal;
}

TJson Carnet(const TCarnetJson& carnet) {
    TJson raisons = TJson::array();
    for (const TRaisonJson& raison : carnet.Raisons) {
        raisons.push_back(
            TJson{{"coup", raison.Coup}, {"entree", raison.Entree}, {"texte", raison.Texte}});
    }
    return TJson{{"lignes", carnet.Lignes},
                 {"raisons", std::move(raisons)},
                 {"hypotheses", carnet.Hypotheses}};
}

// Every known field is always written, so a field of the old object that the
// new one lacks is one this build does not know.
TJson Construire(const TGrilleJson& grille) {
    if (grille.Force < 1 || grille.Force > 7) {
        throw ErreurGrille("« force » : la Force " + std::to_string(grille.Force) +
                           " n'est pas de 1 à 7.");
    }
    TJson indices = TJson::array();
    for (const std::string& indice : grille.Indices) {
        indices.push_back(Unicode(indice));
    }
    return TJson{{"format", kFormatGrille},
                 {"version", kVersionGrille},
                 {"forme", {grille.NombreRubriques, grille.NombreElements}},
                 {"titre", Unicode(grille.Titre)},
                 {"enonce", Unicode(grille.Enonce)},
                 {"force", grille.Force},
                 {"rubriques", Rubriques(grille)},
                 {"indices", std::move(indices)},
                 {"journal", Journal(grille)},
                 {"carnet", Carnet(grille.Carnet)}};
}

TJson Fusionner(const TJson& ancien, const TJson& nouveau);

// A category keeps its unknown fields by its place; a move or a reason only
// while it is the same one.
bool MemeEntree(const TJson& ancien, const TJson& nouveau, std::string_view cle) {
    if (cle == "rubriques") {
        return true;
    }
    for (const auto& [nom, valeur] : nouveau.items()) {
        const auto trouve = ancien.find(nom);
        if (trouve == ancien.end() || *trouve != valeur) {
            return false;
        }
    }
    return true;
}

TJson FusionnerTableau(const TJson& ancien, TJson nouveau, std::string_view cle) {
    for (std::size_t k = 0; k < nouveau.size() && k < ancien.size(); ++k) {
        if (ancien[k].is_object() && nouveau[k].is_object() &&
            MemeEntree(ancien[k], nouveau[k], cle)) {
            nouveau[k] = Fusionner(ancien[k], nouveau[k]);
        }
    }
    return nouveau;
}

// The old object's order, its known fields replaced by the new values; new
// fields after them. The depth is the known fields' own (the reader bounds
// the rest).
TJson Fusionner(const TJson& ancien, const TJson& nouveau) {
    TJson resultat = TJson::object();
    for (const auto& [nom, valeur] : ancien.items()) {
        const auto trouve = nouveau.find(nom);
        if (trouve == nouveau.end()) {
            resultat[nom] = valeur;
        } else if (valeur.is_object() && trouve->is_object()) {
            resultat[nom] = Fusionner(valeur, *trouve);
        } else if (valeur.is_array() && trouve->is_array()) {
            resultat[nom] = FusionnerTableau(valeur, *trouve, nom);
        } else {
            resultat[nom] = *trouve;
        }
    }
    for (const auto& [nom, valeur] : nouveau.items()) {
        if (!resultat.contains(nom)) {
            resultat[nom] = valeur;
        }
    }
    return resultat;
}

std::string Compact(const TJson& valeur) {
    return valeur.dump(-1, ' ', false, TJson::error_handler_t::strict);
}

// One field a line and one entry of a list a line, two levels deep: a
// journal stays readable and a change shows as a few changed lines.
std::string Disposer(const TJson& valeur, int niveau) {
    const std::string marge(static_cast<std::size_t>(2 * (niveau + 1)), ' ');
    const std::string fin(static_cast<std::size_t>(2 * niveau), ' ');
    if (niveau < 2 && valeur.is_object() && !valeur.empty()) {
        std::string texte = "{\n";
        bool premier = true;
        for (const auto& [nom, champ] : valeur.items()) {
            texte += (premier ? "" : ",\n") + marge + Compact(TJson(nom)) + ": " +
                     Disposer(champ, niveau + 1);
            premier = false;
        }
        return texte + "\n" + fin + "}";
    }
    const bool liste = valeur.is_array() && !valeur.empty() &&
                       (valeur[0].is_structured() || valeur[0].is_string());
    if (niveau < 3 && liste) {
        std::string texte = "[\n";
        for (std::size_t k = 0; k < valeur.size(); ++k) {
            texte += (k == 0 ? "" : ",\n") + marge + Compact(valeur[k]);
        }
        return texte + "\n" + fin + "]";
    }
    return Compact(valeur);
}

}  // namespace

std::string EcrireGrilleJson(const TGrilleJson& grille) {
    TJson racine = Construire(grille);
    if (!grille.Origine.empty()) {
        racine = Fusionner(TJson::parse(grille.Origine), racine);
    }
    try {
        return Disposer(racine, 0) + "\n";
    } catch (const TJson::type_error&) {
        // Only a notebook line kept as read from a file beside a ".GRD" can
        // be other than UTF-8.
        throw ErreurGrille(
            "« carnet » : une ligne du carnet d'indices n'est pas en UTF-8 et ne peut pas "
            "s'écrire dans un fichier .grille.");
    }
}

}  // namespace amarovelis
