/*
 * Turns a grid document into a JSON object and back. Reading goes in a fixed order: the shape,
 * which sizes the arrays, then the texts, then the journal, replayed move by move to rebuild the
 * board, then ControlerDocument on the result. The readers add notices to one shared list and
 * mostly carry on after a fault, so that one run can tell several. The document is handed over
 * when none of these notices is an error.
 */
#include "ConversionJson.hpp"

#include <QChar>
#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "Bornes.hpp"
#include "ControleDocument.hpp"
#include "Journal.hpp"
#include "Marquage.hpp"
#include "Texte.hpp"
#include "Textes.hpp"
#include "Zones.hpp"

namespace amarovelis::outil {

namespace {

// Writer and reader share these keys. A new one must also join the list of known keys in
// JsonVersDocument, or reading the program's own output would warn about it.
const QString kTitre = QStringLiteral("titre");
const QString kEnonce = QStringLiteral("enonce");
const QString kForce = QStringLiteral("force");
const QString kRubriques = QStringLiteral("rubriques");
const QString kElements = QStringLiteral("elements");
const QString kIndices = QStringLiteral("indices");
const QString kJournal = QStringLiteral("journal");
// Written but not read back: the marks of a grid read from JSON come from replaying the journal,
// so editing this array changes nothing.
const QString kCases = QStringLiteral("cases");
const QString kForme = QStringLiteral("forme");

QString Champ(const QString& cle) {
    return QStringLiteral("« %1 »").arg(cle);
}

void Signaler(std::vector<TAvis>& avis, bool erreur, const QString& champ, const QString& texte) {
    avis.push_back({erreur, champ + QStringLiteral(" : ") + texte});
}

// "1 à 6", or "1 à 9 puis A à F" past nine: zones are one character.
QString ZonesPermises(int zones) {
    if (zones <= 9) {
        return QStringLiteral("1 à %1").arg(zones);
    }
    if (zones == 10) {
        return QStringLiteral("1 à 9 puis A");
    }
    // Zone 10 is A, so the last letter is zones - 10 places after it: 12 zones give "1 à 9 puis A
    // à C".
    return QStringLiteral("1 à 9 puis A à %1").arg(QChar(u'A' + (zones - 10)));
}

// [k, n]: the shape of the grid written; nothing when it is not one.
std::optional<TForme> LireForme(const QJsonValue& valeur, std::vector<TAvis>& avis) {
    const QJsonArray forme = valeur.toArray();
    // JSON numbers are doubles, so whole values are checked by comparing the two readings: for
    // 4.5, toInt falls back to 0 and differs. The size test comes first and guards the two items
    // read after it.
    const bool entiers = valeur.isArray() && forme.size() == 2 && forme[0].isDouble() &&
                         forme[1].isDouble() && forme[0].toDouble() == forme[0].toInt() &&
                         forme[1].toDouble() == forme[1].toInt();
    if (!entiers) {
        Signaler(avis, true, Champ(kForme),
                 QStringLiteral("deux entiers sont attendus : [rubriques, éléments]."));
        return std::nullopt;
    }
    const auto lue = TForme::Creer(forme[0].toInt(), forme[1].toInt());
    if (!lue) {
        Signaler(avis, true, Champ(kForme),
                 QStringLiteral("[%1, %2] n'est pas une forme de grille : %3 à %4 rubriques de %5 "
                                "à %6 éléments.")
                     .arg(forme[0].toInt())
                     .arg(forme[1].toInt())
                     .arg(TForme::kRubriquesMin)
                     .arg(TForme::kRubriquesMax)
                     .arg(TForme::kElementsMin)
                     .arg(TForme::kElementsMax));
    }
    return lue;
}

// An error leaves the target as it was; a text that is too long is a mere warning and is still
// stored. Lengths are counted after conversion to Windows-1252, where a character is one byte, so
// the figures in the message are characters.
template <std::size_t N>
void LireTexte(const QJsonValue& valeur, const QString& champ, TTexte<N>& cible,
               std::vector<TAvis>& avis) {
    if (!valeur.isString()) {
        Signaler(avis, true, champ, QStringLiteral("une chaîne est attendue."));
        return;
    }
    const QString texte = valeur.toString();
    const auto octets = VersCp1252(texte);
    if (!octets) {
        Signaler(avis, true, champ,
                 QStringLiteral("caractère hors Windows-1252 : « %1 ».")
                     .arg(Extrait(CaracteresHorsCp1252(texte))));
        return;
    }
    if (octets->size() > N) {
        Signaler(avis, false, champ,
                 QStringLiteral("%1 caractères, coupé à %2.").arg(octets->size()).arg(N));
    }
    // The whole text is assigned: the cut announced just above is left to TTexte<N>.
    cible = *octets;
}

// The array under a key when it holds `taille` items; nothing otherwise.
std::optional<QJsonArray> LireTableau(const QJsonValue& valeur, qsizetype taille,
                                      const QString& champ, const QString& attendu,
                                      std::vector<TAvis>& avis) {
    // The size must match exactly, neither shorter nor longer, which lets callers index up to the
    // expected size without testing again.
    if (!valeur.isArray() || valeur.toArray().size() != taille) {
        Signaler(avis, true, champ, attendu);
        return std::nullopt;
    }
    return valeur.toArray();
}

// A wrong array, outer or inner, ends the reading of the names, while one bad name is reported and
// the next ones are still read. Categories already read keep their names, but the error stops the
// document from being handed over.
void LireElements(const QJsonValue& valeur, TDocGrille& doc, std::vector<TAvis>& avis) {
    const QString attendu = QStringLiteral("un tableau de %1 tableaux de %2 chaînes est attendu.")
                                .arg(doc.NombreRubriques())
                                .arg(doc.NombreElements());
    const auto rubriques =
        LireTableau(valeur, doc.NombreRubriques(), Champ(kElements), attendu, avis);
    if (!rubriques) {
        return;
    }
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        const auto noms = LireTableau(rubriques->at(r - 1), doc.NombreElements(), Champ(kElements),
                                      attendu, avis);
        if (!noms) {
            return;
        }
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            LireTexte(noms->at(e - 1),
                      QStringLiteral("%1, rubrique %2, n° %3").arg(Champ(kElements)).arg(r).arg(e),
                      doc.Element(r, e), avis);
        }
    }
}

// Makes the moves as the mark operation would on a new grid, so that the file
// holds exactly what the program would have journalled. A move must find its
// cell holding its previous mark, or undo would restore a wrong mark.
void LireJournal(const QJsonValue& valeur, TDocGrille& doc, std::vector<TAvis>& avis) {
    if (!valeur.isArray()) {
        Signaler(avis, true, Champ(kJournal), QStringLiteral("un tableau de coups est attendu."));
        return;
    }
    const QJsonArray coups = valeur.toArray();
    // Checked before the first move is placed, so the replay cannot outgrow the journal.
    if (coups.size() > kCoupsMaximum) {
        Signaler(avis, true, Champ(kJournal),
                 QStringLiteral("%1 coups, %2 au plus.").arg(coups.size()).arg(kCoupsMaximum));
        return;
    }
    // Default rules, so that a move brings no automatic marks with it: those would add journal
    // entries of their own, and a later move in the list could find its cell already filled.
    TMarqueur marqueur(doc, TRegles{});
    for (qsizetype k = 0; k < coups.size(); ++k) {
        const QString champ = QStringLiteral("%1, coup %2").arg(Champ(kJournal)).arg(k + 1);
        const QString texte = coups.at(k).toString();
        const auto octets = VersCp1252(texte);
        const auto coup = octets ? DecoderCoup(*octets, doc.Forme) : std::nullopt;
        // toString gives an empty text for an item that is not a string, hence the separate type
        // test. Decoding gets the grid's shape, since the zones, rows and columns allowed depend
        // on it. The first bad move ends the reading: the moves after it could not be judged on a
        // board that lacks it.
        if (!coups.at(k).isString() || !coup) {
            Signaler(avis, true, champ,
                     QStringLiteral("« %1 » n'est pas un coup : marque avant, marque après (O, N "
                                    "ou B), zone %2, ligne et colonne 1 à %3.")
                         .arg(Extrait(texte), ZonesPermises(doc.NombreZones()))
                         .arg(doc.NombreElements()));
            return;
        }
        // Read from the board as the earlier moves left it. After a move from B to O, a second one
        // from B on the same cell is refused, because the cell now holds O; one from O to B is
        // accepted.
        const TMarque avant = doc.Case(coup->Cellule);
        if (coup->Avant != avant) {
            Signaler(avis, true, champ,
                     QStringLiteral("« %1 » trouverait la case marquée « %2 », pas « %3 ».")
                         .arg(Extrait(texte), QChar(avant), QChar(coup->Avant)));
            return;
        }
        if (coup->Apres == avant) {
            Signaler(avis, true, champ,
                     QStringLiteral("« %1 » ne change pas la case : ce n'est pas un coup.")
                         .arg(Extrait(texte)));
            return;
        }
        marqueur.PlacerMarque(coup->Apres, coup->Cellule);
    }
}

}  // namespace

QJsonObject DocumentVersJson(const TDocGrille& doc) {
    QJsonObject objet;
    objet[kTitre] = VersQString(doc.Titre.str());
    objet[kEnonce] = VersQString(doc.Enonce.str());
    objet[kForce] = VersQString(doc.Force.str());
    QJsonArray rubriques;
    QJsonArray elements;
    for (int r = 1; r <= doc.NombreRubriques(); ++r) {
        rubriques.append(VersQString(doc.Rubrique(r).str()));
        QJsonArray noms;
        for (int e = 1; e <= doc.NombreElements(); ++e) {
            noms.append(VersQString(doc.Element(r, e).str()));
        }
        elements.append(noms);
    }
    objet[kRubriques] = rubriques;
    objet[kElements] = elements;
    QJsonArray indices;
    for (int i = 1; i <= kNombreIndices; ++i) {
        indices.append(VersQString(doc.Indice(i).str()));
    }
    objet[kIndices] = indices;
    QJsonArray journal;
    // IndexJournal is one past the last entry written here: at 1 the array is empty, at 4 it holds
    // entries 1 to 3.
    for (int k = 1; k < doc.IndexJournal; ++k) {
        journal.append(VersQString(doc.Entree(k).str()));
    }
    objet[kJournal] = journal;
    // Nested by zone, row, then column, each mark a one-character string. The document counts from
    // 1 and the arrays from 0, so cell {1, 2, 3} is found at [0][1][2].
    QJsonArray zones;
    for (int z = 1; z <= doc.NombreZones(); ++z) {
        QJsonArray lignes;
        for (int l = 1; l <= doc.NombreElements(); ++l) {
            QJsonArray colonnes;
            for (int c = 1; c <= doc.NombreElements(); ++c) {
                colonnes.append(QString(QChar(doc.Case({z, l, c}))));
            }
            lignes.append(colonnes);
        }
        zones.append(lignes);
    }
    objet[kCases] = zones;
    // Without it a grid is 4 x 5, as create reads it.
    if (doc.Forme != kFormeGrd) {
        objet[kForme] = QJsonArray{doc.NombreRubriques(), doc.NombreElements()};
    }
    return objet;
}

// A missing key is no fault in itself: the field keeps its initial value, and ControlerDocument
// then objects to an empty title.
TConversion JsonVersDocument(const QJsonObject& objet) {
    TConversion conversion;
    std::vector<TAvis>& avis = conversion.Avis;
    const QStringList connues = {kTitre,   kEnonce,  kForce, kRubriques, kElements,
                                 kIndices, kJournal, kCases, kForme};
    // A warning and no more, so a misspelt key does not block the document by itself; its field
    // simply stays unset.
    for (const QString& cle : objet.keys()) {
        if (!connues.contains(cle)) {
            Signaler(avis, false, Champ(Extrait(cle)), QStringLiteral("clé inconnue, ignorée."));
        }
    }
    TDocGrille doc;
    if (objet.contains(kForme)) {
        const auto forme = LireForme(objet[kForme], avis);
        if (!forme) {
            // Every other field is sized by the shape: nothing more to read.
            return conversion;
        }
        doc.Forme = *forme;
    }
    // Done once the shape is settled and before the journal is read, since the replay compares
    // each move with the marks on the board.
    ReinitialiserMarques(doc);
    ReinitialiserJournal(doc);
    if (objet.contains(kTitre)) {
        LireTexte(objet[kTitre], Champ(kTitre), doc.Titre, avis);
    }
    if (objet.contains(kEnonce)) {
        LireTexte(objet[kEnonce], Champ(kEnonce), doc.Enonce, avis);
    }
    if (objet.contains(kForce)) {
        // The count tells whether LireTexte has just added a notice, and so whether the last one
        // in the list is about this field.
        const std::size_t avant = avis.size();
        LireTexte(objet[kForce], Champ(kForce), doc.Force, avis);
        // The design dialog offers 1 to 7 only; the main window could not
        // change the design of a grid with any other difficulty.
        const std::string& force = doc.Force.str();
        // The digit is checked unless this field has already drawn an error, which would be told
        // twice. back() is reached when the list has grown, so it is not empty. The size test
        // likewise shields force[0]: an empty text is refused before it is indexed.
        if ((avis.size() == avant || !avis.back().Erreur) &&
            (force.size() != 1 || force[0] < '1' || force[0] > '7')) {
            Signaler(avis, true, Champ(kForce), QStringLiteral("un chiffre de 1 à 7 est attendu."));
        }
    }
    if (objet.contains(kRubriques)) {
        const auto noms = LireTableau(
            objet[kRubriques], doc.NombreRubriques(), Champ(kRubriques),
            QStringLiteral("un tableau de %1 chaînes est attendu.").arg(doc.NombreRubriques()),
            avis);
        // The array is tested in the loop condition: when LireTableau has refused it, the loop
        // ends before its first turn.
        for (int r = 1; noms && r <= doc.NombreRubriques(); ++r) {
            LireTexte(noms->at(r - 1), QStringLiteral("%1 n° %2").arg(Champ(kRubriques)).arg(r),
                      doc.Rubrique(r), avis);
        }
    }
    if (objet.contains(kElements)) {
        LireElements(objet[kElements], doc, avis);
    }
    if (objet.contains(kIndices)) {
        const auto textes =
            LireTableau(objet[kIndices], kNombreIndices, Champ(kIndices),
                        QStringLiteral("un tableau de 7 chaînes est attendu."), avis);
        for (int i = 1; textes && i <= kNombreIndices; ++i) {
            LireTexte(textes->at(i - 1), QStringLiteral("%1 n° %2").arg(Champ(kIndices)).arg(i),
                      doc.Indice(i), avis);
        }
    }
    if (objet.contains(kJournal)) {
        LireJournal(objet[kJournal], doc, avis);
    }
    // Run even after errors, so that faults of the whole document are told along with those of the
    // fields. A title of the wrong type thus gives two errors: not a string, then missing.
    ControlerDocument(doc, avis);
    // Comes after the replay, so that placing the journal's moves does not leave a grid just read
    // marked as modified.
    doc.Modifie = false;
    const bool erreur =
        std::any_of(avis.begin(), avis.end(), [](const TAvis& a) { return a.Erreur; });
    // Warnings alone, such as a cut text, an unknown key or two elements of one name, do not hold
    // the document back.
    if (!erreur) {
        conversion.Document = doc;
    }
    return conversion;
}

}  // namespace amarovelis::outil
