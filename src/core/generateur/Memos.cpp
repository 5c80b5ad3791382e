#include "generateur/Memos.hpp"

#include <string_view>

namespace amarovelis::generateur {

namespace {

constexpr std::string_view kFinLigne = "\r\n";

std::string Numerotee(const std::vector<std::string>& phrases, std::size_t k) {
    return std::to_string(k + 1) + ". " + phrases[k];
}

// Fills the memos in order, memo i with at most quotas[i] sentences, fewer
// when they do not fit.
std::optional<TMemos> Remplir(const std::vector<std::string>& phrases,
                              const std::array<std::size_t, kNombreIndices>& quotas) {
    TMemos memos;
    std::size_t k = 0;
    for (std::size_t i = 0; i < memos.size(); ++i) {
        std::string& memo = memos[i];
        std::size_t dedans = 0;
        while (k < phrases.size() && dedans < quotas[i]) {
            const std::string ligne = Numerotee(phrases, k);
            const std::size_t taille =
                memo.size() + (memo.empty() ? 0 : kFinLigne.size()) + ligne.size();
            if (taille > kTailleMemo) {
                break;
            }
            if (!memo.empty()) {
                memo += kFinLigne;
            }
            memo += ligne;
            ++k;
            ++dedans;
        }
    }
    if (k < phrases.size()) {
        return std::nullopt;
    }
    return memos;
}

}  // namespace

std::optional<TMemos> RangerPhrases(const std::vector<std::string>& phrases) {
    // Evenly first: ten clues read better as 2-2-2-1-1-1-1 than as 4-4-2.
    std::array<std::size_t, kNombreIndices> quotas{};
    for (std::size_t i = 0; i < quotas.size(); ++i) {
        quotas[i] = phrases.size() / quotas.size() + (i < phrases.size() % quotas.size() ? 1 : 0);
    }
    if (auto reparties = Remplir(phrases, quotas)) {
        return reparties;
    }
    // Long sentences: as many as fit in each memo.
    quotas.fill(phrases.size());
    return Remplir(phrases, quotas);
}

}  // namespace amarovelis::generateur
