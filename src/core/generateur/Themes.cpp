#include "generateur/Themes.hpp"

namespace amarovelis::generateur {

namespace {

// Every name differs from the twenty others of its theme: the board and the
// clue sentences name elements alone, without their category.
constexpr std::array<TTheme, 7> kThemes = {{
    {"zoo",
     "Au zoo",
     "Cinq enfants visitent le zoo. Chacun préfère un animal, porte un bonnet "
     "de couleur différente et a un âge différent.",
     {"Prénom", "Animal", "Bonnet", "Âge"},
     {{{"Léa", "Hugo", "Inès", "Jules", "Manon"},
       {"Tigre", "Girafe", "Zèbre", "Otarie", "Panda"},
       {"Rouge", "Vert", "Bleu", "Jaune", "Noir"},
       {"6 ans", "7 ans", "8 ans", "9 ans", "10 ans"}}},
     4},
    {"voyages",
     "Cinq voyages",
     "Cinq amis ont visité chacun une ville, une année différente. Chacun y a "
     "vu un monument et s'y est rendu par un moyen de transport différent.",
     {"Ville", "Année", "Monument", "Transport"},
     {{{"Lyon", "Nantes", "Lille", "Nice", "Rennes"},
       {"2019", "2020", "2021", "2022", "2023"},
       {"Cathédrale", "Musée", "Château", "Pont", "Opéra"},
       {"Train", "Avion", "Car", "Vélo", "Voiture"}}},
     2},
    {"concerts",
     "Le festival",
     "Cinq musiciens jouent au festival. Chacun a son instrument, son style de "
     "musique, et le prix des places de son concert diffère de celui des "
     "autres.",
     {"Musicien", "Instrument", "Style", "Prix"},
     {{{"Anna", "Bastien", "Clara", "Denis", "Élise"},
       {"Piano", "Violon", "Guitare", "Flûte", "Batterie"},
       {"Jazz", "Rock", "Classique", "Folk", "Reggae"},
       {"10 €", "15 €", "20 €", "25 €", "30 €"}}},
     4},
    {"jardins",
     "Les jardins ouvriers",
     "Cinq jardiniers cultivent chacun une parcelle. Chacun y fait pousser un "
     "légume et une fleur, et sa récolte pèse un poids différent.",
     {"Jardinier", "Légume", "Fleur", "Récolte"},
     {{{"Paul", "Lucie", "Marc", "Nadia", "Noé"},
       {"Carotte", "Tomate", "Poireau", "Radis", "Courge"},
       {"Tulipe", "Iris", "Dahlia", "Lilas", "Pivoine"},
       {"2 kg", "4 kg", "6 kg", "8 kg", "10 kg"}}},
     4},
    {"marathon",
     "Le marathon",
     "Cinq coureurs venus de cinq pays courent le marathon. Chacun porte un "
     "maillot de couleur différente et un dossard différent.",
     {"Coureur", "Pays", "Maillot", "Dossard"},
     {{{"Karim", "Sofia", "Tom", "Yasmine", "Pierre"},
       {"France", "Kenya", "Japon", "Brésil", "Norvège"},
       {"Orange", "Violet", "Blanc", "Gris", "Rose"},
       {"n° 7", "n° 14", "n° 21", "n° 28", "n° 35"}}},
     4},
    {"patisserie",
     "La pâtisserie",
     "Cinq pâtissiers préparent chacun un gâteau garni d'un fruit. Chacun sort "
     "son gâteau du four à une heure différente.",
     {"Pâtissier", "Gâteau", "Fruit", "Heure"},
     {{{"Camille", "Lucas", "Zoé", "Nathan", "Agathe"},
       {"Tarte", "Cake", "Clafoutis", "Crumble", "Charlotte"},
       {"Pomme", "Poire", "Cerise", "Fraise", "Abricot"},
       {"8 h", "9 h", "10 h", "11 h", "12 h"}}},
     4},
    {"bibliotheque",
     "À la bibliothèque",
     "Cinq lecteurs empruntent chacun un livre d'un genre différent, pris dans "
     "un rayon différent ; les livres n'ont pas le même nombre de pages.",
     {"Lecteur", "Genre", "Rayon", "Pages"},
     {{{"Victor", "Salomé", "Gaspard", "Louise", "Rémi"},
       {"Roman", "Polar", "Poésie", "Conte", "Théâtre"},
       {"Nouveautés", "Jeunesse", "Voyages", "Histoire", "Sciences"},
       {"120 pages", "180 pages", "240 pages", "300 pages", "360 pages"}}},
     4},
}};

}  // namespace

std::span<const TTheme> Themes() {
    return kThemes;
}

const TTheme* ThemeNomme(std::string_view nom) {
    for (const TTheme& theme : kThemes) {
        if (theme.Nom == nom) {
            return &theme;
        }
    }
    return nullptr;
}

}  // namespace amarovelis::generateur
