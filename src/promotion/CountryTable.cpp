/*
 * Turns a two-letter country into the text CodeFor returns by trying its rules in a fixed order:
 * one special case, then the countries that stand for themselves, then a search through the
 * language groups. Both tables are constant, so a call depends on its argument alone and keeps
 * nothing between calls.
 */
#include "promotion/CountryTable.h"

#include <string_view>

namespace seaside {

namespace {

// One language prefix and the countries that take it, so a new country needs just one entry in its
// group's list.
struct Group {
    const char* language;
    std::initializer_list<const char*> countries;
};

const Group kGroups[] = {
    {"zh", {"CN", "TW", "HK", "MO"}},
    {"sq", {"AL"}},
    {"ar", {"DZ", "BH", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "QA", "SA", "TN", "AE", "YE"}},
    {"hy", {"AM"}},
    {"be", {"BY"}},
    {"bg", {"BG"}},
    {"bn", {"BD"}},
    {"hr", {"HR"}},
    {"cs", {"CZ"}},
    {"da", {"DK"}},
    {"div", {"MV"}},
    {"nl", {"NL"}},
    {"en", {"AU", "BZ", "CB", "IE", "JM", "NZ", "PH", "TT", "GB", "US", "ZW"}},
    {"et", {"EE"}},
    {"fo", {"FO"}},
    {"fa", {"IR"}},
    {"fr", {"FR", "MC"}},
    {"ka", {"GE"}},
    {"de", {"AT", "DE", "LI"}},
    {"el", {"GR"}},
    {"he", {"IL"}},
    {"hu", {"HU"}},
    {"is", {"IS"}},
    {"id", {"ID"}},
    {"it", {"IT"}},
    {"ja", {"JP"}},
    {"ko", {"KR"}},
    {"lv", {"LV"}},
    {"lt", {"LT"}},
    {"mk", {"MK"}},
    {"ms", {"BN", "MY"}},
    {"mn", {"MN"}},
    {"pl", {"PL"}},
    {"pt", {"BR", "PT"}},
    {"ro", {"RO"}},
    {"sk", {"SK"}},
    {"sl", {"SI"}},
    {"es", {"AR", "BO", "CL", "CO", "CR", "DO", "EC", "SV", "GT", "HN", "MX", "NI", "PA", "PY", "PE", "PR", "ES", "UY",
            "VE"}},
    {"sw", {"KE"}},
    {"sv", {"SE"}},
    {"th", {"TH"}},
    {"tr", {"TR"}},
    {"uk", {"UA"}},
    {"ur", {"PK"}},
    {"uz", {"UZ"}},
    {"vi", {"VN"}},
};

const char* const kThemselves[] = {"SG", "IN", "ZA", "SY", "BE", "CA", "FI", "LU", "CH", "KZ", "NO", "RU"};

}  // namespace

// Matching is exact and case-sensitive, and the first hit wins. "AF" is answered before the tables
// because its result uses an underscore, while the group search joins with a hyphen: "BR" sits
// under "pt" and gives "pt-BR".
std::string CountryTable::CodeFor(const std::string& country) {
    if (country == "AF") return "fa_AF";
    for (const char* same : kThemselves)
        if (country == same) return country;
    for (const Group& g : kGroups)
        for (const char* c : g.countries)
            if (country == c) return std::string(g.language) + "-" + country;
    return "other";
}

}  // namespace seaside
