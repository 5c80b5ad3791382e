// Where the document's Windows-1252 texts meet Qt's Unicode strings.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace amarovelis {

QString VersQString(std::string_view cp1252);

// Nothing when the text holds a character that Windows-1252 cannot store.
std::optional<std::string> VersCp1252(const QString& texte);

// A text shown on one line (a window caption, a status line): each line
// break, whatever its kind, becomes a blank.
QString SurUneLigne(QString texte);

// The characters of a text that Windows-1252 cannot store, each once, in order.
QString CaracteresHorsCp1252(const QString& texte);

}  // namespace amarovelis
