/*
 * Runs the amarovelis-grd program for the tests and prepares or reads back what it works on.
 * Lancer starts the process and Terminer collects its exit code and output; JsonDe, GenererGrille
 * and CreerGrille are built on Lancer. Most failures are reported to GoogleTest without stopping
 * the caller, which then gets an empty or default result. The rest builds JSON samples, scripts
 * and expected boards, and prints Qt values in failure messages.
 */
#include "Outil.hpp"

#include <gtest/gtest.h>

#include <QChar>
#include <QFile>
#include <QIODevice>
#include <QJsonDocument>
#include <QLatin1Char>
#include <QProcess>
#include <QTemporaryDir>

TExecution Lancer(const QStringList& arguments, const QByteArray& entree) {
    QProcess processus;
    processus.start(QStringLiteral(AMAROVELIS_GRD), arguments);
    TExecution execution;
    if (!processus.waitForStarted(10000)) {
        ADD_FAILURE() << "amarovelis-grd ne démarre pas";
        return execution;
    }
    processus.write(entree);
    // Closing the channel sends end of file; a program that reads its input to the end would
    // otherwise wait until the timeout.
    processus.closeWriteChannel();
    return Terminer(processus);
}

TExecution Terminer(QProcess& processus) {
    TExecution execution;
    if (!processus.waitForFinished(30000)) {
        processus.kill();
        // A killed process must still be waited for before its QProcess is destroyed.
        processus.waitForFinished();
        ADD_FAILURE() << "amarovelis-grd ne s'arrête pas";
        return execution;
    }
    // After a crash exitCode has no meaning, so -1 stands for it and cannot pass for a success.
    execution.Code = processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1;
    execution.Sortie = processus.readAllStandardOutput();
    execution.Erreur = processus.readAllStandardError();
    return execution;
}

QString Fixture(const QString& nom) {
    return QStringLiteral(AMAROVELIS_FIXTURES "/") + nom;
}

QByteArray LireOctets(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "lecture impossible : " << chemin.toStdString();
        return {};
    }
    return fichier.readAll();
}

void EcrireOctets(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    // ASSERT needs a function that returns void, and it leaves only this function: the caller goes
    // on after a failed write.
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
    ASSERT_EQ(fichier.write(octets), octets.size());
}

QJsonObject JsonDe(const QString& grille) {
    const TExecution execution = Lancer({QStringLiteral("json"), grille});
    EXPECT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    // Output that is not valid JSON gives a null document, hence an empty object and not an error
    // here.
    return QJsonDocument::fromJson(execution.Sortie).object();
}

QJsonObject GrilleEssai() {
    const auto tableau = [](QStringList noms) { return QJsonArray::fromStringList(noms); };
    QJsonObject objet;
    objet[QStringLiteral("titre")] = QStringLiteral("Essai");
    objet[QStringLiteral("rubriques")] =
        tableau({QStringLiteral("Prénom"), QStringLiteral("Animal"), QStringLiteral("Couleur"),
                 QStringLiteral("Âge >")});
    // One inner array per category, in the order of "rubriques", with five elements each. Accents
    // and the spaces around "Ours" are part of the sample.
    objet[QStringLiteral("elements")] = QJsonArray{
        tableau({QStringLiteral("Alice"), QStringLiteral("Bruno"), QStringLiteral("Chloé"),
                 QStringLiteral("David"), QStringLiteral("Émile")}),
        tableau({QStringLiteral("Lion"), QStringLiteral("Girafe"), QStringLiteral("Zèbre"),
                 QStringLiteral(" Ours  "), QStringLiteral("Panda")}),
        tableau({QStringLiteral("Rouge"), QStringLiteral("Vert"), QStringLiteral("Bleu"),
                 QStringLiteral("Jaune"), QStringLiteral("Noir")}),
        tableau({QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                 QStringLiteral("10")}),
    };
    return objet;
}

// The file name is fixed, so two calls with the same folder aim at the same grid. The path is
// returned even when the program fails, and theme is read as Latin-1, so it should stay plain
// ASCII.
QString GenererGrille(const QTemporaryDir& dossier, const char* theme, int force, int graine) {
    const QString grille = dossier.filePath(QStringLiteral("zoo.GRD"));
    const TExecution generer =
        Lancer({QStringLiteral("generer"), QStringLiteral("--force"), QString::number(force),
                QStringLiteral("--theme"), QString::fromLatin1(theme), QStringLiteral("--graine"),
                QString::number(graine), grille});
    EXPECT_EQ(generer.Code, 0) << generer.Erreur.toStdString();
    return grille;
}

// The JSON source is kept beside the grid: "a.GRD" is made from "a.GRD.json". Unlike
// GenererGrille, a failure returns an empty path.
QString CreerGrille(const QTemporaryDir& dossier, const QJsonObject& objet, const QString& nom) {
    const QString json = dossier.filePath(nom + QStringLiteral(".json"));
    EcrireOctets(json, QJsonDocument(objet).toJson());
    const QString grille = dossier.filePath(nom);
    const TExecution execution = Lancer({QStringLiteral("create"), json, grille});
    EXPECT_EQ(execution.Code, 0) << execution.Erreur.toStdString();
    return execution.Code == 0 ? grille : QString();
}

QByteArray Script(std::initializer_list<const char*> lignes) {
    QByteArray script;
    for (const char* ligne : lignes) {
        // Every space becomes a tab, so "x 1 2" is sent as three fields and no field can itself
        // contain a space.
        script += QByteArray(ligne).replace(' ', '\t') + '\n';
    }
    return script;
}

QJsonArray CasesApres(const QStringList& journal) {
    // Zones, rows and columns count from 1, so index 0 is left unused in each dimension.
    QChar marques[7][6][6];
    for (auto& zone : marques) {
        for (auto& ligne : zone) {
            for (QChar& marque : ligne) {
                marque = QLatin1Char('B');
            }
        }
    }
    for (const QString& coup : journal) {
        // Character 1 of a move is the mark and characters 2 to 4 are the zone, row and column:
        // "?O123" puts "O" in zone 1, row 2, column 3. They must be digits within those bounds, as
        // nothing is checked here. A later move on the same cell replaces the earlier one.
        marques[coup[2].digitValue()][coup[3].digitValue()][coup[4].digitValue()] = coup[1];
    }
    QJsonArray zones;
    for (int z = 1; z <= 6; ++z) {
        QJsonArray lignes;
        for (int l = 1; l <= 5; ++l) {
            QJsonArray colonnes;
            for (int c = 1; c <= 5; ++c) {
                // The arrays count from 0, so that cell is read back as zones[0][1][2]. A cell
                // without a move stays "B".
                colonnes.append(QString(marques[z][l][c]));
            }
            lignes.append(colonnes);
        }
        zones.append(lignes);
    }
    return zones;
}

QStringList Chaines(const QJsonArray& tableau) {
    QStringList chaines;
    for (const QJsonValue& valeur : tableau) {
        // A value that is not a string becomes an empty one, which keeps the positions aligned.
        chaines << valeur.toString();
    }
    return chaines;
}

// GoogleTest finds PrintTo through the namespace of its argument, so these overloads must stay
// outside any namespace, like the Qt types they print.
void PrintTo(const QString& texte, std::ostream* flux) {
    *flux << '"' << texte.toStdString() << '"';
}

// The items are not quoted, so one that contains a space looks like two.
void PrintTo(const QStringList& textes, std::ostream* flux) {
    *flux << textes.join(QLatin1Char(' ')).toStdString();
}

void PrintTo(const QJsonArray& tableau, std::ostream* flux) {
    *flux << QJsonDocument(tableau).toJson(QJsonDocument::Compact).toStdString();
}

void PrintTo(const QJsonObject& objet, std::ostream* flux) {
    *flux << QJsonDocument(objet).toJson(QJsonDocument::Compact).toStdString();
}

// A leading "@" stands for the folder: "@/zoo.GRD" becomes its path followed by "/zoo.GRD". The
// slash has to be in the argument, and an "@" further on is left alone.
QStringList DansDossier(const QStringList& arguments, const QTemporaryDir& dossier) {
    QStringList resultat;
    for (const QString& argument : arguments) {
        resultat << (argument.startsWith(QLatin1Char('@')) ? dossier.path() + argument.mid(1)
                                                           : argument);
    }
    return resultat;
}
