// A main window over a temporary data folder, with its boxes answered in code.
#pragma once

#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "DialoguesFactices.hpp"
#include "Form1.hpp"

namespace amarovelis {

struct TBanc {
    QTemporaryDir dossier;
    TDialoguesFactices* dialogues = nullptr;  // owned by the window
    std::unique_ptr<TForm1> fenetre;

    TBanc() { Creer(); }

    void Creer() {
        auto d = std::make_unique<TDialoguesFactices>();
        dialogues = d.get();
        fenetre = std::make_unique<TForm1>(dossier.path(), std::move(d));
    }

    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }

    // Copies a fixture into the data folder and returns its path there.
    QString Copier(const QString& fixture, const QString& nom) const {
        const QString cible = Chemin(nom);
        QFile::remove(cible);
        QFile::copy(QStringLiteral(AMAROVELIS_FIXTURES "/") + fixture, cible);
        QFile(cible).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return cible;
    }

    // "&Ouvrir..." on a file, answering the dialog.
    void Ouvrir(const QString& chemin) {
        dialogues->FichiersAOuvrir.push_back(chemin);
        fenetre->Ouvrir1Click();
    }

    QString OuvrirZoo() {
        const QString chemin = Copier(QStringLiteral("zoo.GRD"), QStringLiteral("zoo.GRD"));
        Ouvrir(chemin);
        return chemin;
    }
};

}  // namespace amarovelis
