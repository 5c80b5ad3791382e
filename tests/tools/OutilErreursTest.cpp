// Failures: the exit status, a message that says where, and the output file
// left exactly as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1Char>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include <sys/stat.h>
#include <utility>

#include "Outil.hpp"

namespace {

// Checks that a failing run reports its reason and changes no file. Verifier does this for tables
// of TCasErreur: for each case it fills a new folder, runs the tool, then compares the exit code,
// a part of the message, and the bytes of the output and of the grid. The tests for unreadable
// grids, bad JSON, bad script lines and wrong usage only supply cases to it. Named pipes and the
// help text need other checks and call Lancer directly. This text is what the output file holds
// before each run and must still hold after it.
const QByteArray kAncien = "ancien contenu";

// One expected failure. Arguments go through DansDossier, so a case can name files in a folder
// that does not exist until Verifier creates it.
struct TCasErreur {
    const char* Nom;
    QStringList Arguments;  // "@" stands for the working folder
    // In these tables 1 is a command that could not be carried out and 2 a command line that could
    // not be understood.
    int Code;
    QString Message;  // a part of standard error
};

// Runs each case in a folder holding a short grid file (6242 bytes), a grid
// without title, the sample grid, an output file "sortie" that must survive and,
// when given, the JSON input "entree.json".
void Verifier(const std::vector<TCasErreur>& cas, const QByteArray& entree = {},
              const QByteArray& json = {}) {
    for (const TCasErreur& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Created inside the loop so that no case sees files left by the one before.
        QTemporaryDir dossier;
        const QByteArray zoo = LireOctets(Fixture(QStringLiteral("zoo.GRD")));
        EcrireOctets(dossier.filePath(QStringLiteral("zoo.GRD")), zoo);
        // One byte short of a full grid file of 6243 bytes, the smallest truncation there is.
        EcrireOctets(dossier.filePath(QStringLiteral("court.GRD")), zoo.left(6242));
        EcrireOctets(dossier.filePath(QStringLiteral("sortie")), kAncien);
        if (!json.isEmpty()) {
            EcrireOctets(dossier.filePath(QStringLiteral("entree.json")), json);
        }
        QByteArray sansTitre = zoo;
        // Writing to the copy detaches it from zoo, which stays intact for the comparison after
        // the run. A zero first byte makes the tool read an empty title.
        sansTitre[0] = '\0';
        EcrireOctets(dossier.filePath(QStringLiteral("vide.GRD")), sansTitre);
        const TExecution execution = Lancer(DansDossier(c.Arguments, dossier), entree);
        EXPECT_EQ(execution.Code, c.Code);
        EXPECT_TRUE(QString::fromUtf8(execution.Erreur).contains(c.Message))
            << execution.Erreur.toStdString();
        // A command that fails must not leave part of a result on standard output.
        EXPECT_TRUE(execution.Sortie.isEmpty()) << execution.Sortie.toStdString();
        EXPECT_EQ(LireOctets(dossier.filePath(QStringLiteral("sortie"))), kAncien);
        EXPECT_EQ(LireOctets(dossier.filePath(QStringLiteral("zoo.GRD"))), zoo);
        // "create" adds ".GRD" to a name without suffix, so a wrongly written grid would land here
        // and leave "sortie" itself untouched.
        EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("sortie.GRD"))));
    }
}

TEST(OutilErreurs, GrillesIllisibles) {
    // Both ends are covered: inputs that are missing, cut short or untitled, and good grids whose
    // output folder is missing. "play" and "create" name "@/sortie", so its old content is at
    // stake.
    Verifier({
        {"show, fichier absent", {"show", "@/absent.GRD"}, 1, "introuvable"},
        {"json, fichier court", {"json", "@/court.GRD"}, 1, "fin du fichier"},
        {"render, fichier court", {"render", "@/court.GRD", "@/sortie"}, 1, "fin du fichier"},
        {"render, dossier absent", {"render", "@/zoo.GRD", "@/absent/x.png"}, 1, "introuvable"},
        {"pdf, fichier court", {"pdf", "@/court.GRD", "@/sortie"}, 1, "fin du fichier"},
        {"pdf, dossier absent", {"pdf", "@/zoo.GRD", "@/absent/x.pdf"}, 1, "introuvable"},
        {"play, fichier court", {"play", "@/court.GRD", "@/sortie"}, 1, "fin du fichier"},
        {"play, grille sans titre", {"play", "@/vide.GRD", "@/sortie"}, 1, "titre vide"},
        {"create, entrée absente", {"create", "@/absent.json", "@/sortie"}, 1, "introuvable"},
    });
}

// A named pipe is neither read (with no writer, reading it would wait
// forever) nor replaced by a plain file, as input, as output or through a link.
TEST(OutilErreurs, TubesNommesRefusesSansAttendre) {
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube.GRD"));
    // The tool needs a real pipe in the file system; encodeName turns the Qt path into the bytes
    // that the system call expects.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
    const QString lien = dossier.filePath(QStringLiteral("lien.GRD"));
    ASSERT_TRUE(QFile::link(tube, lien));
    const QString zoo = Fixture(QStringLiteral("zoo.GRD"));
    // The pipe appears as input and as output, each time both by its own name and through the
    // link, since a check on the link alone would not see what it leads to.
    const QList<QStringList> cas = {
        {QStringLiteral("show"), tube},
        {QStringLiteral("json"), lien},
        {QStringLiteral("render"), tube, dossier.filePath(QStringLiteral("x.png"))},
        {QStringLiteral("render"), zoo, lien},
        {QStringLiteral("create"), tube, dossier.filePath(QStringLiteral("x.GRD"))},
        {QStringLiteral("play"), tube},
        {QStringLiteral("play"), zoo, tube},
    };
    for (const QStringList& arguments : cas) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const TExecution execution = Lancer(arguments);
        EXPECT_EQ(execution.Code, 1);
        EXPECT_TRUE(QString::fromUtf8(execution.Erreur).contains(QStringLiteral("tube nommé")))
            << execution.Erreur.toStdString();
        // Not a plain file any more would also be true of a deleted pipe, so the folder listing
        // below completes this check.
        EXPECT_EQ(QFileInfo(tube).isFile(), false);
        // QDir::System is needed for pipes to be listed at all. The exact list also shows that no
        // x.png, x.GRD or temporary file was left behind.
        EXPECT_EQ(
            QDir(dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
            (QStringList{QStringLiteral("lien.GRD"), QStringLiteral("tube.GRD")}));
    }
}

TEST(OutilErreurs, JsonInvalideNEcritRien) {
    // Starts from a valid grid and replaces one key, so the message can only come from that key.
    const auto objet = [](const char* cle, const QJsonValue& valeur) {
        QJsonObject o = GrilleEssai();
        o[QLatin1String(cle)] = valeur;
        return QJsonDocument(o).toJson();
    };
    QStringList trop;
    // The moves alternate B to O and O to B on one cell, so each one agrees with the mark before
    // it and the number of moves is the only fault.
    for (int k = 0; k < 600; ++k) {
        trop << (k % 2 == 0 ? QStringLiteral("BO111") : QStringLiteral("OB111"));
    }
    // A move is written as old mark, new mark, zone, line, column: BO111 puts O on an empty cell.
    // BO711 names a seventh zone where there are six, and BB111 changes nothing. In the clue list
    // "€" at place 4 is accepted, as Windows-1252 has it, so the error must name place 7.
    const std::vector<std::pair<QByteArray, QString>> cas = {
        {"{\"titre\": ", "JSON invalide"},
        {"[\"Essai\"]", "un objet JSON est attendu"},
        {objet("titre", QStringLiteral("Grille ☃")), "« titre »"},
        {objet("titre", 12), "« titre »"},
        {objet("force", QStringLiteral("8")), "« force »"},
        {objet("rubriques", QJsonArray{QStringLiteral("A"), QStringLiteral("B")}), "« rubriques »"},
        {objet("elements", QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{}, QJsonArray{}}),
         "« elements »"},
        {objet("indices", QJsonArray::fromStringList({"", "", "", "€", "", "", "日"})),
         "« indices » n° 7"},
        {objet("journal", QJsonArray::fromStringList({"BO111", "BX111"})), "« journal », coup 2"},
        {objet("journal", QJsonArray::fromStringList({"BO111", "BO711"})), "« journal », coup 2"},
        // The cell holds O at the second move, not B: undo would restore a wrong mark.
        {objet("journal", QJsonArray::fromStringList({"BO111", "BN111"})), "« journal », coup 2"},
        {objet("journal", QJsonArray::fromStringList({"BB111"})), "« journal », coup 1"},
        {objet("journal", QJsonArray::fromStringList(trop)), "« journal »"},
    };
    for (const auto& [json, message] : cas) {
        SCOPED_TRACE(json.left(60).toStdString());
        // The JSON goes in as a file, the third argument; the empty second one leaves standard
        // input empty.
        Verifier({{"create", {"create", "@/entree.json", "@/sortie"}, 1, message}}, {}, json);
    }
}

TEST(OutilErreurs, LigneMalFormeeNommeeEtRienNEstJoue) {
    // Near misses of valid lines: zone or line out of range, a missing field, blanks where tabs
    // are required, a capital letter, a trailing tab that adds an empty field, an unknown mark, a
    // byte that is not UTF-8, and blanks alone.
    const std::vector<std::pair<QByteArray, QString>> lignes = {
        {"oui\tZ7\t1\t1", "ligne 2"},
        {"oui\tZ1\t0\t1", "ligne 2"},
        {"oui\tZ1\t1", "ligne 2"},
        {"oui Z1 1 1", "ligne 2"},
        {"Oui\tZ1\t1\t1", "ligne 2"},
        {"annuler\t", "ligne 2"},
        {"paire\tA\tB\tX", "ligne 2"},
        {"paire\tA\tB", "ligne 2"},
        {"paire\t☃\tB\tN", "ligne 2"},
        {"non\tZ1\t1\t1\xff", "ligne 2"},
        {"  ", "ligne 2"},
    };
    for (const auto& [ligne, message] : lignes) {
        SCOPED_TRACE(ligne.toStdString());
        const QByteArray script = "non\tZ1\t1\t1\n" + ligne + "\nnon\tZ1\t1\t2\n";
        // With an output file, and saving back to the grid itself.
        Verifier({{"avec sortie", {"play", "@/zoo.GRD", "@/sortie"}, 1, message},
                  {"sans sortie", {"play", "@/zoo.GRD"}, 1, message}},
                 script);
    }
}

TEST(OutilErreurs, MauvaisUsageSortAvecDeux) {
    // The messages must quote the faulty word or the command's usage. "--rules" fails in three
    // ways: a letter outside A, B and C, no value after it, and use with a command other than
    // "play".
    Verifier({
        {"rien", {}, 2, "commande manquante"},
        {"commande inconnue", {"dump", "@/zoo.GRD"}, 2, "dump"},
        {"opérande manquant", {"render", "@/zoo.GRD"}, 2, "render FICHIER SORTIE.png"},
        {"opérande en trop", {"show", "@/zoo.GRD", "@/sortie"}, 2, "show FICHIER"},
        {"pdf sans sortie", {"pdf", "@/zoo.GRD"}, 2, "pdf [--solution] FICHIER SORTIE.pdf"},
        {"option inconnue", {"json", "--force", "@/zoo.GRD"}, 2, "--force"},
        {"règle inconnue", {"play", "--rules", "ABD", "@/zoo.GRD", "@/sortie"}, 2, "ABD"},
        {"--rules sans lettres", {"play", "@/zoo.GRD", "--rules"}, 2, "--rules"},
        {"--rules hors de play", {"create", "--rules", "A", "@/x.json", "@/sortie"}, 2, "--rules"},
    });
}

TEST(OutilErreurs, AideDecritChaqueCommande) {
    const TExecution execution = Lancer({QStringLiteral("--help")});
    EXPECT_EQ(execution.Code, 0);
    const QString aide = QString::fromUtf8(execution.Sortie);
    for (const char* commande :
         {"show FICHIER", "json FICHIER", "create ENTREE.json SORTIE", "render FICHIER SORTIE.png",
          "pdf [--solution] FICHIER SORTIE.pdf", "play [--rules ABC] FICHIER [SORTIE]",
          "resoudre [--json | --commentee] FICHIER"}) {
        EXPECT_TRUE(aide.contains(QLatin1String(commande))) << commande;
    }
    // The expected text spans a line break, so wrapping the help differently breaks this check
    // even if the words stay the same.
    EXPECT_TRUE(
        aide.contains(QStringLiteral("3 (play) grille enregistrée, mais une commande au moins\n"
                                     "refusée : un coup parce que le journal est plein")))
        << execution.Sortie.toStdString();
}

}  // namespace
