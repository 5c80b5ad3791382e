#include "Textes.hpp"

#include <QByteArray>
#include <QList>
#include <cstddef>

#include "Cp1252.hpp"

namespace amarovelis {

QString VersQString(std::string_view cp1252) {
    const std::string utf8 = Cp1252VersUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> VersCp1252(const QString& texte) {
    const QByteArray utf8 = texte.toUtf8();
    return Utf8VersCp1252(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString CaracteresHorsCp1252(const QString& texte) {
    QString refuses;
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
