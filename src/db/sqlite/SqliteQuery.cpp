/*
 * Runs statements on the SQLite sandbox behind an Oracle-style query object. Prepare translates
 * the Oracle text with TranslateOracle and compiles it once per distinct text, keeping column
 * names, date flags and a name index. Open and Execute then dispatch by translation kind: RunQuery
 * steps the first row and leaves the statement live, RunCommand steps to the end and records the
 * changes, and RunBlock calls registered routines inside a savepoint. Rows are read straight from
 * the live statement until BufferRows copies the rest into memory, after which Next and Field
 * serve the copies. The constructor registers the query with its session, and the destructor
 * unregisters it unless Detach has cleared the session.
 */
#include "db/sqlite/SqliteQuery.h"

#include <cstdlib>

#include "base/Text.h"
#include "db/sqlite/Extensions.h"
#include "db/sqlite/SqliteSession.h"

namespace kx::db::sqlite {

namespace {

// The statement in one line, shortened, for error messages.
std::string Excerpt(std::string_view text) {
  // Each run of blanks becomes one space, and blanks at either end are dropped, so "  SELECT\n  1
  // " gives "SELECT 1". Once more than 400 characters are collected, "..." is appended and the
  // rest is cut.
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (static_cast<unsigned char>(c) <= ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
    if (out.size() > 400) return out + "...";
  }
  return out;
}

void BindValue(sqlite3_stmt* stmt, int index, const Value& v) {
  if (v.IsNull()) {
    sqlite3_bind_null(stmt, index);
  } else if (v.IsInteger()) {
    sqlite3_bind_int64(stmt, index, v.AsInteger());
  } else if (v.IsFloat()) {
    // A whole number binds as an integer: a text column then compares it as "12345", not
    // "12345.0", as Oracle would convert it.
    const double d = v.AsFloat();
    // The range test keeps the conversion to int64_t within range. 12345.0 binds as 12345, while
    // 1.5 and values beyond the range bind as doubles.
    if (d == static_cast<double>(static_cast<int64_t>(d)) && d > -9.2e18 && d < 9.2e18)
      sqlite3_bind_int64(stmt, index, static_cast<int64_t>(d));
    else
      sqlite3_bind_double(stmt, index, d);
  } else {
    const std::string text = v.AsString();  // texts, and dates in their storage form
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

// "YYYY-MM-DD HH:MM:SS": a date as this backend stores it.
bool LooksLikeStoredDate(const unsigned char* t, int n) {
  // Checks only the shape: 19 bytes, '-' at offsets 4 and 7, a space at 10, ':' at 13 and 16, and
  // digits everywhere else. Whether the numbers make a real date is left to ParseStorageDateTime.
  if (n != 19) return false;
  for (int i = 0; i < 19; ++i) {
    const bool digit = t[i] >= '0' && t[i] <= '9';
    const char sep = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : 0;
    if (sep ? t[i] != sep : !digit) return false;
  }
  return true;
}

bool IsDateType(const char* declared) {
  // The declared type is null for expression columns. Any declared type containing DATE or TIME,
  // such as DATETIME or TIMESTAMP, counts as a date.
  if (!declared) return false;
  const std::string upper = UpperAscii(declared);
  return upper.find("DATE") != std::string::npos || upper.find("TIME") != std::string::npos;
}

}  // namespace

size_t SqliteQuery::NameHash::operator()(std::string_view s) const {
  // ASCII lower case is folded to upper before each byte is mixed in, so names that differ only in
  // case hash alike, as NameEqual requires.
  size_t h = 1469598103934665603ULL;
  for (char c : s)
    h = (h ^ static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c)) * 1099511628211ULL;
  return h;
}

bool SqliteQuery::NameEqual::operator()(std::string_view a, std::string_view b) const {
  return IEquals(a, b);
}

SqliteQuery::SqliteQuery(SqliteSession* session) : session_(session) { session_->Register(this); }

SqliteQuery::~SqliteQuery() {
  if (session_) session_->Unregister(this);
}

sqlite3* SqliteQuery::Db() const {
  if (!session_ || !session_->Handle())
    throw EDatabaseError("the query's session is not connected");
  return session_->Handle();
}

void SqliteQuery::Fail(const std::exception& e) const {
  throw EDatabaseError(std::string(e.what()) + " (statement: " + Excerpt(text_) + ")");
}

// Finds a bind ignoring case and a leading colon, or adds a NULL input bind for a new name, so a
// routine's output always has a place to go.
SqliteQuery::Bind& SqliteQuery::BindFor(std::string_view name) {
  if (!name.empty() && name[0] == ':') name.remove_prefix(1);
  for (Bind& b : binds_)
    if (IEquals(b.name, name)) return b;
  binds_.push_back(Bind{std::string(name), Value(), ParamDirection::Input});
  return binds_.back();
}

const SqliteQuery::Bind* SqliteQuery::FindBind(std::string_view name) const {
  if (!name.empty() && name[0] == ':') name.remove_prefix(1);
  for (const Bind& b : binds_)
    if (IEquals(b.name, name)) return &b;
  return nullptr;
}

Value SqliteQuery::Param(std::string_view name) const {
  const Bind* b = FindBind(name);
  return b ? b->value : Value();
}

void SqliteQuery::Clear() {
  Close();
  text_.clear();
  binds_.clear();
  stmt_ = Statement();
  prepared_ = false;
  rowsAffected_ = 0;
}

void SqliteQuery::Prepare() {
  sqlite3* db = Db();
  // The compiled statement is reused only while the text is unchanged; any other text discards all
  // cached column and bind data first.
  if (prepared_ && preparedText_ == text_) return;
  prepared_ = false;
  stmt_ = Statement();
  names_.clear();
  dateColumns_.clear();
  nameIndex_.clear();
  rownumCounters_.clear();
  try {
    translation_ = TranslateOracle(text_);
  } catch (const std::exception& e) {
    Fail(e);
  }
  // Blocks and no-ops compile nothing, so stmt_ stays empty and the column and parameter scan
  // below is skipped.
  if (translation_.kind == Translation::Kind::Query ||
      translation_.kind == Translation::Kind::Command) {
    try {
      stmt_ = Statement(db, translation_.sql);
    } catch (const std::exception& e) {
      throw EDatabaseError(std::string(e.what()) + " (statement: " + Excerpt(text_) +
                           "; as SQLite: " + Excerpt(translation_.sql) + ")");
    }
  }
  if (stmt_) {
    const int columns = sqlite3_column_count(stmt_.get());
    for (int i = 0; i < columns; ++i) {
      names_.emplace_back(sqlite3_column_name(stmt_.get(), i));
      dateColumns_.push_back(IsDateType(sqlite3_column_decltype(stmt_.get(), i)));
      // emplace leaves an existing key alone, so for two columns with the same name FieldByName
      // finds the first.
      nameIndex_.emplace(names_.back(), i);  // the first of equal names wins
    }
    const int params = sqlite3_bind_parameter_count(stmt_.get());
    for (int i = 1; i <= params; ++i) {
      const std::string_view name = sqlite3_bind_parameter_name(stmt_.get(), i);
      // The number after the prefix numbers the ROWNUM blocks from 1; the vector grows to the
      // highest one, so binds numbered 1 and 2 give two counters.
      if (name.substr(0, kRownumBindPrefix.size()) == kRownumBindPrefix) {
        const size_t block = std::strtoul(name.data() + kRownumBindPrefix.size(), nullptr, 10);
        if (block > rownumCounters_.size()) rownumCounters_.resize(block);
      }
    }
  }
  preparedText_ = text_;
  prepared_ = true;
}

// Named binds are looked up ignoring case; a bind in the statement that was never set is NULL,
// and a bind that was set but is not in the statement is ignored.
void SqliteQuery::BindParameters() {
  sqlite3_stmt* stmt = stmt_.get();
  // The time is taken once per run, so every SYSDATE in one execution shows the same value.
  std::string sysdate;
  const int params = sqlite3_bind_parameter_count(stmt);
  for (int i = 1; i <= params; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt, i);
    const std::string_view name = raw ? raw : "";
    if (!name.empty() && name[0] == ':') {
      const Bind* b = FindBind(name.substr(1));
      BindValue(stmt, i, b ? b->value : Value());
    } else if (name == kSysdateBind) {
      if (sysdate.empty()) sysdate = FormatStorageDateTime(Now());
      sqlite3_bind_text(stmt, i, sysdate.data(), static_cast<int>(sysdate.size()),
                        SQLITE_TRANSIENT);
    } else if (name.substr(0, kRownumBindPrefix.size()) == kRownumBindPrefix) {
      const size_t block = std::strtoul(name.data() + kRownumBindPrefix.size(), nullptr, 10);
      // SQLite gets the counter's address, so rownumCounters_ must not be resized while the
      // statement runs; only Prepare resizes it. Each run restarts the count at 0.
      int64_t& counter = rownumCounters_.at(block - 1);
      counter = 0;
      sqlite3_bind_pointer(stmt, i, &counter, kRownumPointerType, nullptr);
    } else {
      // Any other parameter, including an unnamed one, binds NULL.
      sqlite3_bind_null(stmt, i);
    }
  }
}

void SqliteQuery::Open() {
  Close();
  Prepare();
  // A statement that returns no rows is simply executed, so Open also works for commands and
  // blocks.
  if (translation_.kind == Translation::Kind::Query)
    RunQuery();
  else
    Execute();
}

void SqliteQuery::Execute() {
  Close();
  Prepare();
  rowsAffected_ = 0;
  switch (translation_.kind) {
    case Translation::Kind::Query:
      RunQuery();
      break;
    case Translation::Kind::Command:
      RunCommand();
      break;
    case Translation::Kind::Block:
      RunBlock();
      break;
    case Translation::Kind::NoOp:
      break;
  }
}

void SqliteQuery::RunQuery() {
  // Reset comes before binding, since SQLite does not allow rebinding a statement that is still
  // running.
  stmt_.Reset();
  BindParameters();
  // Only a statement that can write asks the session to end other queries' reads first.
  if (!sqlite3_stmt_readonly(stmt_.get())) session_->EndReadsBeforeWrite(this);
  bool row = false;
  try {
    row = stmt_.Step();
  } catch (const std::exception& e) {
    Fail(e);
  }
  active_ = true;
  moved_ = false;
  stepping_ = row;
  eof_ = empty_ = !row;
  // An empty result resets at once, so no read stays open.
  if (!row) stmt_.Reset();  // holds no read while nothing is left to read
}

void SqliteQuery::RunCommand() {
  stmt_.Reset();
  BindParameters();
  session_->EndReadsBeforeWrite(this);
  try {
    // Any rows a command returns are stepped over and dropped; only the change count is kept.
    while (stmt_.Step()) {
    }
  } catch (const std::exception& e) {
    Fail(e);
  }
  rowsAffected_ = sqlite3_changes64(Db());
  stmt_.Reset();
}

// The calls of an anonymous block run inside a savepoint: when one fails, the block's own work is
// undone, as Oracle undoes a failed block.
void SqliteQuery::RunBlock() {
  std::vector<Routine> routines;
  // Every routine is looked up before the savepoint opens, so an unknown name fails before any
  // work is done.
  for (const RoutineCall& call : translation_.calls) {
    Routine r = FindRoutine(call.name);
    if (!r)
      throw EDatabaseError("PLS-00201: identifier '" + UpperAscii(call.name) +
                           "' must be declared (no such routine in the SQLite sandbox)");
    routines.push_back(r);
  }
  sqlite3* db = Db();
  session_->EndReadsBeforeWrite(this);
  if (sqlite3_exec(db, "SAVEPOINT kx_block", nullptr, nullptr, nullptr) != SQLITE_OK)
    ThrowSqliteError(db, "starting the block");
  try {
    for (size_t c = 0; c < routines.size(); ++c) {
      const RoutineCall& call = translation_.calls[c];
      std::vector<Value> args;
      args.reserve(call.args.size());
      for (const RoutineArgument& a : call.args)
        args.push_back(a.bindName.empty() ? a.literal : Param(a.bindName));
      routines[c](db, args);
      // Only binds marked InputOutput take back what the routine left in args; literals and input
      // binds are left as they were.
      for (size_t k = 0; k < call.args.size() && k < args.size(); ++k) {
        if (call.args[k].bindName.empty()) continue;
        Bind& b = BindFor(call.args[k].bindName);
        if (b.direction == ParamDirection::InputOutput) b.value = args[k];
      }
    }
    if (sqlite3_exec(db, "RELEASE kx_block", nullptr, nullptr, nullptr) != SQLITE_OK)
      ThrowSqliteError(db, "ending the block");
  } catch (...) {
    // Rolls back to the savepoint and then releases it; the result is not checked because the
    // first error is rethrown.
    sqlite3_exec(db, "ROLLBACK TO kx_block; RELEASE kx_block", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteQuery::Close() {
  // Only a statement still stepping has a read to end; the flags and buffers are cleared in every
  // case.
  if (stepping_) stmt_.Reset();
  active_ = stepping_ = buffered_ = false;
  eof_ = empty_ = true;
  currentRow_.clear();
  bufferedRows_.clear();
}

void SqliteQuery::First() {
  // Before any Next the query still stands on its first row, so running it again is not needed.
  if (!active_ || !moved_ || translation_.kind != Translation::Kind::Query) return;
  RunQuery();
}

void SqliteQuery::Next() {
  // RunQuery has already loaded the first row, so the first Next moves to the second.
  if (!active_ || eof_) return;
  moved_ = true;
  if (buffered_) {
    if (bufferedRows_.empty()) {
      eof_ = true;
      currentRow_.clear();
    } else {
      currentRow_ = std::move(bufferedRows_.front());
      bufferedRows_.pop_front();
    }
    return;
  }
  bool row = false;
  try {
    row = stmt_.Step();
  } catch (const std::exception& e) {
    // The end flags are set before the error is raised, so later calls treat the query as
    // finished.
    stepping_ = false;
    eof_ = true;
    Fail(e);
  }
  if (!row) {
    stepping_ = false;
    eof_ = true;
    stmt_.Reset();
  }
}

// Copies the current row and every later one out of SQLite, then resets the statement, so its read
// ends while the query can still be read through.
void SqliteQuery::BufferRows() {
  if (!stepping_) return;
  auto row = [this] {
    std::vector<Value> values;
    values.reserve(names_.size());
    for (int i = 0; i < static_cast<int>(names_.size()); ++i) values.push_back(ColumnValue(i));
    return values;
  };
  currentRow_ = row();
  try {
    while (stmt_.Step()) bufferedRows_.push_back(row());
  } catch (const std::exception& e) {
    Fail(e);
  }
  stmt_.Reset();
  stepping_ = false;
  buffered_ = true;
}

void SqliteQuery::Detach() {
  Close();
  stmt_ = Statement();
  prepared_ = false;
  session_ = nullptr;
}

std::string SqliteQuery::FieldName(int index) const {
  if (index < 0 || index >= FieldCount())
    throw EDatabaseError("field index " + std::to_string(index) + " out of range");
  return names_[static_cast<size_t>(index)];
}

// Values declared as dates, or texts shaped like a stored date, come back as dates; a text that
// fails to parse stays text. Blobs are also read through the text branch.
Value SqliteQuery::ColumnValue(int index) const {
  sqlite3_stmt* stmt = stmt_.get();
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
      return Value::Integer(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT:
      return Value::Float(sqlite3_column_double(stmt, index));
    case SQLITE_NULL:
      return Value();
    default: {
      const unsigned char* text = sqlite3_column_text(stmt, index);
      const int size = sqlite3_column_bytes(stmt, index);
      std::string_view view(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
      if (dateColumns_[static_cast<size_t>(index)] || LooksLikeStoredDate(text, size)) {
        if (auto date = ParseStorageDateTime(view)) return Value::DateTime(*date);
      }
      return Value::Text(std::string(view));
    }
  }
}

// Reading a field where there is no row (an empty result, or past the last row) gives NULL.
Value SqliteQuery::Field(int index) const {
  if (index < 0 || index >= FieldCount())
    throw EDatabaseError("field index " + std::to_string(index) + " out of range");
  // After BufferRows the copies are served, and before it the live statement; past the end either
  // way gives NULL.
  if (buffered_) return eof_ ? Value() : currentRow_[static_cast<size_t>(index)];
  return stepping_ ? ColumnValue(index) : Value();
}

Value SqliteQuery::FieldByName(std::string_view name) const {
  // Uses the index built by Prepare, so a name that was found there refers to the first column of
  // that name.
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end())
    throw EDatabaseError("field '" + std::string(name) +
                         "' not found (statement: " + Excerpt(text_) + ")");
  return Field(it->second);
}

}  // namespace kx::db::sqlite
