#pragma once

// The almanac's fixtures: comma-separated, one header line, read by column name.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace horizontab::almanac::testing {

class CsvRow {
public:
    CsvRow(const std::map<std::string, std::size_t>& columns, std::vector<std::string> fields)
        : columns_(&columns), fields_(std::move(fields))
    {
    }
    const std::string& text(const std::string& column) const { return fields_.at(columns_->at(column)); }
    double number(const std::string& column) const { return std::stod(text(column)); }
    int integer(const std::string& column) const { return std::stoi(text(column)); }
    bool empty(const std::string& column) const { return text(column).empty(); }

private:
    const std::map<std::string, std::size_t>* columns_;
    std::vector<std::string> fields_;
};

class CsvFixture {
public:
    explicit CsvFixture(const std::string& name)
    {
        std::ifstream in(std::string(HORIZONTAB_FIXTURES) + "/" + name);
        std::string line;
        if (!std::getline(in, line)) {
            return;
        }
        const std::vector<std::string> header = split(line);
        for (std::size_t i = 0; i < header.size(); ++i) {
            columns_[header[i]] = i;
        }
        while (std::getline(in, line)) {
            if (!line.empty()) {
                rows_.emplace_back(columns_, split(line));
            }
        }
    }
    const std::vector<CsvRow>& rows() const { return rows_; }

private:
    static std::vector<std::string> split(const std::string& line)
    {
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');) {
            fields.push_back(field);
        }
        if (!line.empty() && line.back() == ',') {
            fields.emplace_back();
        }
        return fields;
    }

    std::map<std::string, std::size_t> columns_;
    std::vector<CsvRow> rows_;
};

}  // namespace horizontab::almanac::testing
