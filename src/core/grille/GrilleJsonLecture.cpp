// Reading a ".grille" text: parsed whole, then every field checked against
// the format's bounds before anything is handed on.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.hpp"
#include "GrilleJson.hpp"
#include "Hypotheses.hpp"
#include "indices/Carnet.hpp"

namespace amarovelis {

namespace {

using TJson = nlohmann::ordered_json;

// The UTF-8 byte order mark that some editors put at the head of a text. LireGrilleJson drops it,
// so the size bound and the positions in messages count the JSON alone.
constexpr std::string_view kMarqueOrdre = "\xEF\xBB\xBF";

// The checks below rely on this never returning: Exiger dereferences its pointer and LireTexte its
// optional right after the test, with no other guard.
[[noreturn]] void Refuser(const std::string& champ, const std::string& raison) {
    throw ErreurGrille("« " + champ + " » : " + raison + ".");
}

// Messages count entries from 1 while the code counts from 0: index 0 of "rubriques" is shown as
// "rubriques[1]".
std::string Indexe(const std::string& champ, std::size_t index) {
    return champ + "[" + std::to_string(index + 1) + "]";
}

// A key as a message repeats it: its first characters, whole.
std::string Extrait(const std::string& texte) {
    // The limit is in bytes, so a key with accented letters is cut after fewer than 40 characters.
    constexpr std::size_t kLongueur = 40;
    if (texte.size() <= kLongueur) {
        return texte;
    }
    // The text is longer than 40 bytes here, so texte[fin] exists. It is the first byte left out:
    // while it is a UTF-8 continuation byte (10xxxxxx), the cut falls inside a character and moves
    // back. A two-byte letter at bytes 39 and 40 moves the cut to 39 and is dropped whole.
    std::size_t fin = kLongueur;
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) {
        --fin;
    }
    return texte.substr(0, fin) + "…";
}

// Line and column of a byte, as an editor counts them.
std::string Position(std::string_view texte, std::size_t octet) {
    std::size_t ligne = 1;
    std::size_t debutLigne = 0;
    for (std::size_t k = 0; k < octet && k < texte.size(); ++k) {
        if (texte[k] == '\n') {
            ++ligne;
            debutLigne = k + 1;
        }
    }
    return "ligne " + std::to_string(ligne) + ", colonne " + std::to_string(octet - debutLigne + 1);
}

// Parsed with a watch on every object: a key given twice would lose one of
// its values, and deep nesting is refused before it costs anything.
TJson Analyser(std::string_view texte) {
    // One set of keys for each object still open, the innermost last. Arrays push nothing, so
    // after an array closes, the last set is still that of the object around it. The same key in
    // two different objects is therefore accepted.
    std::vector<std::set<std::string>> cles;
    const TJson::parser_callback_t rappel = [&cles](int profondeur, TJson::parse_event_t evenement,
                                                    TJson& valeur) {
        using E = TJson::parse_event_t;
        // The root is at depth 0, so depths 0 to 31 pass and a 33rd level is refused at its
        // opening bracket, before its content is read.
        if ((evenement == E::object_start || evenement == E::array_start) &&
            profondeur >= kProfondeurMaximum) {
            throw ErreurGrille("Le fichier imbrique plus de " + std::to_string(kProfondeurMaximum) +
                               " niveaux d'objets et de tableaux : ce n'est pas une grille.");
        }
        if (evenement == E::object_start) {
            cles.emplace_back();
        } else if (evenement == E::object_end && !cles.empty()) {
            cles.pop_back();
        } else if (evenement == E::key && !cles.empty() &&
                   !cles.back().insert(valeur.get<std::string>()).second) {
            throw ErreurGrille("La clé « " + Extrait(valeur.get<std::string>()) +
                               " » est donnée deux fois dans un même objet.");
        }
        // True keeps the value in the tree; false would make the parser discard it silently.
        return true;
    };
    // An ErreurGrille thrown by the callback is not one of the parser's own exceptions, so it
    // passes both handlers with its message intact.
    try {
        return TJson::parse(texte.begin(), texte.end(), rappel);
    } catch (const TJson::parse_error& erreur) {
        if (erreur.byte >= texte.size()) {
            throw ErreurGrille("Le texte JSON s'arrête avant sa fin (fichier tronqué ?).");
        }
        // The parser counts bytes from 1 and Position from 0, hence the subtraction; a count of 0
        // is kept as it is, since an unsigned value would wrap around.
        throw ErreurGrille("Le texte n'est pas du JSON valide à la " +
                           Position(texte, erreur.byte == 0 ? 0 : erreur.byte - 1) + ".");
    } catch (const TJson::out_of_range&) {
        // The one other failure of the parser: a number past a double's range.
        throw ErreurGrille("Le texte JSON contient un nombre trop grand pour être lu.");
    }
}

// Used directly for the optional fields, where null means absent and the grid keeps its default.
// The pointer leads into objet and lives no longer than it.
const TJson* Champ(const TJson& objet, const char* cle) {
    const auto trouve = objet.find(cle);
    return trouve == objet.end() ? nullptr : &*trouve;
}

// For the mandatory fields: cle is looked up in this object, while champ is the full path shown in
// the message, such as "journal[3].zone".
const TJson& Exiger(const TJson& objet, const char* cle, const std::string& champ) {
    const TJson* valeur = Champ(objet, cle);
    if (valeur == nullptr) {
        Refuser(champ, "champ manquant");
    }
    return *valeur;
}

// Both bounds are inclusive and must fit an int, since the result is narrowed to one. A number
// written as 5.0 is a floating one for the parser and is refused.
int LireEntier(const TJson& valeur, const std::string& champ, long long minimum,
               long long maximum) {
    // A large unsigned value is compared as unsigned first: read as a long long,
    // 18446744073709551615 would become -1 and no longer look too big.
    const bool entier = valeur.is_number_integer() || valeur.is_number_unsigned();
    if (!entier ||
        (valeur.is_number_unsigned() &&
         valeur.get<unsigned long long>() > static_cast<unsigned long long>(maximum)) ||
        valeur.get<long long>() < minimum || valeur.get<long long>() > maximum) {
        Refuser(champ, "un entier de " + std::to_string(minimum) + " à " + std::to_string(maximum) +
                           " est attendu");
    }
    return static_cast<int>(valeur.get<long long>());
}

// A text of the grid, in Windows-1252 and at most maximum characters.
std::string LireTexte(const TJson& valeur, const std::string& champ, std::size_t maximum) {
    if (!valeur.is_string()) {
        Refuser(champ, "un texte est attendu");
    }
    // Nothing is replaced or dropped: one character without a Windows-1252 form refuses the whole
    // text.
    const auto octets = Utf8VersCp1252(valeur.get_ref<const std::string&>());
    if (!octets) {
        Refuser(champ, "un caractère ne s'écrit pas en Windows-1252");
    }
    // Measured after conversion, when one byte is one character: "é" takes two bytes in the file
    // but counts once here.
    if (octets->size() > maximum) {
        Refuser(champ, "plus de " + std::to_string(maximum) + " caractères");
    }
    return *octets;
}

// A text of the notebook, kept in UTF-8; none of them spans lines.
std::string LireLigne(const TJson& valeur, const std::string& champ, std::string_view interdits) {
    if (!valeur.is_string()) {
        Refuser(champ, "un texte est attendu");
    }
    const std::string& texte = valeur.get_ref<const std::string&>();
    // interdits is a set of characters, not a sequence: finding one of them is enough to refuse.
    if (texte.find_first_of(interdits) != std::string::npos) {
        Refuser(champ, "un texte sur une seule ligne est attendu");
    }
    return texte;
}

// Only the upper bound is checked here. A caller that needs an exact count tests the size again
// for arrays that are too short.
const TJson& LireTableau(const TJson& valeur, const std::string& champ, std::size_t maximum) {
    if (!valeur.is_array()) {
        Refuser(champ, "un tableau est attendu");
    }
    if (valeur.size() > maximum) {
        Refuser(champ, "plus de " + std::to_string(maximum) + " entrées");
    }
    return valeur;
}

const TJson& LireObjet(const TJson& valeur, const std::string& champ) {
    if (!valeur.is_object()) {
        Refuser(champ, "un objet est attendu");
    }
    return valeur;
}

// Runs before the other fields are read, so that foreign JSON or a newer version gets its own
// message rather than a complaint about some missing field.
void LireEntete(const TJson& racine) {
    const TJson* format = Champ(racine, "format");
    if (format == nullptr || !format->is_string() ||
        format->get_ref<const std::string&>() != kFormatGrille) {
        throw ErreurGrille("Ce n'est pas un fichier .grille d'Amarovelis (« format » n'est pas « " +
                           std::string(kFormatGrille) + " »).");
    }
    const TJson& version = Exiger(racine, "version", "version");
    if (!version.is_number_integer() && !version.is_number_unsigned()) {
        Refuser("version", "un entier est attendu");
    }
    // The parser keeps non-negative integers as unsigned and negative ones as signed. Each is
    // compared in its own type, so a huge version counts as newer instead of wrapping to a
    // negative number.
    const bool recente = version.is_number_unsigned()
                             ? version.get<unsigned long long>() > unsigned(kVersionGrille)
                             : version.get<long long>() > kVersionGrille;
    if (recente) {
        throw ErreurGrille("Ce fichier est de la version " + version.dump() +
                           " du format .grille ; ce programme lit les versions jusqu'à la " +
                           std::to_string(kVersionGrille) + ". Une version plus récente " +
                           "d'Amarovelis est nécessaire.");
    }
    // Versions above the newest are already gone, so this conversion cannot overflow; what remains
    // to refuse is 0 and the negatives.
    if (version.get<long long>() < 1) {
        Refuser("version", "une version à partir de 1 est attendue");
    }
}

// Must come before LireConception and LireJournal, which take their expected counts and their
// zone, row and column bounds from this shape.
void LireForme(const TJson& racine, TGrilleJson& grille) {
    const TJson& forme = Exiger(racine, "forme", "forme");
    if (!forme.is_array() || forme.size() != 2) {
        Refuser("forme", "deux entiers sont attendus : [rubriques, éléments par rubrique]");
    }
    grille.NombreRubriques =
        LireEntier(forme[0], "forme[1]", TForme::kRubriquesMin, TForme::kRubriquesMax);
    grille.NombreElements =
        LireEntier(forme[1], "forme[2]", TForme::kElementsMin, TForme::kElementsMax);
}

TRubriqueJson LireRubrique(const TJson& valeur, const std::string& champ, std::size_t n) {
    const TJson& objet = LireObjet(valeur, champ);
    TRubriqueJson rubrique;
    rubrique.Nom =
        LireTexte(Exiger(objet, "nom", champ + ".nom"), champ + ".nom", kNomRubriqueMaximum);
    const TJson& ordonnee = Exiger(objet, "ordonnee", champ + ".ordonnee");
    if (!ordonnee.is_boolean()) {
        Refuser(champ + ".ordonnee", "true ou false est attendu");
    }
    rubrique.Ordonnee = ordonnee.get<bool>();
    // The marker is part of the stored name, which every window shows.
    if (rubrique.Ordonnee != rubrique.Nom.ends_with('>')) {
        // The flag and the name must agree both ways: true with "Age" gets the first message,
        // false with "Age>" the second.
        Refuser(champ + ".ordonnee", rubrique.Ordonnee
                                         ? "le nom d'une rubrique ordonnée finit par « > »"
                                         : "un nom qui finit par « > » est ordonné");
    }
    const std::string champElements = champ + ".elements";
    // With n = 5, six elements are refused here as too many, and four by the size test that
    // follows.
    const TJson& elements = LireTableau(Exiger(objet, "elements", champElements), champElements, n);
    if (elements.size() != n) {
        Refuser(champElements, std::to_string(n) + " éléments sont attendus, selon « forme »");
    }
    for (std::size_t e = 0; e < n; ++e) {
        rubrique.Elements.push_back(
            LireTexte(elements[e], Indexe(champElements, e), kNomElementMaximum));
    }
    return rubrique;
}

void LireConception(const TJson& racine, TGrilleJson& grille) {
    grille.Titre = LireTexte(Exiger(racine, "titre", "titre"), "titre", kTitreMaximum);
    if (grille.Titre.empty()) {
        Refuser("titre", "une grille a un titre");
    }
    // Optional, but checked like the others once present: a number or a text that is too long is
    // refused, not ignored.
    if (const TJson* enonce = Champ(racine, "enonce")) {
        grille.Enonce = LireTexte(*enonce, "enonce", kEnonceMaximum);
    }
    // The same range as Construire demands, so a Force read here can be written back.
    grille.Force = LireEntier(Exiger(racine, "force", "force"), "force", 1, 7);
    const auto k = static_cast<std::size_t>(grille.NombreRubriques);
    const TJson& rubriques = LireTableau(Exiger(racine, "rubriques", "rubriques"), "rubriques", k);
    if (rubriques.size() != k) {
        Refuser("rubriques", std::to_string(k) + " rubriques sont attendues, selon « forme »");
    }
    for (std::size_t r = 0; r < k; ++r) {
        grille.Rubriques.push_back(LireRubrique(rubriques[r], Indexe("rubriques", r),
                                                static_cast<std::size_t>(grille.NombreElements)));
    }
    if (const TJson* indices = Champ(racine, "indices")) {
        LireTableau(*indices, "indices", kIndicesGrilleMaximum);
        for (std::size_t i = 0; i < indices->size(); ++i) {
            grille.Indices.push_back(
                LireTexte((*indices)[i], Indexe("indices", i), kTexteIndiceMaximum));
        }
    }
}

TMarque LireMarque(const TJson& objet, const char* cle, const std::string& champ) {
    const TJson& valeur = Exiger(objet, cle, champ);
    // The size is tested before the first byte is looked at, so an empty text is refused without
    // being indexed.
    if (!valeur.is_string() || valeur.get_ref<const std::string&>().size() != 1 ||
        !EstMarque(valeur.get_ref<const std::string&>()[0])) {
        Refuser(champ, "« O », « N » ou « B » est attendu");
    }
    return valeur.get_ref<const std::string&>()[0];
}

void LireJournal(const TJson& racine, TGrilleJson& grille) {
    const TJson* journal = Champ(racine, "journal");
    if (journal == nullptr) {
        return;
    }
    LireTableau(*journal, "journal", kCoupsGrilleMaximum);
    const int k = grille.NombreRubriques;
    // One zone for each pair of categories: 4 categories give 4 * 3 / 2 = 6 zones, and 6 give 15,
    // the last that a move's single character can hold as "F".
    const int zones = k * (k - 1) / 2;
    for (std::size_t c = 0; c < journal->size(); ++c) {
        const std::string champ = Indexe("journal", c);
        const TJson& objet = LireObjet((*journal)[c], champ);
        TCoup coup;
        coup.Cellule.Zone =
            LireEntier(Exiger(objet, "zone", champ + ".zone"), champ + ".zone", 1, zones);
        coup.Cellule.Ligne = LireEntier(Exiger(objet, "ligne", champ + ".ligne"), champ + ".ligne",
                                        1, grille.NombreElements);
        coup.Cellule.Colonne = LireEntier(Exiger(objet, "colonne", champ + ".colonne"),
                                          champ + ".colonne", 1, grille.NombreElements);
        coup.Apres = LireMarque(objet, "marque", champ + ".marque");
        coup.Avant = LireMarque(objet, "avant", champ + ".avant");
        // The moves are kept in file order and each is checked alone. Whether "avant" matches the
        // cell's mark at that point is not tested here; RejouerJournal sets it again from the
        // marks.
        grille.Journal.push_back(coup);
    }
}

// taille is the running total begun by LireCarnet, which compares it with the notebook's bound
// once both lists are read.
void LireRaisons(const TJson& carnet, TCarnetJson& lu, std::size_t& taille) {
    const TJson* raisons = Champ(carnet, "raisons");
    if (raisons == nullptr) {
        return;
    }
    LireTableau(*raisons, "carnet.raisons", kCoupsGrilleMaximum);
    for (std::size_t k = 0; k < raisons->size(); ++k) {
        const std::string champ = Indexe("carnet.raisons", k);
        const TJson& objet = LireObjet((*raisons)[k], champ);
        TRaisonJson raison;
        raison.Coup = LireEntier(Exiger(objet, "coup", champ + ".coup"), champ + ".coup", 1,
                                 static_cast<long long>(kCoupsGrilleMaximum));
        raison.Entree =
            LireLigne(Exiger(objet, "entree", champ + ".entree"), champ + ".entree", "\t\r\n");
        // The length of the form EncoderCoup gives. Only the length is checked: the characters are
        // not decoded, nor compared with the journal.
        if (raison.Entree.size() != 5) {
            Refuser(champ + ".entree", "les cinq caractères du coup sont attendus");
        }
        raison.Texte =
            LireLigne(Exiger(objet, "texte", champ + ".texte"), champ + ".texte", "\t\r\n");
        taille += raison.Texte.size();
        lu.Raisons.push_back(std::move(raison));
    }
}

void LireCarnet(const TJson& racine, TGrilleJson& grille) {
    const TJson* carnet = Champ(racine, "carnet");
    if (carnet == nullptr) {
        return;
    }
    LireObjet(*carnet, "carnet");
    std::size_t taille = 0;
    if (const TJson* lignes = Champ(*carnet, "lignes")) {
        LireTableau(*lignes, "carnet.lignes", indices::kLignesCarnetMaximum);
        for (std::size_t k = 0; k < lignes->size(); ++k) {
            grille.Carnet.Lignes.push_back(
                LireLigne((*lignes)[k], Indexe("carnet.lignes", k), "\n"));
            // The extra byte stands for the line's end, so an empty line counts too: lines of 10
            // and 0 bytes add 11 + 1 = 12.
            taille += grille.Carnet.Lignes.back().size() + 1;
        }
    }
    LireRaisons(*carnet, grille.Carnet, taille);
    if (const TJson* points = Champ(*carnet, "hypotheses")) {
        LireTableau(*points, "carnet.hypotheses", static_cast<std::size_t>(kHypothesesMaximum));
        // A save point may be 0, unlike a reason's move number, which starts at 1. Order and
        // duplicates are left as the file has them.
        for (std::size_t k = 0; k < points->size(); ++k) {
            grille.Carnet.Hypotheses.push_back(
                LireEntier((*points)[k], Indexe("carnet.hypotheses", k), 0,
                           static_cast<long long>(kCoupsGrilleMaximum)));
        }
    }
    if (taille > indices::kTailleCarnetMaximum) {
        Refuser("carnet",
                "plus de " + std::to_string(indices::kTailleCarnetMaximum) + " octets de texte");
    }
}

}  // namespace

TGrilleJson LireGrilleJson(std::string_view texte) {
    if (texte.starts_with(kMarqueOrdre)) {
        texte.remove_prefix(kMarqueOrdre.size());
    }
    // Tested before parsing, so an oversized text costs neither a tree nor a walk through it.
    if (texte.size() > kTailleGrilleMaximum) {
        throw ErreurGrille("Le fichier dépasse " + std::to_string(kTailleGrilleMaximum) +
                           " octets : ce n'est pas une grille.");
    }
    const TJson racine = Analyser(texte);
    // An array or a lone number is valid JSON too; the readers below look fields up by key and
    // need an object.
    if (!racine.is_object()) {
        throw ErreurGrille("Ce n'est pas un fichier .grille : un objet JSON est attendu.");
    }
    LireEntete(racine);
    TGrilleJson grille;
    LireForme(racine, grille);
    LireConception(racine, grille);
    LireJournal(racine, grille);
    LireCarnet(racine, grille);
    // Taken from the whole tree, so unknown fields are in it, in their order in the file.
    // EcrireGrilleJson parses it again and lays the known fields over it. It is set last, once
    // every check has passed.
    grille.Origine = racine.dump();
    return grille;
}

}  // namespace amarovelis
