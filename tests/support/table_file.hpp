#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zarn::testing {

// A row of a checked-in table file: its line number and its whitespace-separated columns, the
// last of which takes the rest of the line.
struct TableFileRow {
    int Number = 0;
    std::vector<std::string> Columns;
};

// The rows of the file, without its blank lines and "#" comments; each must have columns
// columns.
inline std::vector<TableFileRow> ReadTableFile(const std::string& path, std::size_t columns) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::vector<TableFileRow> rows;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.empty() || text.front() == '#') continue;
        std::istringstream in(text);
        TableFileRow row{number, std::vector<std::string>(columns)};
        for (std::size_t i = 0; i + 1 < columns; ++i) in >> row.Columns[i];
        std::getline(in >> std::ws, row.Columns.back());
        EXPECT_FALSE(row.Columns.back().empty())
            << path << ":" << number << " has fewer than " << columns << " columns: " << text;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zarn::testing
