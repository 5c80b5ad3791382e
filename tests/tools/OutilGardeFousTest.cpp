// What the companion refuses, warns about and escapes: one table per command.
// Every case checks the exit status, whether the output file was written, the
// words of standard error, and that nothing raw or endless reached the
// terminal.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "Outil.hpp"

namespace {

// One row of a table run by Verifier. Rows are filled by position, so changing the order of the
// fields means changing every table.
struct TCas {
    const char* Nom;
    QStringList Arguments;  // "@" stands for the working folder
    QByteArray Entree;      // the JSON file "entree.json" for create, standard input for play
    int Code;
    bool Ecrit;            // "sortie.GRD" exists afterwards
    QStringList Messages;  // parts of standard output or error
};

// The output name here and in kPlay must remain "sortie.GRD", the one Verifier looks for when it
// checks Ecrit.
const QStringList kCreate = {"create", "@/entree.json", "@/sortie.GRD"};
const QStringList kPlay = {"play", "@/zoo.GRD", "@/sortie.GRD"};

// Raw control characters (tab and line feed apart) and endless lines.
void VerifierTerminal(const QByteArray& texte, bool messages) {
    for (const char c : texte) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass for a control
        // character below 0x20. The cast keeps UTF-8 accents from being rejected.
        const auto octet = static_cast<unsigned char>(c);
        ASSERT_FALSE((octet < 0x20 && c != '\t' && c != '\n') || octet == 0x7F)
            << "caractère de contrôle " << int(octet) << " dans : " << texte.toStdString();
    }
    // These two bytes are U+009B in UTF-8, a single character that can open a terminal sequence
    // just as escape and "[" do. Both are above 0x7F, so the loop above lets them through.
    EXPECT_FALSE(texte.contains("\xC2\x9B")) << texte.toStdString();
    // Lengths are checked only on request, since JSON output may rightly have long lines. The
    // limit counts bytes, so an accented letter in UTF-8 takes two or more.
    for (const QByteArray& ligne : messages ? texte.split('\n') : QByteArrayList()) {
        EXPECT_LT(ligne.size(), 400) << ligne.left(100).toStdString();
    }
}

// Runs each case in a new folder with its own copy of the grid, so no case sees the output of
// another. The grid arrives as bytes, which lets a test pass an altered one without touching the
// fixture.
void Verifier(const std::vector<TCas>& cas, const QByteArray& zoo) {
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        EcrireOctets(dossier.filePath(QStringLiteral("zoo.GRD")), zoo);
        // The command decides where Entree goes: to a file for create, to standard input for the
        // rest.
        const bool create = c.Arguments.value(0) == QLatin1String("create");
        if (create) {
            EcrireOctets(dossier.filePath(QStringLiteral("entree.json")), c.Entree);
        }
        const TExecution execution =
            Lancer(DansDossier(c.Arguments, dossier), create ? QByteArray() : c.Entree);
        EXPECT_EQ(execution.Code, c.Code) << execution.Erreur.toStdString();
        // Compared in both directions: a refused command must not write the file, and one that
        // only warns must still write it.
        EXPECT_EQ(QFile::exists(dossier.filePath(QStringLiteral("sortie.GRD"))), c.Ecrit);
        // The two streams are joined, so a message is found on either one, and a table does not
        // say which.
        const QString texte = QString::fromUtf8(execution.Sortie + execution.Erreur);
        for (const QString& message : c.Messages) {
            EXPECT_TRUE(texte.contains(message))
                << message.toStdString() << " absent de : " << texte.toStdString();
        }
        VerifierTerminal(execution.Sortie, true);
        VerifierTerminal(execution.Erreur, true);
        // The input grid must come out byte for byte the same, even when play succeeds, because
        // its result goes to another file.
        EXPECT_EQ(LireOctets(dossier.filePath(QStringLiteral("zoo.GRD"))), zoo);
    }
}

// Starts from the trial grid and replaces or adds one key, so that the rest of the input cannot be
// what sets off the expected message.
QByteArray Avec(const char* cle, const QJsonValue& valeur) {
    QJsonObject objet = GrilleEssai();
    objet[QLatin1String(cle)] = valeur;
    return QJsonDocument(objet).toJson();
}

// Numbers count from 1, as in the messages: ElementEn(3, 1, "Lion") changes index 2, then index 0.
// Qt's JSON arrays are values, so each changed copy has to be stored back into its parent,
// innermost first.
QByteArray ElementEn(int rubrique, int element, const QString& nom) {
    QJsonObject objet = GrilleEssai();
    QJsonArray elements = objet[QStringLiteral("elements")].toArray();
    QJsonArray noms = elements[rubrique - 1].toArray();
    noms[element - 1] = nom;
    elements[rubrique - 1] = noms;
    objet[QStringLiteral("elements")] = elements;
    return QJsonDocument(objet).toJson();
}

// The number at the end keeps the keys distinct, as an object holds one value for each key.
// ClesInconnues(100, 1) gives "k0" to "k99"; ClesInconnues(1, 5000) gives one key of 5001
// characters.
QByteArray ClesInconnues(int nombre, int longueur) {
    QJsonObject objet = GrilleEssai();
    for (int k = 0; k < nombre; ++k) {
        objet[QString(longueur, QLatin1Char('k')) + QString::number(k)] = k;
    }
    return QJsonDocument(objet).toJson();
}

// A missing key is a different input from an empty title, though both must end in the same
// message.
QByteArray SansTitre() {
    QJsonObject objet = GrilleEssai();
    objet.remove(QStringLiteral("titre"));
    return QJsonDocument(objet).toJson();
}

// Compared character for character, so the spelling must stay that of the program's message.
const QString kDoublon = QStringLiteral(
    "2 éléménts ne doivent pas avoir le même nom (mettre une lettre devant par exemple)");

// Refusals expect status 1 and no output; warnings expect status 0 and a written grid. A change
// that turns one into the other fails on both counts.
TEST(OutilGardeFous, CreateRefuseCeQueLeProgrammeNeSaitGarder) {
    const QByteArray essai = QJsonDocument(GrilleEssai()).toJson();
    QByteArray enDouble = essai;
    // A QJsonObject cannot hold a key twice, so the duplicate is put into the serialized text.
    enDouble.replace("\"titre\"", "\"titre\": \"Autre\", \"titre\"");
    QByteArray enDoubleEchappe = essai;
    enDoubleEchappe.replace("\"titre\"", "\"\\u0074itre\": \"Autre\", \"titre\"");
    // Well-formed JSON of just over 2097152 bytes, so its size alone is what has to be refused,
    // the limit being 1048576.
    const QByteArray enorme = "{\"titre\": \"" + QByteArray(2 * 1024 * 1024, 'a') + "\"}";
    const QString controle = QStringLiteral("caractère de contrôle");
    // With 100 unknown keys, 80 warnings are counted but not shown, which leaves 20 on screen. "
    // Ours" must clash with "Ours", so blanks around a name do not make it different. The path
    // "@/sortie.GRD/" is refused as a folder even though nothing of that name exists, because of
    // its final slash.
    Verifier(
        {
            {"titre absent", kCreate, SansTitre(), 1, false, {"« titre » : manquant ou vide"}},
            {"titre vide", kCreate, Avec("titre", ""), 1, false, {"« titre » : manquant ou vide"}},
            {"tabulation dans le titre",
             kCreate,
             Avec("titre", "a\tb"),
             1,
             false,
             {"« titre » : " + controle}},
            {"échappement dans le titre",
             kCreate,
             Avec("titre", "a\x1b[2Jb"),
             1,
             false,
             {"« titre » : " + controle}},
            {"bip dans la force",
             kCreate,
             Avec("force", "\a"),
             1,
             false,
             {"« force » : " + controle}},
            {"fin de ligne dans une rubrique",
             kCreate,
             Avec("rubriques", QJsonArray::fromStringList({"A", "B\nC", "D", "E"})),
             1,
             false,
             {"« rubriques » n° 2 : " + controle}},
            {"retour chariot dans un élément",
             kCreate,
             ElementEn(3, 1, "Ro\rouge"),
             1,
             false,
             {"« elements », rubrique 3, n° 1 : " + controle}},
            {"clé donnée deux fois",
             kCreate,
             enDouble,
             1,
             false,
             {"« titre » : clé donnée deux fois"}},
            {"clé donnée deux fois, écrite autrement",
             kCreate,
             enDoubleEchappe,
             1,
             false,
             {"« titre » : clé donnée deux fois"}},
            {"fichier JSON démesuré", kCreate, enorme, 1, false, {"dépasse 1048576 octets"}},
            {"sortie vide",
             {"create", "@/entree.json", ""},
             essai,
             1,
             false,
             {"nom de fichier de sortie vide"}},
            {"sortie « . »",
             {"create", "@/entree.json", "@/."},
             essai,
             1,
             false,
             {"est un dossier"}},
            {"sortie dossier",
             {"create", "@/entree.json", "@"},
             essai,
             1,
             false,
             {"est un dossier"}},
            {"sortie finissant par /",
             {"create", "@/entree.json", "@/sortie.GRD/"},
             essai,
             1,
             false,
             {"est un dossier"}},
            // Warnings: the grid is written.
            {"énoncé sur deux lignes", kCreate, Avec("enonce", "Un\r\ndeux\tpas"), 0, true, {}},
            {"deux éléments du même nom",
             kCreate,
             ElementEn(3, 1, "Lion"),
             0,
             true,
             {"« elements » « Lion » : " + kDoublon}},
            {"noms égaux, blancs à part",
             kCreate,
             ElementEn(4, 2, " Ours"),
             0,
             true,
             {"« elements » « Ours » : " + kDoublon}},
            {"avertissements comptés",
             kCreate,
             ClesInconnues(100, 1),
             0,
             true,
             {"80 autres avertissements non affichés"}},
            {"clé démesurée citée en bref",
             kCreate,
             ClesInconnues(1, 5000),
             0,
             true,
             {"« kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk… » : clé inconnue"}},
        },
        LireOctets(Fixture(QStringLiteral("zoo.GRD"))));
}

TEST(OutilGardeFous, PlayDitCeQuiNePeutSeJouer) {
    QByteArray paires;
    for (int k = 0; k < 30; ++k) {
        paires += "paire\tAlice\tPersonne\tN\n";
    }
    Verifier(
        {
            {"nom inconnu",
             kPlay,
             Script({"non Z1 1 1", "paire Alice Zorro O"}),
             0,
             true,
             {"ligne 2 : paire : « Zorro » n'est le nom d'aucun élément ; la ligne ne fait rien."}},
            {"deux éléments d'une rubrique",
             kPlay,
             Script({"paire Alice Bruno N"}),
             0,
             true,
             {"ligne 1 : paire : « Alice » et « Bruno » sont de la même rubrique"}},
            {"avertissements comptés",
             kPlay,
             paires,
             0,
             true,
             {"ligne 20 : paire", "10 autres avertissements non affichés"}},
            {"script démesuré",
             kPlay,
             QByteArray(2 * 1024 * 1024, '\n'),
             1,
             false,
             {"le script dépasse 1048576 octets", "Rien n'a été joué ni écrit."}},
            {"ligne démesurée",
             kPlay,
             "non\tZ1\t1\t1\n\n#" + QByteArray(1999, 'x') + '\n',
             1,
             false,
             {"ligne 3 : ligne de 2000 octets, 1024 au plus."}},
            {"commande démesurée citée en bref",
             kPlay,
             QByteArray(1000, 'z') + '\n',
             1,
             false,
             {"« zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz… »"}},
            {"échappement cité, échappé",
             kPlay,
             "oui\tZ\x1b[2J\t1\t1\n",
             1,
             false,
             {"zone « Z\\u001B[2J »"}},
            {"sortie vide",
             {"play", "@/zoo.GRD", ""},
             Script({"non Z1 1 1"}),
             1,
             false,
             {"nom de fichier de sortie vide"}},
            {"sortie « . »",
             {"play", "@/zoo.GRD", "@/."},
             Script({"non Z1 1 1"}),
             1,
             false,
             {"est un dossier"}},
            {"sortie « .. »",
             {"play", "@/zoo.GRD", "@/.."},
             Script({"non Z1 1 1"}),
             1,
             false,
             {"est un dossier"}},
        },
        LireOctets(Fixture(QStringLiteral("zoo.GRD"))));
}

// A grid file can hold any byte: what show prints of it is escaped.
TEST(OutilGardeFous, ShowEchappeLesCaracteresDeControle) {
    // The title starts at offset 1, so "Le zoo" has its "z" at offset 4 and the next "o" at 5. The
    // final "o" is kept to show that the text goes on after the escapes.
    QByteArray zoo = LireOctets(Fixture(QStringLiteral("zoo.GRD")));
    zoo[4] = '\x1b';  // "Le zoo": the z, then an undefined byte that reads as U+0081
    zoo[5] = '\x81';
    const QStringList show = {"show", "@/zoo.GRD"};
    // Ecrit is false although the command succeeds, because show writes no grid.
    Verifier({{"titre", show, {}, 0, false, {"Titre : Le \\u001B\\u0081o\n"}}}, zoo);
    // Verifier creates only "zoo.GRD", so this file cannot be opened, and the name quoted in the
    // error must be escaped as well.
    Verifier({{"nom de fichier", {"show", "@/a\x1b[2Jb.GRD"}, {}, 1, false, {"a\\u001B[2Jb.GRD"}}},
             zoo);
}

// The JSON stays valid and means the same text.
TEST(OutilGardeFous, JsonEchappeLesCaracteresDeControleCommeJson) {
    QTemporaryDir dossier;
    QByteArray zoo = LireOctets(Fixture(QStringLiteral("zoo.GRD")));
    // JSON allows a raw 0x7F inside a string, so valid JSON is not enough here: the byte must also
    // be kept from reaching the terminal.
    zoo[4] = '\x7f';
    zoo[5] = '\x81';
    const QString grille = dossier.filePath(QStringLiteral("zoo.GRD"));
    EcrireOctets(grille, zoo);
    const TExecution execution = Lancer({QStringLiteral("json"), grille});
    ASSERT_EQ(execution.Code, 0);
    // Passing false leaves out the line length limit, which is meant for messages.
    VerifierTerminal(execution.Sortie, false);
    // Parsing the output turns the escapes back into characters, so this shows that the title kept
    // its meaning and was not merely stripped.
    EXPECT_EQ(QJsonDocument::fromJson(execution.Sortie).object()[QStringLiteral("titre")],
              QStringLiteral("Le \u007f\u0081o"));
}

}  // namespace
