/*
 * Turns the tool's argument list into a TCommande, or into a TErreurUsage with a message in
 * French. The first argument picks an entry of kSignatures; the others are read from left to right
 * as options or file names, and the file count is checked against that entry at the end. Which
 * options are known depends on the command: those of generer go to LireOptionGenerer, the others
 * are handled here. The help text is written by hand, apart from the table, so a change to a
 * command has to be made in both.
 */
#include "Arguments.hpp"

#include "ArgumentsGenerer.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace amarovelis::outil {

namespace {

// One command of the tool. Minimum and Maximum count file names alone, not the command word or its
// options. Usage is what follows the program's name in an error message. The views point at string
// literals, so an entry owns nothing.
struct TSignature {
    std::string_view Nom;
    TAction Action;
    std::size_t Minimum;
    std::size_t Maximum;
    std::string_view Usage;
};

// The array's size has to follow the list. One entry too many does not compile, while one too few
// leaves a blank entry at the end, whose empty Nom would match an empty command name. A new option
// needs, besides its mention here, a branch in AnalyserArguments or, for generer, in its own
// reader.
constexpr std::array<TSignature, 12> kSignatures = {{
    {"show", TAction::Show, 1, 1, "show FICHIER"},
    {"indices", TAction::Indices, 1, 1, "indices FICHIER"},
    {"json", TAction::Json, 1, 1, "json FICHIER"},
    {"create", TAction::Create, 2, 2, "create ENTREE.json SORTIE"},
    {"convertir", TAction::Convertir, 2, 2, "convertir FICHIER SORTIE"},
    {"render", TAction::Render, 2, 2, "render FICHIER SORTIE.png"},
    {"pdf", TAction::Pdf, 2, 2, "pdf [--solution] FICHIER SORTIE.pdf"},
    {"play", TAction::Play, 1, 2, "play [--rules ABC] FICHIER [SORTIE]"},
    {"generer", TAction::Generer, 0, 1,
     "generer [--forme RxE] [--force N] [--theme NOM] [--graine S] [--remplacer] SORTIE.GRD | "
     "generer --liste-themes"},
    {"verifier", TAction::Verifier, 1, 1, "verifier FICHIER"},
    {"indice", TAction::Indice, 1, 1, "indice [--json] FICHIER"},
    {"resoudre", TAction::Resoudre, 1, 1, "resoudre [--json | --commentee] FICHIER"},
}};

// Looks for the exact name, letter case included: indice and indices are two commands, and a
// shortened name finds neither. The pointer goes into the constant table, so it stays valid for
// the whole run; null means no such command.
const TSignature* TrouverSignature(std::string_view nom) {
    for (const TSignature& signature : kSignatures) {
        if (signature.Nom == nom) {
            return &signature;
        }
    }
    return nullptr;
}

// Puts the reason before the command's usage, so raison must be a full sentence with its stop:
// show without a file gives "fichier manquant. Usage : amarovelis-grd show FICHIER".
TErreurUsage Usage(const TSignature& signature, const std::string& raison) {
    return {raison + " Usage : amarovelis-grd " + std::string(signature.Usage)};
}

}  // namespace

// Each letter switches on one rule of a default TRegles, so order and repeats do not matter: CAA
// sets DeduireOui and ReporterNonZones. An empty text gives the default rules and is no error.
std::optional<TRegles> ReglesDeLettres(std::string_view lettres) {
    TRegles regles;
    for (const char lettre : lettres) {
        switch (lettre) {
            case 'A':
                regles.DeduireOui = true;
                break;
            case 'B':
                regles.BarrerLigneColonne = true;
                break;
            case 'C':
                regles.ReporterNonZones = true;
                break;
            default:
                // One wrong letter refuses the whole text, lower case included, so ABx does not
                // pass as AB.
                return std::nullopt;
        }
    }
    return regles;
}

// Expects the arguments without the program's name: index 0 is the command. The first error met is
// the one returned. For pdf --solution a.grd b.pdf, k = 1 sets Solution, k = 2 and 3 fill
// Fichiers, and two files meet the bounds 2 and 2.
std::variant<TCommande, TErreurUsage> AnalyserArguments(const std::vector<std::string>& arguments) {
    // Help is looked for before the command is known, so it is given even beside an unknown
    // command or a wrong option. It also wins where another option expects a value, as in play
    // --rules --help. The search ends at --, after which --help can be a file's name.
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            return TCommande{};
        }
    }
    // Has to come before front(), which needs a list that is not empty. This error and the next
    // have no command to take a usage line from, so they carry only their reason.
    if (arguments.empty()) {
        return TErreurUsage{"commande manquante."};
    }
    const TSignature* signature = TrouverSignature(arguments.front());
    if (signature == nullptr) {
        return TErreurUsage{"commande inconnue « " + arguments.front() + " »."};
    }
    TCommande commande;
    commande.Action = signature->Action;
    // False once -- has been read; from then on each argument is a file name, even one that starts
    // with a dash or a second --.
    bool options = true;
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        // A lone - is kept as a file name, since the help offers it as the standard output of
        // render, and an empty argument counts as a file too. After --, as in show -- -a.grd, the
        // name -a.grd is taken as the file.
        if (!options || argument.empty() || argument[0] != '-' || argument == "-") {
            commande.Fichiers.push_back(argument);
        } else if (argument == "--") {
            options = false;
        } else if (signature->Action == TAction::Play &&
                   (argument == "--rules" || argument.starts_with("--rules="))) {
            // Both spellings are taken, --rules AB and --rules=AB; --rulesAB matches neither and
            // ends as an unknown option.
            std::string lettres;
            if (argument == "--rules") {
                if (k + 1 >= arguments.size()) {
                    return Usage(*signature, "--rules attend des lettres parmi A, B et C.");
                }
                // Takes the next argument whatever it is and moves k past it, or the loop would
                // read the letters again as a file name. In play --rules -- x.grd the -- is thus
                // read as letters and refused, not as the end of the options.
                lettres = arguments[++k];
            } else {
                lettres = argument.substr(std::string_view("--rules=").size());
            }
            const auto regles = ReglesDeLettres(lettres);
            if (!regles) {
                return Usage(*signature, "--rules « " + lettres +
                                             " » : seules les lettres A, B et C sont admises.");
            }
            // Replaces the rules of an earlier --rules rather than adding to them: --rules A
            // --rules B gives the same as --rules B.
            commande.Regles = *regles;
        } else if ((signature->Action == TAction::Indice ||
                    signature->Action == TAction::Resoudre) &&
                   argument == "--json") {
            // Only recorded here: its conflict with --commentee is judged after the loop, so the
            // order of the two does not matter.
            commande.Json = true;
        } else if (signature->Action == TAction::Resoudre && argument == "--commentee") {
            commande.Commentee = true;
        } else if (signature->Action == TAction::Pdf && argument == "--solution") {
            commande.Solution = true;
        } else if (signature->Action == TAction::Generer) {
            // Takes the options of generer, known or not, so they never reach the last branch. The
            // reader gets the whole list and k, not just this argument; a text it returns becomes
            // the reason of a usage error.
            if (auto erreur = LireOptionGenerer(arguments, k, commande.Generer)) {
                return Usage(*signature, *erreur);
            }
        } else {
            // An option known to another command lands here too: show --json is refused.
            return Usage(*signature, "option inconnue « " + argument + " ».");
        }
    }
    // generer has a Minimum of 0 in the table since --liste-themes needs no file, so the file it
    // otherwise needs is checked here.
    if (commande.Action == TAction::Generer && commande.Fichiers.empty() &&
        !commande.Generer.ListeThemes) {
        return Usage(*signature, "fichier manquant.");
    }
    // Comes before the general file counts: resoudre --json --commentee without a file reports the
    // two options, not the missing file.
    if (commande.Json && commande.Commentee) {
        return Usage(*signature, "--json et --commentee ne vont pas ensemble.");
    }
    // Counted after the loop because options may stand between or after the files, as in resoudre
    // a.grd --json.
    if (commande.Fichiers.size() < signature->Minimum) {
        return Usage(*signature, "fichier manquant.");
    }
    if (commande.Fichiers.size() > signature->Maximum) {
        return Usage(*signature, "trop d'arguments.");
    }
    return commande;
}

std::string TexteAide() {
    return R"(Usage : amarovelis-grd COMMANDE ...
Lit, crée et examine les fichiers de grille d'Amarovelis sans fenêtre. Chaque
commande lit les deux formats : l'enregistrement .GRD (6243 octets, son carnet
d'indices FICHIER.indices à côté) et le fichier .grille (JSON UTF-8, carnet
compris), reconnus à leur contenu, quel que soit leur nom.

  show FICHIER
      Résumé lisible : titre, énoncé, force, rubriques (les rubriques ordonnées
      marquées), éléments, indices, nombre de coups et les zones après rejeu
      du journal (O oui, N non, . blanc), puis les indices retenus dans le
      carnet de la grille, s'il en a.
  indices FICHIER
      Le carnet d'indices de la grille (FICHIER.indices, à côté d'elle) : le
      numéro et la phrase de chaque indice retenu, « (écarté) » devant ceux que
      la réapplication laisse de côté, et chaque ligne illisible avec son
      numéro de ligne, telle quelle.
  json FICHIER
      La grille en un seul objet JSON (UTF-8) sur la sortie standard.
  create ENTREE.json SORTIE
      Écrit le fichier de grille que « &Nouveau » suivi des coups du journal
      enregistrerait : un fichier .grille si SORTIE finit par .grille, sinon
      un .GRD. "forme" ([rubriques, éléments], [4, 5] si elle manque) donne
      la taille des rubriques, des éléments et des zones du journal ; un .GRD
      ne tient que [4, 5].
  convertir FICHIER SORTIE
      Réécrit la grille dans le format que dit le suffixe de SORTIE (.grille,
      sinon .GRD), avec son journal, son carnet d'indices, les raisons de ses
      coups et ses points d'hypothèse : une grille .GRD et son carnet
      FICHIER.indices deviennent un seul fichier .grille, et inversement.
  render FICHIER SORTIE.png
      L'image du plateau (545 x 674 pour 4 rubriques de 5 éléments, plus grande
      pour une grille plus grande), telle que la fenêtre principale la dessine
      à l'ouverture du fichier ; avec « - » pour SORTIE, sur la sortie standard.
  pdf [--solution] FICHIER SORTIE.pdf
      Les deux pages que « &Imprimer » produit vers un fichier PDF avec les
      réglages proposés (A4) : le plateau, tracé à la résolution de la page,
      puis le panneau des indices. Avec --solution, la solution commentée
      (celle de resoudre --commentee) suit sur une page de plus, ou plusieurs.
  play [--rules ABC] FICHIER [SORTIE]
      Exécute les commandes lues sur l'entrée standard comme la fenêtre
      principale, puis enregistre la grille dans SORTIE (ou dans FICHIER) comme
      « &Enregistrer ». Sans SORTIE, FICHIER garde son format ; SORTIE est
      écrite au format de son suffixe (.grille, sinon .GRD, ajouté s'il
      manque). Le fichier reste verrouillé (flock) de la lecture à l'écriture,
      carnet d'indices compris : deux play sur une même grille s'exécutent
      l'un après l'autre. Le carnet d'indices d'un .GRD est lu à côté de
      FICHIER et écrit à côté de la grille enregistrée ; celui d'un .grille
      est dans le fichier.
  generer [--forme RxE] [--force N] [--theme NOM] [--graine S] [--remplacer] SORTIE.GRD
      Invente une grille : une seule solution, que le programme sait trouver
      pas à pas, de R rubriques de E éléments (4x5 par défaut ; de 3x3 à 6x8
      selon le thème), de force N (1 à 7 ; 4 par défaut), sur le thème NOM
      (choisi par la graine s'il manque). Les indices sont écrits en phrases
      dans la grille et dans son carnet SORTIE.GRD.indices ; si SORTIE finit
      par .grille, la grille est écrite dans ce format, carnet compris (seul
      format des grilles autres que 4x5). Une même graine S (entier de 0 à
      18446744073709551615 ; tirée au hasard de 1 à 999999 et affichée si
      elle manque) donne la même grille, octet pour octet. Une grille ou un
      carnet déjà là n'est remplacé qu'avec --remplacer ; rien n'est écrit
      sinon.
  generer --liste-themes
      Les thèmes, un par ligne : son nom, ses quatre rubriques d'une grille
      4x5, puis les autres et les formes qu'il donne.
  verifier FICHIER
      « Vérifier la grille » : le nombre de solutions que les indices cochés du
      carnet admettent (0, 1 ou leur nombre) sur la première ligne, puis le
      message de la fenêtre ; sans solution, les indices en conflit (un plus
      petit ensemble d'indices qui se contredisent) ; avec plusieurs, les cases
      sur lesquelles deux d'entre elles diffèrent ; enfin, avec les marques du
      plateau, le nombre de solutions ou le coup depuis lequel le plateau
      contredit les indices.
  indice [--json] FICHIER
      « Indice suivant » : la prochaine étape (zone, ligne, colonne, marque,
      puis son explication) sans la placer ; sinon, pourquoi il n'y en a pas
      (grille résolue, plus d'étape, plateau qui contredit les indices).
  resoudre [--json | --commentee] FICHIER
      Les étapes, l'une après l'autre, du plateau de la grille jusqu'au bout,
      une par ligne, puis comment cela finit ; rien n'est enregistré.
      Avec --commentee, la solution commentée : les étapes clés seules, chacune
      suivie de ce que les règles en tirent, les hypothèses en courts
      paragraphes, puis la solution.
      Avec --json, indice et resoudre donnent chaque étape en un objet JSON
      par ligne : zone, ligne, colonne, marque, genre (regle, indice,
      indice+plateau, deductions, deux-indices, hypothese, hypothese-2,
      elimination), regle (A, B ou C) ou indices (numéros du carnet),
      premisses (zone, ligne, colonne, marque de chaque case lue), pour une
      hypothèse chaine (ses maillons, le dernier "contradiction": true), et
      phrase. La fin (grille résolue, plus d'étape…) suit en texte.
      verifier, indice et resoudre sortent avec le code 0 dès que la réponse
      est donnée, quelle qu'elle soit.

Règles automatiques (--rules), dans n'importe quel ordre :
  A  Mettre le 'O' si 4 'N' découverts
  B  Mettre les 'N' si un  'O' découvert
  C  Mettre les 'N' des zones en rapport

Commandes de play, une par ligne, champs séparés par une tabulation ; les
lignes vides et celles qui commencent par # sont ignorées :
  oui Zk L C | non Zk L C | blanc Zk L C    zone Z1 à Z6, ligne et colonne 1 à 5 sur
                                            4 x 5 ; selon la forme, jusqu'à Z15 et 8
  annuler                                   annule le dernier coup
  effacer                                   annule tous les coups
  hypothese                                 pose un point de retour (9 imbriqués au plus)
  abandonner                                revient au dernier point de retour
  garder                                    garde les coups depuis le dernier point
  paire NOM1 NOM2 O|N                       marque la case qui associe les deux éléments
  ecart E K c.e c.e petit|inconnu           assistant Ecarts : écart 1 à 4 ou ?, rubrique
                                            ordonnée K, éléments (1) et (2) écrits
                                            rubrique.élément ; recherche, liste, place
  deductions                                assistant Déductions : recherche, liste, place
  vraifaux c.e O|N|<|> c.e                  l'assistant Vrai - Faux - Plus petit - Plus Grand
  chrono K c.e ?|1|2 c.e ?|1|2 c.e          l'assistant chronologique sur la rubrique K :
                                            P, écart de P à M, M, écart de M à G, G ;
                                            affiche la liste des NON trouvés
  oubien c.e c.e c.e                        X va avec A ou avec B, pas avec les deux :
                                            affiche et place ce qui s'en déduit
  reappliquer                               « Réappliquer les indices » : les indices
                                            cochés du carnet et les déductions, placés
                                            jusqu'à ce qu'un tour ne place plus rien ;
                                            une ligne par marque avec sa raison
  resoudre                                  « Résoudre pas à pas » : les étapes suivantes,
                                            chacune placée comme un coup, jusqu'à la
                                            grille résolue ou sans étape ; une ligne par
                                            étape avec sa phrase, puis la fin
  revenir                                   « Revenir avant l'erreur » : annule les coups
                                            depuis le premier que les indices cochés
                                            contredisent ; affiche le message et le
                                            nombre de coups annulés
Un élément c.e est le numéro de sa rubrique (1 à 4) et son numéro (1 à 5).
Les lignes vraifaux, chrono, ecart et oubien ajoutent leur indice au carnet
d'indices de la grille, s'il n'y est pas déjà. Un carnet d'une autre grille,
illisible ou de plus de 1 048 576 octets ou 10 000 lignes est laissé tel quel :
un script qui y garderait un indice ou un point d'hypothèse est refusé.

Clés JSON : "titre", "enonce", "force", "rubriques" (4 chaînes), "elements"
(4 tableaux de 5 chaînes), "indices" (7 chaînes), "journal" (coups tels que
"BN213"), "cases" (6 zones x 5 lignes x 5 colonnes de "O", "N" ou "B" ; ignorée
par create).

Seuls des fichiers ordinaires sont lus et écrits, liens symboliques suivis ;
un tube, une socket, un périphérique ou un dossier est refusé.
Un fichier JSON et un script tiennent en 1048576 octets au plus, une ligne de
script en 1024 ; un titre ne peut être vide ni un texte d'une ligne contenir
de caractère de contrôle. Ceux-ci sont affichés échappés (\u001B pour Échap).

Codes de sortie : 0 réussite ; 1 entrée invalide ou échec de lecture ou
d'écriture, sortie standard comprise (le fichier de sortie reste intact) ;
2 mauvais usage ; 3 (play) grille enregistrée, mais une commande au moins
refusée : un coup parce que le journal est plein (599 coups), une hypothese
au-delà de 9, un abandonner ou un garder sans hypothèse posée.
)";
}

}  // namespace amarovelis::outil
