// Start-up configuration: the three entries of section BANCO (SERVIDOR, USUARIO, SENHA) read from
// "Arquivo_Dados_Banco.ini" beside the executable. TParametrosIniciais owns its entries;
// TArquivoIni fills a list of entries keyed by their Tag from one INI file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace kx {

class TCampoInicializavel {
 public:
  bool Necessario = false;
  std::string Nome;
  std::string Sessao;
  int32_t Tag = 0;
  int32_t Tamanho = 0;
  int32_t Tipo = 0;
  std::string Valor;
};

// Entries keyed by Tag; the list does not own them.
using TListaCampos = std::map<int32_t, TCampoInicializavel*>;

class TArquivoIni {
 public:
  // Fills Valor of the entries with keys 0 .. size-1 from the file in `diretorio`; a key missing
  // from the list raises std::out_of_range.
  void LerLista(TListaCampos& lista, const std::string& nomeArquivo, std::string diretorio);
  void SalvarLista(const TListaCampos& lista, const std::string& nomeArquivo,
                   std::string diretorio);
};

class TParametrosIniciais {
 public:
  static constexpr const char* kNomeArquivo = "Arquivo_Dados_Banco.ini";

  TParametrosIniciais();
  // Reads the file from the executable's directory (or from `diretorio` when given).
  void Carregar();
  void Carregar(const std::string& diretorio);

  const std::string& Servidor() const { return servidor_.Valor; }
  const std::string& Usuario() const { return usuario_.Valor; }
  const std::string& Senha() const { return senha_.Valor; }

 private:
  TCampoInicializavel servidor_, usuario_, senha_;
};

}  // namespace kx
