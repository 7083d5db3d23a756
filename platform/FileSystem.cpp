/*
 * Compares file names without regard to letter case, byte by byte through std::tolower, and
 * matches whole names against '*' and '?' patterns.
 */
#include "platform/FileSystem.h"

#include <cctype>

bool sameFileNameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool endsWithIgnoringCase(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size())
        return false;
    // start is where ending would begin in name, so only the last ending.size() bytes are
    // compared.
    for (std::size_t i = 0, start = name.size() - ending.size(); i < ending.size(); ++i)
        if (!sameFileNameLetter(name[start + i], ending[i]))
            return false;
    return true;
}

// Greedy matching that backtracks only to the latest '*': on a mismatch that star takes one more
// name byte and matching resumes just after it. For example, "*.jpg" against "a.b.jpg" fails at
// 'b', then retries until the star covers "a.b".
bool wildcardMatch(const std::string& pattern, const std::string& name) {
    std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    const auto& same = sameFileNameLetter;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "*" matches an empty name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
