// Fixed-capacity single-byte texts, as held by a grid document.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace amarovelis {

// A text of at most Capacite bytes (Windows-1252). A longer value is cut on
// assignment, silently: the grid file gives each text a fixed slot.
template <std::size_t Capacite>
class TTexte {
  public:
    static constexpr std::size_t capacite = Capacite;

    TTexte() = default;
    TTexte(std::string_view valeur) { Affecter(valeur); }  // NOLINT: texts convert implicitly
    TTexte(const char* valeur) { Affecter(valeur); }       // NOLINT

    TTexte& operator=(std::string_view valeur) {
        Affecter(valeur);
        return *this;
    }
    TTexte& operator=(const char* valeur) {
        Affecter(valeur);
        return *this;
    }

    const std::string& str() const { return valeur_; }
    operator std::string_view() const { return valeur_; }  // NOLINT
    std::size_t size() const { return valeur_.size(); }
    bool empty() const { return valeur_.empty(); }

    friend bool operator==(const TTexte& a, const TTexte& b) = default;
    friend bool operator==(const TTexte& a, std::string_view b) { return a.valeur_ == b; }
    friend bool operator==(const TTexte& a, const char* b) { return a.valeur_ == b; }

  private:
    void Affecter(std::string_view valeur) {
        // A fresh string rather than assign(): g++ 12 warns falsely (-Wrestrict)
        // on assign() of a string_view once inlined.
        valeur_ = std::string(valeur.data(), std::min(valeur.size(), Capacite));
    }
    std::string valeur_;
};

// Removes leading and trailing blanks and control characters (codes 0 to 32),
// the way names are compared and clues are judged empty.
inline std::string_view Rogner(std::string_view texte) {
    auto estBlanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!texte.empty() && estBlanc(texte.front())) {
        texte.remove_prefix(1);
    }
    while (!texte.empty() && estBlanc(texte.back())) {
        texte.remove_suffix(1);
    }
    return texte;
}

}  // namespace amarovelis
