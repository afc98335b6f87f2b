/*
 * Builds the NF-e access key and the authorised nfeProc XML for an invoice. ChaveNfe joins the
 * state code, the current year and month, the CNPJ, the series, the number and the numeric code
 * into 43 digits and appends a modulo-11 check digit. NfeXml writes the XML as one string. It cuts
 * cUF, cNF and cDV back out of that key, and it totals the item values as it writes the det
 * elements. Every element value passes through Tag, which escapes it.
 */
#include "erp/NfeXml.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace kx::erp {

namespace {

// Keeps only ASCII digits, so "12.345.678/0001-90" becomes "12345678000190", and text with no
// digits gives an empty string.
std::string Digits(const std::string& s) {
  std::string d;
  for (char c : s) {
    if (c >= '0' && c <= '9') d += c;
  }
  return d;
}

// Pads with '0' on the left, or keeps only the rightmost width characters when the text is longer:
// ("7", 3) gives "007" and ("1234", 3) gives "234".
std::string PadLeft(const std::string& s, size_t width) {
  return s.size() >= width ? s.substr(s.size() - width) : std::string(width - s.size(), '0') + s;
}

int CodigoUf(const std::string& uf) {
  static const std::map<std::string, int> codes = {
      {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
      {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
      {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
      {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
  auto it = codes.find(uf);
  // An abbreviation missing from the table, including a lower-case or empty one, gets 35, the code
  // listed for "SP".
  return it == codes.end() ? 35 : it->second;
}

// Replaces the five XML special characters with entities and copies every other byte unchanged.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// decimals sets the digits after the point: (2.5, 2) gives "2.50".
std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string Tag(const char* name, const std::string& value) {
  return std::string("<") + name + ">" + Escape(value) + "</" + name + ">";
}

// Local time as xs:dateTime with the zone offset ("2024-05-02T10:15:00-03:00").
std::string Emissao() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string s = buf;
  // strftime's %z yields a form like "-0300", and the colon goes in before the last two
  // characters.
  if (s.size() > 2) s.insert(s.size() - 2, ":");
  return s;
}

std::string Documento(const NfeParte& p) {
  const std::string d = Digits(p.documento);
  // Exactly 11 digits are taken as a CPF. Any other count is written as a CNPJ, padded or cut to
  // 14 digits.
  return d.size() == 11 ? Tag("CPF", d) : Tag("CNPJ", PadLeft(d, 14));
}

std::string Endereco(const char* tag, const NfeParte& p) {
  // An empty street number is written as "S/N".
  return std::string("<") + tag + ">" + Tag("xLgr", p.logradouro) +
         Tag("nro", p.numero.empty() ? "S/N" : p.numero) + Tag("xBairro", p.bairro) +
         Tag("xMun", p.municipio) + Tag("UF", p.uf) + Tag("CEP", Digits(p.cep)) +
         Tag("cPais", "1058") + Tag("xPais", "BRASIL") + "</" + tag + ">";
}

}  // namespace

std::string ChaveNfe(const std::string& uf, const std::string& cnpj, const std::string& serie,
                     int64_t numero, int64_t codigoNumerico) {
  // Year and month come from the current local time, so the same inputs give a different key in
  // another month.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char aamm[8];
  std::strftime(aamm, sizeof aamm, "%y%m", &local);
  // The segment widths are 2+4+14+2+3+9+1+8 = 43 digits. Every UF code in the table has two
  // digits, so the check digit always lands at offset 43.
  std::string key = std::to_string(CodigoUf(uf)) + aamm + PadLeft(Digits(cnpj), 14) + "55" +
                    PadLeft(Digits(serie), 3) + PadLeft(std::to_string(numero), 9) + "1" +
                    PadLeft(std::to_string(codigoNumerico), 8);
  // Weights run 2 through 9 from the rightmost digit, then start again at 2.
  int weight = 2, sum = 0;
  for (auto it = key.rbegin(); it != key.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int rest = sum % 11;
  // A remainder of 0 or 1 gives check digit 0. For example, sum 105 leaves remainder 6, which
  // gives 11 − 6 = 5.
  return key + std::to_string(rest < 2 ? 0 : 11 - rest);
}

std::string NfeXml(const Nfe& nfe) {
  double produtos = 0;
  std::string det;
  int n = 0;
  for (const NfeItem& item : nfe.itens) {
    // The line value is quantity times unit price. It is added unrounded to produtos and written
    // with two decimals.
    const double valor = item.quantidade * item.valorUnitario;
    produtos += valor;
    // nItem counts from 1 in the order of nfe.itens.
    det += "<det nItem=\"" + std::to_string(++n) + "\"><prod>" +
           Tag("cProd", std::to_string(item.codprod)) +
           Tag("cEAN", item.ean.empty() ? "SEM GTIN" : item.ean) + Tag("xProd", item.descricao) +
           Tag("NCM", "00000000") + Tag("CFOP", "5102") + Tag("uCom", item.unidade) +
           Tag("qCom", Fixed(item.quantidade, 4)) + Tag("vUnCom", Fixed(item.valorUnitario, 10)) +
           Tag("vProd", Fixed(valor, 2)) + "</prod></det>";
  }
  // Used only to choose indIEDest: a CPF-length document gives "9", anything else gives "1".
  const std::string& d = nfe.destinatario.documento;
  // cUF, cNF and cDV are taken from offsets 0–1, 35–42 and 43 of nfe.chave, so the key must have
  // the ChaveNfe layout. vNF is nfe.total as stored, not produtos plus frete.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
         "<NFe><infNFe Id=\"NFe" + nfe.chave + "\" versao=\"4.00\"><ide>" +
         Tag("cUF", nfe.chave.substr(0, 2)) + Tag("cNF", nfe.chave.substr(35, 8)) +
         Tag("natOp", "VENDA DE MERCADORIA") + Tag("mod", "55") + Tag("serie", nfe.serie) +
         Tag("nNF", std::to_string(nfe.numero)) + Tag("dhEmi", Emissao()) + Tag("tpNF", "1") +
         Tag("tpEmis", "1") + Tag("cDV", nfe.chave.substr(43, 1)) + Tag("tpAmb", "2") +
         Tag("indPres", "2") + "</ide><emit>" + Documento(nfe.emitente) +
         Tag("xNome", nfe.emitente.nome) + Endereco("enderEmit", nfe.emitente) +
         Tag("IE", Digits(nfe.emitente.ie)) + Tag("CRT", "3") + "</emit><dest>" +
         Documento(nfe.destinatario) + Tag("xNome", nfe.destinatario.nome) +
         Endereco("enderDest", nfe.destinatario) +
         Tag("indIEDest", Digits(d).size() == 11 ? "9" : "1") + "</dest>" + det +
         "<total><ICMSTot>" + Tag("vProd", Fixed(produtos, 2)) + Tag("vFrete", Fixed(nfe.frete, 2)) +
         Tag("vNF", Fixed(nfe.total, 2)) + "</ICMSTot></total>" +
         "<transp><modFrete>0</modFrete></transp></infNFe></NFe>"
         "<protNFe versao=\"4.00\"><infProt>" + Tag("tpAmb", "2") + Tag("chNFe", nfe.chave) +
         Tag("nProt", nfe.protocolo) + Tag("cStat", "100") +
         Tag("xMotivo", "Autorizado o uso da NF-e") + "</infProt></protNFe></nfeProc>";
}

}  // namespace kx::erp
