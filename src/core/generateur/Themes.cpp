/*
 * Holds the fixed texts from which puzzles are dressed, and gives them out either as the whole
 * table or one theme by its key. Each entry pairs six categories with six lists of eight elements,
 * and the two follow the same order: the third list belongs to the third category. The statements
 * come beside them, one fixed and four with a count to fill in. Both functions hand out views of
 * the same constant table, so nothing is copied, no call has to come first, and several threads
 * may read it at once.
 */
#include "generateur/Themes.hpp"

namespace amarovelis::generateur {

namespace {

// Every name differs from the forty-seven others of its theme, accents and
// case aside: the board and the clue sentences name elements alone, without
// their category.
constexpr std::array<TTheme, 7> kThemes = {{
    {"zoo",
     "Au zoo",
     "Cinq enfants visitent le zoo. Chacun préfère un animal, porte un bonnet "
     "de couleur différente et a un âge différent.",
     {"{N} enfants visitent le zoo. Chacun préfère un animal et a un âge différent.",
      "{N} enfants visitent le zoo. Chacun préfère un animal, porte un bonnet "
      "de couleur différente et a un âge différent.",
      "{N} enfants visitent le zoo. Chacun préfère un animal, porte un bonnet "
      "de couleur différente, a un âge différent et mange un goûter différent.",
      "{N} enfants visitent le zoo. Chacun préfère un animal, porte un bonnet "
      "de couleur différente, a un âge différent, mange un goûter différent et "
      "boit une boisson différente."},
     {"Prénom", "Animal", "Bonnet", "Âge", "Goûter", "Boisson"},
     {{{"Léa", "Hugo", "Inès", "Jules", "Manon", "Théo", "Chloé", "Adam"},
       {"Tigre", "Girafe", "Zèbre", "Otarie", "Panda", "Lion", "Koala", "Flamant"},
       {"Rouge", "Vert", "Bleu", "Jaune", "Noir", "Blanc", "Rose", "Gris"},
       {"6 ans", "7 ans", "8 ans", "9 ans", "10 ans", "11 ans", "12 ans", "13 ans"},
       {"Crêpe", "Gaufre", "Glace", "Banane", "Brioche", "Madeleine", "Compote", "Yaourt"},
       {"Limonade", "Grenadine", "Cacao", "Lait", "Eau", "Orangeade", "Sirop", "Jus"}}},
     4},
    {"voyages",
     "Cinq voyages",
     "Cinq amis ont visité chacun une ville, une année différente. Chacun y a "
     "vu un monument et s'y est rendu par un moyen de transport différent.",
     {"{N} amis ont visité chacun une ville, une année différente. Chacun y a "
      "vu un monument.",
      "{N} amis ont visité chacun une ville, une année différente. Chacun y a "
      "vu un monument et s'y est rendu par un moyen de transport différent.",
      "{N} amis ont visité chacun une ville, une année différente. Chacun y a "
      "vu un monument, s'y est rendu par un moyen de transport différent et en "
      "a rapporté un souvenir.",
      "{N} amis ont visité chacun une ville, une année différente. Chacun y a "
      "vu un monument, s'y est rendu par un moyen de transport différent, en a "
      "rapporté un souvenir et a dormi dans un logement différent."},
     {"Ville", "Année", "Monument", "Transport", "Souvenir", "Logement"},
     {{{"Lyon", "Nantes", "Lille", "Nice", "Rennes", "Brest", "Dijon", "Metz"},
       {"2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"},
       {"Cathédrale", "Musée", "Château", "Pont", "Opéra", "Beffroi", "Phare", "Abbaye"},
       {"Train", "Avion", "Car", "Vélo", "Voiture", "Bateau", "Moto", "Tram"},
       {"Carte postale", "Magnet", "Tasse", "Foulard", "Livre", "Bougie", "Savon", "Porte-clés"},
       {"Hôtel", "Camping", "Gîte", "Auberge", "Yourte", "Péniche", "Chalet", "Cabane"}}},
     2},
    {"concerts",
     "Le festival",
     "Cinq musiciens jouent au festival. Chacun a son instrument, son style de "
     "musique, et le prix des places de son concert diffère de celui des "
     "autres.",
     {"{N} musiciens jouent au festival. Chacun a son instrument, et le prix des "
      "places de son concert diffère de celui des autres.",
      "{N} musiciens jouent au festival. Chacun a son instrument, son style de "
      "musique, et le prix des places de son concert diffère de celui des "
      "autres.",
      "{N} musiciens jouent au festival. Chacun a son instrument, son style de "
      "musique et sa scène, et le prix des places de son concert diffère de "
      "celui des autres.",
      "{N} musiciens jouent au festival. Chacun a son instrument, son style de "
      "musique, sa scène et son chapeau, et le prix des places de son concert "
      "diffère de celui des autres."},
     {"Musicien", "Instrument", "Style", "Prix", "Scène", "Chapeau"},
     {{{"Anna", "Bastien", "Clara", "Denis", "Élise", "Fabien", "Gaëlle", "Hector"},
       {"Piano", "Violon", "Guitare", "Flûte", "Batterie", "Harpe", "Trompette", "Accordéon"},
       {"Jazz", "Rock", "Classique", "Folk", "Reggae", "Blues", "Funk", "Tango"},
       {"10 €", "15 €", "20 €", "25 €", "30 €", "35 €", "40 €", "45 €"},
       {"Chapiteau", "Kiosque", "Grange", "Clairière", "Esplanade", "Cloître", "Verger", "Halle"},
       {"Béret", "Casquette", "Canotier", "Bob", "Panama", "Feutre", "Bonnet", "Turban"}}},
     4},
    {"jardins",
     "Les jardins ouvriers",
     "Cinq jardiniers cultivent chacun une parcelle. Chacun y fait pousser un "
     "légume et une fleur, et sa récolte pèse un poids différent.",
     {"{N} jardiniers cultivent chacun une parcelle. Chacun y fait pousser un "
      "légume, et sa récolte pèse un poids différent.",
      "{N} jardiniers cultivent chacun une parcelle. Chacun y fait pousser un "
      "légume et une fleur, et sa récolte pèse un poids différent.",
      "{N} jardiniers cultivent chacun une parcelle. Chacun y fait pousser un "
      "légume et une fleur, et sa récolte pèse un poids différent. Chacun a son "
      "outil préféré.",
      "{N} jardiniers cultivent chacun une parcelle. Chacun y fait pousser un "
      "légume et une fleur, et sa récolte pèse un poids différent. Chacun a son "
      "outil préféré et soigne un arbre fruitier."},
     {"Jardinier", "Légume", "Fleur", "Récolte", "Outil", "Arbre"},
     {{{"Paul", "Lucie", "Marc", "Nadia", "Noé", "Odile", "Yves", "Sacha"},
       {"Carotte", "Tomate", "Poireau", "Radis", "Courge", "Navet", "Fenouil", "Épinard"},
       {"Tulipe", "Iris", "Dahlia", "Lilas", "Pivoine", "Jonquille", "Bleuet", "Capucine"},
       {"2 kg", "4 kg", "6 kg", "8 kg", "10 kg", "12 kg", "14 kg", "16 kg"},
       {"Bêche", "Râteau", "Binette", "Sécateur", "Arrosoir", "Fourche", "Brouette", "Serfouette"},
       {"Pommier", "Poirier", "Cerisier", "Prunier", "Figuier", "Noyer", "Cognassier",
        "Abricotier"}}},
     4},
    {"marathon",
     "Le marathon",
     "Cinq coureurs venus de cinq pays courent le marathon. Chacun porte un "
     "maillot de couleur différente et un dossard différent.",
     {"{N} coureurs venus de {n} pays courent le marathon. Chacun porte un "
      "dossard différent.",
      "{N} coureurs venus de {n} pays courent le marathon. Chacun porte un "
      "maillot de couleur différente et un dossard différent.",
      "{N} coureurs venus de {n} pays courent le marathon. Chacun porte un "
      "maillot de couleur différente et un dossard différent, et suit les "
      "conseils d'un entraîneur différent.",
      "{N} coureurs venus de {n} pays courent le marathon. Chacun porte un "
      "maillot de couleur différente et un dossard différent, suit les conseils "
      "d'un entraîneur différent et boit une boisson différente."},
     {"Coureur", "Pays", "Maillot", "Dossard", "Entraîneur", "Boisson"},
     {{{"Karim", "Sofia", "Tom", "Yasmine", "Pierre", "Léo", "Amina", "Hugo"},
       {"France", "Kenya", "Japon", "Brésil", "Norvège", "Maroc", "Canada", "Italie"},
       {"Orange", "Violet", "Blanc", "Gris", "Rose", "Noir", "Vert", "Jaune"},
       {"n° 7", "n° 14", "n° 21", "n° 28", "n° 35", "n° 42", "n° 49", "n° 56"},
       {"Alain", "Bruno", "Claire", "Diane", "Étienne", "Fanny", "Gilles", "Hélène"},
       {"Eau", "Thé", "Cola", "Jus", "Café", "Lait", "Tisane", "Sirop"}}},
     4},
    {"patisserie",
     "La pâtisserie",
     "Cinq pâtissiers préparent chacun un gâteau garni d'un fruit. Chacun sort "
     "son gâteau du four à une heure différente.",
     {"{N} pâtissiers préparent chacun un gâteau. Chacun sort son gâteau du four "
      "à une heure différente.",
      "{N} pâtissiers préparent chacun un gâteau garni d'un fruit. Chacun sort "
      "son gâteau du four à une heure différente.",
      "{N} pâtissiers préparent chacun un gâteau garni d'un fruit et orné d'un "
      "décor différent. Chacun sort son gâteau du four à une heure différente.",
      "{N} pâtissiers préparent chacun un gâteau garni d'un fruit et orné d'un "
      "décor différent. Chacun sort son gâteau du four à une heure différente, "
      "pour un client différent."},
     {"Pâtissier", "Gâteau", "Fruit", "Heure", "Décor", "Client"},
     {{{"Camille", "Lucas", "Zoé", "Nathan", "Agathe", "Jade", "Simon", "Maëlle"},
       {"Tarte", "Cake", "Clafoutis", "Crumble", "Charlotte", "Flan", "Baba", "Financier"},
       {"Pomme", "Poire", "Cerise", "Fraise", "Abricot", "Prune", "Pêche", "Mangue"},
       {"8 h", "9 h", "10 h", "11 h", "12 h", "13 h", "14 h", "15 h"},
       {"Chantilly", "Meringue", "Amandes", "Pistaches", "Caramel", "Chocolat", "Noisettes",
        "Coco"},
       {"Arthur", "Bérénice", "Cyril", "Delphine", "Émile", "Flore", "Gustave", "Hortense"}}},
     4},
    {"bibliotheque",
     "À la bibliothèque",
     "Cinq lecteurs empruntent chacun un livre d'un genre différent, pris dans "
     "un rayon différent ; les livres n'ont pas le même nombre de pages.",
     {"{N} lecteurs empruntent chacun un livre d'un genre différent ; les livres "
      "n'ont pas le même nombre de pages.",
      "{N} lecteurs empruntent chacun un livre d'un genre différent, pris dans "
      "un rayon différent ; les livres n'ont pas le même nombre de pages.",
      "{N} lecteurs empruntent chacun un livre d'un genre différent, pris dans "
      "un rayon différent et écrit par un auteur différent ; les livres n'ont "
      "pas le même nombre de pages.",
      "{N} lecteurs empruntent chacun un livre d'un genre différent, pris dans "
      "un rayon différent et écrit par un auteur différent ; les livres n'ont "
      "pas le même nombre de pages, et chacun garde sa page avec un marque-page "
      "différent."},
     {"Lecteur", "Genre", "Rayon", "Pages", "Auteur", "Marque-page"},
     {{{"Victor", "Salomé", "Gaspard", "Louise", "Rémi", "Margot", "Basile", "Iris"},
       {"Roman", "Polar", "Poésie", "Conte", "Théâtre", "Essai", "Fable", "Biographie"},
       {"Nouveautés", "Jeunesse", "Voyages", "Histoire", "Sciences", "Cuisine", "Musique",
        "Nature"},
       {"120 pages", "180 pages", "240 pages", "300 pages", "360 pages", "420 pages", "480 pages",
        "540 pages"},
       {"Dumas", "Verne", "Sand", "Zola", "Colette", "Proust", "Camus", "Balzac"},
       {"Ruban", "Carte", "Ticket", "Feuille", "Photo", "Trombone", "Plume", "Image"}}},
     4},
}};

}  // namespace

// The texts of an entry hang together and have to be changed together. The four patterns tell of
// three, four, five and six categories; the last three follow the category order, while the first
// leaves one of the first four out: the bonnet in zoo, the transport in voyages. The fixed
// statement is the second pattern with its count written as five, « Cinq » for {N} and « cinq »
// for {n}, as marathon shows. One list in each theme holds numbers rising by equal steps, such as
// 10 € to 45 € by 5 or 120 to 540 pages by 60.
std::span<const TTheme> Themes() {
    // The span points into kThemes, which lives as long as the program, so a caller may keep it or
    // a reference to one of its themes. Its order is that of the table, from zoo to bibliotheque:
    // a theme inserted in the middle shifts the position of those after it, while their keys stay
    // the same. Since the array is constexpr, it is ready before any dynamic initialisation runs,
    // and its size is part of its type: an eighth theme needs the 7 raised too, or the table no
    // longer compiles.
    return kThemes;
}

// Walks the table from its start and stops at the first key equal to nom. The seven keys differ,
// so at most one theme can match and the order of the table has no bearing on the answer; a key
// given twice would leave the second theme out of reach here, though still present in Themes().
// The argument is only read during the call, and being a string_view it need not end with a zero
// byte.
const TTheme* ThemeNomme(std::string_view nom) {
    // Bound by reference on purpose: the address returned below has to be that of the table's own
    // element. With a copy in the loop variable, the pointer would dangle as soon as the function
    // returned.
    for (const TTheme& theme : kThemes) {
        // The key is compared, not the title shown to the player, and byte for byte: « patisserie
        // » finds its theme, while « Patisserie », « pâtisserie » or « La pâtisserie » find none.
        // The keys hold plain lower-case letters without accents, so the match does not depend on
        // how accented text is encoded.
        if (theme.Nom == nom) {
            // The pointer leads into the constant table: the caller does not own it, must not
            // delete it, and may keep it until the program ends. It is the same address at each
            // call for the same key.
            return &theme;
        }
    }
    // An unknown key is an ordinary outcome, told by a null pointer and not by an exception or a
    // default theme, so the caller has to test the result before reading through it.
    return nullptr;
}

}  // namespace amarovelis::generateur
