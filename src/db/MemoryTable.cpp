/*
 * Implements MemoryTable's row operations over a vector of rows, each a vector of Values in column
 * order. current_ is the shared cursor: Locate moves it, Insert places the new row at it, Field
 * reads through it, and GravarCSV starts its dump from it.
 */
#include "db/MemoryTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/Exception.h"
#include "base/Text.h"
#include "db/Query.h"

namespace kx::db {

namespace {
bool SameValue(const Value& a, const Value& b) {
  // Values compare by their text form, so Integer 5 and Text "5" match. NULL equals only NULL.
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  return a.AsString() == b.AsString();
}
}  // namespace

std::size_t MemoryTable::IndexOf(std::string_view column) const {
  // Column names match case-insensitively, and the first match wins.
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (IEquals(columns_[i].name, column)) return i;
  throw EDatabaseError("Field '" + std::string(column) + "' not found");
}

bool MemoryTable::Locate(const std::vector<std::string_view>& columns,
                         const std::vector<Value>& values) {
  std::vector<std::size_t> idx;
  // All names are resolved before scanning, so an unknown column throws even on an empty table.
  // values needs at least one entry per column name.
  for (std::string_view c : columns) idx.push_back(IndexOf(c));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    bool match = true;
    for (std::size_t k = 0; k < idx.size() && match; ++k)
      match = SameValue(rows_[r][idx[k]], values[k]);
    if (match) {
      current_ = r;
      return true;
    }
  }
  return false;
}

void MemoryTable::Insert(std::vector<Value> values) {
  // Missing trailing values are padded with NULL, and values beyond the column count are dropped.
  values.resize(columns_.size());
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].required && values[i].IsNull())
      throw EDatabaseError("Field '" + columns_[i].name + "' must have a value");
  // With rows A, B, C and current_ 1, the new row lands at index 1, B and C shift down, and
  // current_ stays 1, now pointing at the new row.
  std::size_t at = rows_.empty() ? 0 : current_;
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(values));
  current_ = at;
}

const Value& MemoryTable::Field(std::string_view column) const {
  if (rows_.empty()) throw EDatabaseError("The table has no current row");
  return rows_[current_][IndexOf(column)];
}

void MemoryTable::GravarCSV(const std::string& path) const {
  std::string text;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (i) text += ';';
    text += columns_[i].name;
  }
  text += "\r\n";
  // Rows before current_ are left out of the file.
  for (std::size_t r = current_; r < rows_.size(); ++r) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i) text += ';';
      text += rows_[r][i].AsString();
    }
    text += "\r\n";
  }
  // Opening with "wb" truncates any existing file. The fclose deleter closes it on every path,
  // including the throw.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f || std::fwrite(text.data(), 1, text.size(), f.get()) != text.size() ||
      std::fflush(f.get()) != 0)
    throw EInOutError("I/O error writing '" + path + "': " + std::strerror(errno));
}

}  // namespace kx::db
