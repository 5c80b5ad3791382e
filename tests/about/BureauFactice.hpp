// A desktop that records what it is asked to open, and knows the types it is told.
#pragma once

#include <QString>
#include <QStringList>

#include "Bureau.hpp"

namespace amarovelis {

class TBureauFactice : public IBureau {
  public:
    QStringList Adresses;
    QStringList Fichiers;
    QStringList TypesConnus;
    bool Accepte = true;

    bool OuvrirAdresse(const QString& adresse) override {
        Adresses << adresse;
        return Accepte;
    }
    bool OuvrirFichier(const QString& chemin) override {
        Fichiers << chemin;
        return Accepte;
    }
    bool ConnaitType(const QString& typeMime) override { return TypesConnus.contains(typeMime); }
};

}  // namespace amarovelis
