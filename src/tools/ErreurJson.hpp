// A JSON text that QJsonDocument refused, told on one line in French.
#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QString>

namespace amarovelis::outil {

// "JSON invalide à l'octet 12, dans « titre » : chaîne non terminée." The
// field is the last key opened before the error, when there is one.
QString DecrireErreurJson(const QJsonParseError& erreur, const QByteArray& json);

}  // namespace amarovelis::outil
