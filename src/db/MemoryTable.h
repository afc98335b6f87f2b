// MemoryTable: a small ordered in-memory table with a current row, as the ERP toolkit uses for
// its caches: exact-match lookup that moves the current row, insertion before the current row,
// and a CSV dump from the current row to the last.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "db/Value.h"

namespace kx::db {

class MemoryTable {
 public:
  struct Column {
    std::string name;
    enum class Type { Text, Integer } type = Type::Text;
    int size = 0;
    bool required = false;
  };

  explicit MemoryTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

  const std::vector<Column>& Columns() const { return columns_; }
  std::size_t RecordCount() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }
  // Index of the current row (0 when empty).
  std::size_t RecNo() const { return current_; }

  // Moves to the first row whose named columns equal the values exactly (NULL matches NULL);
  // returns false and stays put when there is none.
  bool Locate(const std::vector<std::string_view>& columns, const std::vector<Value>& values);
  // Inserts a row before the current row (at the end of an empty table); it becomes current.
  // Values are given in column order; missing trailing values are NULL.
  void Insert(std::vector<Value> values);
  const Value& Field(std::string_view column) const;  // of the current row

  // Writes the header line and the rows from the current row to the last, ";"-separated, CRLF
  // line ends, no quoting. Raises EInOutError when the file cannot be written.
  void GravarCSV(const std::string& path) const;

 private:
  std::size_t IndexOf(std::string_view column) const;
  std::vector<Column> columns_;
  std::vector<std::vector<Value>> rows_;
  std::size_t current_ = 0;
};

}  // namespace kx::db
