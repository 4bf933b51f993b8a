// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The transcript files: for each case `<name>.args` (the command-line words,
// one per line), `<name>.in` (standard input) and `<name>.out` (the exact
// standard output), in one folder per board below `tests/transcripts`.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace wabe::pruef {

inline std::string lies(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

struct Transkriptdatei {
    std::filesystem::path basis;  // the case's path without extension
    std::vector<std::string> worte() const
    {
        std::vector<std::string> ergebnis;
        std::istringstream zeilen(lies(std::filesystem::path(basis).replace_extension(".args")));
        for (std::string zeile; std::getline(zeilen, zeile);) ergebnis.push_back(zeile);
        return ergebnis;
    }
    std::string eingabe() const { return lies(std::filesystem::path(basis).replace_extension(".in")); }
    std::string ausgabe() const { return lies(std::filesystem::path(basis).replace_extension(".out")); }
};

// Test output names a case by its board's folder and its name.
inline void PrintTo(const Transkriptdatei& t, std::ostream* os)
{
    *os << (t.basis.parent_path().filename() / t.basis.filename()).string();
}

// Where `geschrieben` first differs from `erwartet`, with up to 200 bytes
// of each on either side of it.
inline std::string ersterUnterschied(const std::string& geschrieben, const std::string& erwartet)
{
    const auto [a, b] = std::mismatch(geschrieben.begin(), geschrieben.end(), erwartet.begin(), erwartet.end());
    const std::size_t stelle = static_cast<std::size_t>(a - geschrieben.begin());
    const std::size_t von = stelle > 200 ? stelle - 200 : 0;
    return "first difference at byte " + std::to_string(stelle) + "\n--- expected from there:\n" +
           erwartet.substr(von, 400) + "\n--- written:\n" + geschrieben.substr(von, 400);
}

// Every case of the board in `ordner`, sorted by name (none when there is no such folder).
inline std::vector<Transkriptdatei> transkripte(const std::filesystem::path& ordner)
{
    std::vector<Transkriptdatei> alle;
    if (!std::filesystem::is_directory(ordner)) return alle;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        if (eintrag.path().extension() == ".out")
            alle.push_back({std::filesystem::path(eintrag.path()).replace_extension()});
    std::sort(alle.begin(), alle.end(),
              [](const Transkriptdatei& a, const Transkriptdatei& b) { return a.basis < b.basis; });
    return alle;
}

}  // namespace wabe::pruef
