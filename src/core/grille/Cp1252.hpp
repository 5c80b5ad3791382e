// Conversions between the Windows-1252 bytes of the document and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace amarovelis {

// Every byte converts: the five bytes that Windows-1252 leaves undefined
// (81, 8D, 8F, 90, 9D) become the C1 controls of the same value, so a
// conversion there and back keeps every byte.
std::string Cp1252VersUtf8(std::string_view octets);

// Nothing when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot store.
std::optional<std::string> Utf8VersCp1252(std::string_view utf8);

// The Windows-1252 byte of one Unicode code point, if it has one.
std::optional<char> CodeVersCp1252(char32_t code);

}  // namespace amarovelis
