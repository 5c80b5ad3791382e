/*
 * Converts between Windows-1252 bytes and QString by way of UTF-8, leaving the character codes to
 * the Cp1252 functions. VersCp1252 refuses the whole text when one character does not fit, and
 * CaracteresHorsCp1252 can then tell which ones.
 */
#include "Textes.hpp"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QRegularExpression>
#include <cstddef>

#include "Cp1252.hpp"

namespace amarovelis {

QString VersQString(std::string_view cp1252) {
    const std::string utf8 = Cp1252VersUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

namespace {

// Half of a surrogate pair without its other half, as JSON can escape one.
// UTF-8 cannot hold it, and Qt would write "?" for it.
bool SubstitutIsole(const QString& texte) {
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QChar c = texte.at(k);
        if (c.isHighSurrogate() && k + 1 < texte.size() && texte.at(k + 1).isLowSurrogate()) {
            // Skips the low half already matched, which would otherwise be taken for a lone one.
            ++k;
        } else if (c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> VersCp1252(const QString& texte) {
    if (SubstitutIsole(texte)) {
        return std::nullopt;
    }
    const QByteArray utf8 = texte.toUtf8();
    return Utf8VersCp1252(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString SurUneLigne(QString texte) {
    // \r\n comes first so that a Windows line break gives one blank, not two.
    static const QRegularExpression fins(QStringLiteral("\\r\\n|\\r|\\n"));
    return texte.replace(fins, QStringLiteral(" "));
}

QString CaracteresHorsCp1252(const QString& texte) {
    QString refuses;
    // Works on whole code points, so a character outside the basic plane is tested and listed as
    // one, not as two surrogates.
    for (const uint code32 : texte.toUcs4()) {
        const auto code = static_cast<char32_t>(code32);
        if (!CodeVersCp1252(code)) {
            const QString caractere = QString::fromUcs4(&code, 1);
            if (!refuses.contains(caractere)) {
                refuses += caractere;
            }
        }
    }
    return refuses;
}

}  // namespace amarovelis
