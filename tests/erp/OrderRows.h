// Rows shared by the order-routine tests: the registers a storefront order is checked against
// and a staged order as the service writes it (integrator 19, integration type W).
#pragma once

#include <string>
#include <vector>

#include "db/Value.h"
#include "erp/Sandbox.h"
#include "support/Sandbox.h"

namespace kx::test {

constexpr int64_t kIntegradora = 19;
constexpr int64_t kUsuario = 55;

// Branch '1', customer 10 (sales area 1, charging BK, plan 1), sales user 55, region 4 as the
// storefront's region, products 1001 (10.00, up to 10% off) and 1002 (5.00, sold by 6), counter
// of ERP orders at 500.
inline void InsertRegisters(Sandbox& sb) {
  sb.Exec(R"(
    INSERT INTO KXFILIAL (CODIGO, RAZAOSOCIAL, CGC, UF) VALUES ('1', 'KX MATRIZ', '12.345.678/0001-95', 'SP');
    INSERT INTO KXPRACA (CODPRACA, PRACA, NUMREGIAO) VALUES (1, 'SÃO PAULO', 1);
    INSERT INTO KXCLIENT (CODCLI, CLIENTE, CGCENT, CODPRACA, CODCOB, CODPLPAG)
      VALUES (10, 'CLIENTE TESTE', '123.456.789-09', 1, 'BK', 1);
    INSERT INTO KXUSUARI (CODUSUR, NOME) VALUES (55, 'LOJA VIRTUAL');
    INSERT INTO KXCOB (CODCOB, COBRANCA) VALUES ('BK', 'BOLETO');
    INSERT INTO KXPLPAG (CODPLPAG, DESCRICAO, VLMINPEDIDO) VALUES (1, 'À VISTA', NULL);
    INSERT INTO KXPLPAG (CODPLPAG, DESCRICAO, VLMINPEDIDO) VALUES (2, '30 DIAS', 100);
    INSERT INTO KXREGIAO (NUMREGIAO, REGIAO) VALUES (1, 'CAPITAL');
    INSERT INTO KXREGIAO (NUMREGIAO, REGIAO) VALUES (4, 'LOJA VIRTUAL');
    INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES ('REGIAOECOMMERCE', '99', '4');
    INSERT INTO KXPRODUT (CODPROD, DESCRICAO, UNIDADE, CODAUXILIAR, PESOBRUTO, MULTIPLO)
      VALUES (1001, 'ACHOCOLATADO 400G', 'UN', 7891000100103, 0.5, 1);
    INSERT INTO KXPRODUT (CODPROD, DESCRICAO, UNIDADE, CODAUXILIAR, PESOBRUTO, MULTIPLO)
      VALUES (1002, 'DETERGENTE 500ML', 'UN', NULL, 0.25, 6);
    INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1, PERDESCMAX) VALUES (4, 1001, 10.00, 10);
    INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1, PERDESCMAX) VALUES (4, 1002, 5.00, NULL);
    UPDATE KXCONSUM SET PROXNUMPED = 500;
  )");
}

struct StagedItem {
  int64_t codprod;
  double qt;
  double pvenda;
};

// Header for customer 10 at branch '1' plus the items, numbered from 1.
inline void StageOrder(Sandbox& sb, double numpedweb, const std::vector<StagedItem>& items) {
  sb.Exec(
      "INSERT INTO KXPEDCTEMP (NUMPEDWEB, NUMPEDCLI, NUMPEDRCA, TIPOINTEGRACAO, INTEGRADORA,"
      " CODFILIAL, CODFILIALNF, CODCLI, CODUSUR, DATA, CODCOB, CODPLPAG, IMPORTADO, VLFRETE,"
      " VLOUTRASDESP, VLDESCONTOCUPOM, CONDVENDA, OBS1)"
      " VALUES (?1, CAST(?1 AS INTEGER), ?1, 'W', 19, '1', '1', 10, 55, '2024-05-02 00:00:00',"
      " 'BK', 1, 'N', 0, 0, 0, 1, 'Entregar à tarde')",
      {numpedweb});
  int64_t seq = 0;
  for (const StagedItem& i : items) {
    sb.Exec(
        "INSERT INTO KXPEDITEMP (NUMPEDWEB, NUMPEDCLI, NUMPEDRCA, TIPOINTEGRACAO, INTEGRADORA,"
        " CODCLI, CODUSUR, DATA, CODPROD, QT, NUMSEQ, PVENDA, PERDESC, IDVENDA)"
        " VALUES (?1, CAST(?1 AS INTEGER), ?1, 'W', 19, 10, 55, '2024-05-02 00:00:00', ?2, ?3,"
        " ?4, ?5, 0, 0)",
        {numpedweb, i.codprod, i.qt, ++seq, i.pvenda});
  }
}

inline void Import(Sandbox& sb, double numpedweb, int64_t codusur = kUsuario) {
  std::vector<db::Value> args = {db::Value::Float(numpedweb), db::Value::Float(kIntegradora),
                                 db::Value::Integer(codusur)};
  erp::ImportarPedidoWeb(sb.Db(), args);
}

}  // namespace kx::test
