/*
 * Loads the start-up database entries from an INI file. Carregar builds a Tag-keyed list that
 * points at the object's own three entries and checks that the file exists as a regular file. It
 * then passes the list to TArquivoIni::LerLista, which writes each Valor in place. A gap in the
 * tags becomes EArquivoInicializacaoForaPadrao, and any other standard exception is rethrown as
 * Exception with the same text.
 */
#include "core/ParametrosIniciais.h"

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

#include "base/Exception.h"
#include "base/Text.h"
#include "core/ArquivoIni.h"
#include "core/Executavel.h"
#include "service/ExceptionTratada.h"

namespace kx {

namespace {
std::string ComBarra(std::string diretorio) {
  // A blank directory yields "/". Otherwise one trailing slash is ensured, so "/opt/kx" and
  // "/opt/kx/" both give "/opt/kx/".
  if (Trim(diretorio).empty()) return "/";
  if (diretorio.back() != '/') diretorio += '/';
  return diretorio;
}

TCampoInicializavel Campo(const char* nome, int32_t tag) {
  TCampoInicializavel c;
  c.Nome = nome;
  c.Sessao = "BANCO";
  c.Tag = tag;
  return c;
}
}  // namespace

void TArquivoIni::LerLista(TListaCampos& lista, const std::string& nomeArquivo,
                           std::string diretorio) {
  ArquivoIni ini(ComBarra(std::move(diretorio)) + nomeArquivo);
  // Keys are read as 0..size-1, so the tags must run contiguously from 0: a list with tags {0, 2}
  // makes at(1) throw std::out_of_range. A key absent from the file leaves Valor empty.
  for (int32_t tag = 0; tag < static_cast<int32_t>(lista.size()); ++tag) {
    TCampoInicializavel* campo = lista.at(tag);
    campo->Valor = ini.Ler(campo->Sessao, campo->Nome, "");
  }
}

void TArquivoIni::SalvarLista(const TListaCampos& lista, const std::string& nomeArquivo,
                              std::string diretorio) {
  // Writes a fresh file holding the entries, grouped by section.
  std::map<std::string, std::string> secoes;
  for (const auto& [tag, campo] : lista)
    secoes[campo->Sessao] += campo->Nome + "=" + campo->Valor + "\r\n";
  std::ofstream out(ComBarra(std::move(diretorio)) + nomeArquivo, std::ios::binary);
  for (const auto& [secao, linhas] : secoes) out << "[" << secao << "]\r\n" << linhas;
  if (!out) throw EInOutError("Não foi possível gravar o arquivo " + nomeArquivo);
}

TParametrosIniciais::TParametrosIniciais()
    : servidor_(Campo("SERVIDOR", 0)), usuario_(Campo("USUARIO", 1)), senha_(Campo("SENHA", 2)) {}

void TParametrosIniciais::Carregar() { Carregar(DiretorioExecutavel()); }

void TParametrosIniciais::Carregar(const std::string& diretorio) {
  TListaCampos lista;
  for (TCampoInicializavel* c : {&servidor_, &usuario_, &senha_}) {
    // A repeated Tag would keep the second entry out of the list and leave it unfilled, so
    // duplicates are rejected before any reading.
    if (!lista.emplace(c->Tag, c).second) throw EArquivoInicializacaoForaPadrao();
  }
  struct stat st {};
  std::string caminho = ComBarra(diretorio) + kNomeArquivo;
  if (::stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw EArquivoInicializacaoNaoExiste();
  try {
    TArquivoIni().LerLista(lista, kNomeArquivo, diretorio);
  } catch (const std::out_of_range&) {
    throw EArquivoInicializacaoForaPadrao();
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

}  // namespace kx
