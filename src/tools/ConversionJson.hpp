// A grid document as one JSON object, and back.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "DocGrille.hpp"

namespace amarovelis::outil {

// The document after the replay of its journal: its texts in Unicode, the
// moves the replay kept and the marks they leave.
QJsonObject DocumentVersJson(const TDocGrille& doc);

struct TAvis {
    bool Erreur = false;  // an error stops the conversion; a warning does not
    QString Texte;        // names the field concerned
};

struct TConversion {
    std::optional<TDocGrille> Document;  // nothing as soon as one error was found
    std::vector<TAvis> Avis;
};

// The document that "&Nouveau" followed by the journal's moves would hold. A
// missing key leaves its field empty ("force" then "4"); "cases" is ignored,
// since the marks follow from the journal. A text longer than its field is cut
// with a warning; a character that Windows-1252 cannot hold, a value of the
// wrong kind, or a journal that the program could not have made is an error.
TConversion JsonVersDocument(const QJsonObject& objet);

}  // namespace amarovelis::outil
