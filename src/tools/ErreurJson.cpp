/*
 * Turns a parse failure of QJsonDocument into one French sentence. DecrireErreurJson gives the
 * byte offset and the reason that Raison finds for the error code; between the two it names the
 * key that DerniereCle finds by scanning the raw bytes before that offset. The scan works on the
 * text itself, since a refused text yields no document to search.
 */
#include "ErreurJson.hpp"

#include <QLatin1Char>
#include <algorithm>
#include <optional>
#include <string_view>

#include "Bornes.hpp"

namespace amarovelis::outil {

namespace {

// The switch has no default, so a compiler can warn about an enumerator left without a case.
// NoError and a value outside the list both end at the general text.
QString Raison(QJsonParseError::ParseError erreur) {
    switch (erreur) {
        case QJsonParseError::UnterminatedObject:
            return QStringLiteral("objet non terminé (« } » attendu)");
        case QJsonParseError::MissingNameSeparator:
            return QStringLiteral("« : » attendu après le nom d'une clé");
        case QJsonParseError::UnterminatedArray:
            return QStringLiteral("tableau non terminé (« ] » attendu)");
        case QJsonParseError::MissingValueSeparator:
            return QStringLiteral("« , » attendue entre deux valeurs");
        case QJsonParseError::IllegalValue:
            return QStringLiteral("valeur invalide");
        case QJsonParseError::TerminationByNumber:
            return QStringLiteral("le texte s'arrête au milieu d'un nombre");
        case QJsonParseError::IllegalNumber:
            return QStringLiteral("nombre invalide");
        case QJsonParseError::IllegalEscapeSequence:
            return QStringLiteral("séquence d'échappement invalide");
        case QJsonParseError::IllegalUTF8String:
            return QStringLiteral("texte UTF-8 invalide");
        case QJsonParseError::UnterminatedString:
            return QStringLiteral("chaîne non terminée");
        case QJsonParseError::MissingObject:
            return QStringLiteral("un objet ou un tableau est attendu");
        case QJsonParseError::DeepNesting:
            return QStringLiteral("objets et tableaux imbriqués trop profondément");
        case QJsonParseError::DocumentTooLarge:
            return QStringLiteral("document trop volumineux");
        case QJsonParseError::GarbageAtEnd:
            return QStringLiteral("texte en trop après la fin de l'objet");
        case QJsonParseError::NoError:
            break;
    }
    return QStringLiteral("texte invalide");
}

// The last string before the offset that a ":" follows: the key whose value
// was being read. Strings are skipped whole, escapes included.
std::optional<QByteArray> DerniereCle(const QByteArray& json, qsizetype fin) {
    std::optional<QByteArray> cle;
    qsizetype k = 0;
    while (k < fin) {
        if (json.at(k) != '"') {
            ++k;
            continue;
        }
        const qsizetype debut = ++k;
        while (k < fin && json.at(k) != '"') {
            // A backslash takes the next byte with it, so an escaped quote does not close the
            // string. The step of 2 can carry k past fin, hence the >= in the test after the loop.
            k += json.at(k) == '\\' ? 2 : 1;
        }
        // The string is still open at the offset, so it cannot be a complete key and the one found
        // before stands: in {"titre": "abc with offset 12, the string opened at byte 10 stops the
        // scan and titre is returned.
        if (k >= fin) {
            break;
        }
        const QByteArray chaine = json.mid(debut, k - debut);
        ++k;
        // The colon is sought up to the end of the text, not up to fin, so a key closed just
        // before the offset still counts.
        qsizetype suite = k;
        while (suite < json.size() &&
               std::string_view(" \t\r\n").find(json.at(suite)) != std::string_view::npos) {
            ++suite;
        }
        if (suite < json.size() && json.at(suite) == ':') {
            cle = chaine;
        }
    }
    return cle;
}

}  // namespace

QString DecrireErreurJson(const QJsonParseError& erreur, const QByteArray& json) {
    QString texte = QStringLiteral("JSON invalide à l'octet %1").arg(erreur.offset);
    // DerniereCle reads each byte below fin with at(), which requires an index inside the array,
    // so the offset is capped at the size.
    const qsizetype fin = std::min<qsizetype>(erreur.offset, json.size());
    if (const auto cle = DerniereCle(json, fin)) {
        texte += QStringLiteral(", dans « %1 »").arg(Extrait(QString::fromUtf8(*cle)));
    }
    return texte + QStringLiteral(" : ") + Raison(erreur.error) + QLatin1Char('.');
}

}  // namespace amarovelis::outil
