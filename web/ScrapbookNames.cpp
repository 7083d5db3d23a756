/*
 * Recognises scrapbook file names by testing each against prefix and suffix pairs, where
 * everything between them must be decimal digits. The page and image checks differ only in the
 * pairs they pass.
 */
#include "web/ScrapbookNames.h"

#include <initializer_list>
#include <utility>

#include "platform/FileSystem.h"

namespace {
// Whether name is prefix, one or more decimal digits, then suffix.
bool isNumberedName(const std::string& name, const std::string& prefix, const std::string& suffix) {
    // Needing more characters than prefix and suffix together leaves at least one digit, so
    // "scrapbook.html" fails.
    if (name.size() <= prefix.size() + suffix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (!sameFileNameLetter(name[i], prefix[i]))
            return false;
    std::size_t suffixStart = name.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (!sameFileNameLetter(name[suffixStart + i], suffix[i]))
            return false;
    // For example, "scrapbook12_thumb.jpg" fails against suffix ".jpg" because "12_thumb" holds
    // non-digits, so the thumbnail form needs its own pair.
    for (std::size_t i = prefix.size(); i < suffixStart; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

bool isNumberedNameOf(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> forms) {
    for (const auto& [prefix, suffix] : forms)
        if (isNumberedName(name, prefix, suffix))
            return true;
    return false;
}
}  // namespace

bool isScrapbookPageName(const std::string& name) {
    return isNumberedNameOf(name, {{"scrapbook", ".html"}, {"scrapbook_popup", ".html"}});
}

bool isScrapbookImageName(const std::string& name) {
    return isNumberedNameOf(name, {{"scrapbook", ".jpg"}, {"scrapbook", "_thumb.jpg"}});
}
