// The demo data set of the sandbox ERP: a small Brazilian distributor with four branches, a
// product hierarchy, prices, stock, customers of both person types and storefront orders in every
// state of their life-cycle. The orders are staged as the service stages them and then moved
// on by the ERP's own routines (import, invoicing, dispatch, delivery, return, cancellation), so
// every row is one those routines would write. DemoData.h names the notable rows.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "erp/DemoData.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"

namespace kx::erp {

namespace {

using Row = std::vector<Cell>;
// Integrator code written on every staged header and item and passed to each import call.
constexpr int64_t kIntegradora = 19;

// Binds the row's values to parameters 1 through n in order; a row with more or fewer values than
// the statement's parameters throws before anything is bound.
void InsertRow(Statement& insert, const Row& row) {
  if (static_cast<int>(row.size()) != insert.ParameterCount()) {
    throw db::EDatabaseError("demo: row of " + std::to_string(row.size()) + " values for " +
                             std::to_string(insert.ParameterCount()) + " columns");
  }
  insert.Reset();
  for (size_t i = 0; i < row.size(); ++i) insert.Bind(static_cast<int>(i + 1), row[i]);
  insert.Run();
}

// Prepares the statement once and reuses it for each row, so all rows must fit the same column
// list.
void InsertRows(sqlite3* db, const char* sql, std::initializer_list<Row> rows) {
  Statement insert(db, sql);
  for (const Row& row : rows) InsertRow(insert, row);
}

void Registers(sqlite3* db) {
  // Brands 1, 2, 3 and 6 qualify for bulk products (3 through its NULL ATIVO); 4 is inactive and 5
  // has no name.
  InsertRows(db, "INSERT INTO KXMARCA (CODMARCA, MARCA, ATIVO) VALUES (?, ?, ?)",
             {{1, "NESTLÉ", "S"},
              {2, "YPÊ", "S"},
              {3, "TRAMONTINA", nullptr},
              {4, "LINHA CASA DESCONTINUADA", "N"},
              {5, nullptr, "S"},
              {6, "3M", "S"}});
  InsertRows(db, "INSERT INTO KXSUBMARCA (CODSUBMARCA, DESCSUBMARCA, CODMARCA) VALUES (?, ?, ?)",
             {{1, "NINHO", 1}, {2, "NESCAU", 1}, {3, "YPÊ CLEAR", 2}});
  // Departments and the levels below cover all three ENVIAECOMMERCE states: 'S', NULL and 'N'.
  InsertRows(db, "INSERT INTO KXDEPTO (CODEPTO, DESCRICAO, ENVIAECOMMERCE) VALUES (?, ?, ?)",
             {{1, "ALIMENTOS", "S"},
              {2, "LIMPEZA", nullptr},
              {3, "UTILIDADES DOMÉSTICAS", "S"},
              {4, "USO E CONSUMO INTERNO", "N"}});
  // Section codes group by department; the bulk generator's join takes the department from here.
  InsertRows(db,
             "INSERT INTO KXSECAO (CODSEC, CODEPTO, DESCRICAO, ENVIAECOMMERCE) VALUES (?, ?, ?, ?)",
             {{10, 1, "MERCEARIA", "S"},
              {11, 1, "LATICÍNIOS", nullptr},
              {12, 1, "BEBIDAS ALCOÓLICAS", "N"},
              {20, 2, "LIMPEZA DA CASA", "S"},
              {21, 2, "LAVANDERIA", "S"},
              {30, 3, "COZINHA", "S"},
              {40, 4, "MATERIAL DE ESCRITÓRIO", "S"}});
  // Categories are keyed by section plus category number, so category 1 exists under several
  // sections.
  InsertRows(db,
             "INSERT INTO KXCATEGORIA (CODSEC, CODCATEGORIA, CATEGORIA, ENVIAECOMMERCE)"
             " VALUES (?, ?, ?, ?)",
             {{10, 1, "CAFÉS E ACHOCOLATADOS", "S"},
              {10, 2, "MATINAIS", nullptr},
              {11, 1, "LEITE EM PÓ", "S"},
              {20, 1, "DETERGENTES", "S"},
              {21, 1, "SABÃO EM PÓ", "S"},
              {30, 1, "PANELAS", "S"},
              {30, 2, "TALHERES", "N"}});
  // Six subcategories, all under existing sections; these rows are the hierarchies the bulk
  // product generator picks from.
  InsertRows(db,
             "INSERT INTO KXSUBCATEGORIA (CODSEC, CODCATEGORIA, CODSUBCATEGORIA, SUBCATEGORIA,"
             " ENVIAECOMMERCE) VALUES (?, ?, ?, ?, ?)",
             {{10, 1, 1, "ACHOCOLATADO EM PÓ", "S"},
              {10, 1, 2, "CAFÉ TORRADO E MOÍDO", nullptr},
              {11, 1, 1, "INTEGRAL", "S"},
              {20, 1, 1, "LAVA-LOUÇAS LÍQUIDO", "S"},
              {30, 1, 1, "PANELAS DE INOX", "S"},
              {30, 1, 2, "PANELAS ANTIADERENTES", "N"}});
  // Charge codes are text; the bulk customer generator picks among them.
  InsertRows(db, "INSERT INTO KXCOB (CODCOB, COBRANCA) VALUES (?, ?)",
             {{"D", "DINHEIRO"},
              {"BK", "BOLETO BANCÁRIO"},
              {"CART", "CARTÃO DE CRÉDITO"},
              {"PIX", "PIX"}});
  // Plan 4 has NULL rate and minimum, and plan 1 a NULL minimum, alongside fully filled plans.
  InsertRows(db,
             "INSERT INTO KXPLPAG (CODPLPAG, DESCRICAO, NUMDIAS, PERTXFIM, VLMINPEDIDO)"
             " VALUES (?, ?, ?, ?, ?)",
             {{1, "À VISTA", 0, 0.0, nullptr},
              {2, "30 DIAS", 30, 1.5, 100.0},
              {3, "30/60/90 DIAS", 60, 3.25, 500.0},
              {4, "CARTÃO 3X SEM JUROS", 30, nullptr, nullptr}});
  // Seller 20 has an end date and no e-mail; the storefront seller is the constant shared with the
  // parameters and customers.
  InsertRows(db,
             "INSERT INTO KXUSUARI (CODUSUR, NOME, EMAIL, CODFILIAL, PERCENT, BLOQUEIO, DTTERMINO)"
             " VALUES (?, ?, ?, ?, ?, ?, ?)",
             {{1, "VENDEDOR BALCÃO", "balcao@kxdistribuidora.com.br", "1", 1.0, "N", nullptr},
              {12, "MARCOS OLIVEIRA", "marcos.oliveira@kxdistribuidora.com.br", "2", 3.0, "N",
               nullptr},
              {20, "PAULO HENRIQUE DIAS", nullptr, "1", 2.5, "N", "2023-06-30 00:00:00"},
              {demo::kUsuarioEcommerce, "LOJA VIRTUAL E-COMMERCE", "loja@kxdistribuidora.com.br",
               "1", 0.0, "N", nullptr}});
  // Activity 1 is the lowest code, so bulk customers all get it.
  InsertRows(db, "INSERT INTO KXATIVI (CODATIV, RAMO) VALUES (?, ?)",
             {{1, "VAREJO ALIMENTAR"}, {2, "CONSUMIDOR FINAL"}, {3, "ATACADO"}});
  InsertRows(db, "INSERT INTO KXTABDEV (CODDEVOL, MOTIVO, TIPO) VALUES (?, ?, ?)",
             {{1, "PRODUTO COM AVARIA", "ED"},
              {2, "DESISTÊNCIA DA COMPRA", "ED"},
              {3, "ERRO DE FATURAMENTO", "EI"}});
}

void Branches(sqlite3* db) {
  // Branch "99" carries only name, tax ID and city; the general parameters below are filed under
  // it; postal codes use several formats.
  InsertRows(db,
             "INSERT INTO KXFILIAL (CODIGO, RAZAOSOCIAL, FANTASIA, CGC, IE, ENDERECO, BAIRRO,"
             " CIDADE, UF, CEP, TELEFONE, CODCIDADE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {{"1", "KX DISTRIBUIDORA DE ALIMENTOS LTDA", "KX MATRIZ", "12.345.678/0001-95",
               "110.042.490.114", "RUA DOS BANDEIRANTES, 1500", "BOM RETIRO", "SÃO PAULO", "SP",
               "01.234-567", "(11) 3333-1000", 1},
              {"2", "KX DISTRIBUIDORA DE ALIMENTOS LTDA", "KX CAMPINAS", "12.345.678/0002-76",
               "244.120.564.117", "AV JOHN BOYD DUNLOP, 3900", "JARDIM IPAUSSURAMA", "CAMPINAS",
               "SP", "13060-905", "(19) 3777-2000", 2},
              {"3", "KX DISTRIBUIDORA DE ALIMENTOS LTDA", "KX BELO HORIZONTE", "12.345.678/0003-57",
               "0623079040081", "AV DO CONTORNO, 8000", "SANTO AGOSTINHO", "BELO HORIZONTE",
               "MG", "30.110-936", "(31) 3555-3000", 3},
              {"4", "KX DISTRIBUIDORA DE ALIMENTOS LTDA", "KX CURITIBA", "12.345.678/0004-38",
               "90.123.456-78", "RUA JOÃO NEGRÃO, 731", "REBOUÇAS", "CURITIBA", "PR", "80010 200",
               "(41) 3444-4000", 5},
              {"99", "KX DISTRIBUIDORA DE ALIMENTOS LTDA", "PARÂMETROS GERAIS",
               "12.345.678/0001-95", nullptr, nullptr, nullptr, "SÃO PAULO", "SP", nullptr, nullptr,
               nullptr}});
  // Branches 1 and 2 are e-commerce, branch 3 is explicitly 'N' and branch 4 has no row, so bulk
  // stock lands only in 1 and 2.
  InsertRows(db, "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR, TITULO) VALUES (?, ?, ?, ?)",
             {{"ECOMMERCE", "1", "S", "Filial vende pelo e-commerce"},
              {"ECOMMERCE", "2", "S", "Filial vende pelo e-commerce"},
              {"ECOMMERCE", "3", "N", "Filial vende pelo e-commerce"},
              {"USUARIOECOMMERCE", "99", std::to_string(demo::kUsuarioEcommerce),
               "Usuário (RCA) dos pedidos do e-commerce"},
              {"REGIAOECOMMERCE", "99", std::to_string(demo::kRegiaoEcommerce),
               "Região de preço do e-commerce"},
              {"CON_PERMAXVENDA", "99", "10", "Percentual máximo de desconto na venda"},
              {"PERCQUANTDISPONIVELECOMMERCE", "1", "80",
               "Percentual do estoque disponível para o e-commerce"},
              {"PERCQUANTDISPONIVELECOMMERCE", "2", "50",
               "Percentual do estoque disponível para o e-commerce"},
              {"PERCQUANTDISPONIVELECOMMERCE", "3", "100",
               "Percentual do estoque disponível para o e-commerce"},
              {"CON_BLOQUEIAVENDAESTPENDENTE", "99", "S", "Bloqueia a venda do estoque pendente"},
              {"CON_CODPLPAGINICIAL", "99", std::to_string(demo::kPlanoInicial),
               "Plano de pagamento inicial do cliente"},
              {"CODCOBINICIALPF", "99", demo::kCobrancaPf, "Cobrança inicial de pessoa física"},
              {"CON_CODCOBINICIAL", "99", demo::kCobrancaPadrao, "Cobrança inicial do cliente"},
              {"CON_LIMCREDINICIALPF", "99", "500", "Limite de crédito inicial de pessoa física"},
              {"CON_LIMCREDINICIAL", "99", "2000", "Limite de crédito inicial do cliente"},
              {"CON_LIMCREDINICIAL", "2", "3000", "Limite de crédito inicial do cliente"}});
  // The storefront region has no branch; the bulk generator prices every region listed here.
  InsertRows(db, "INSERT INTO KXREGIAO (NUMREGIAO, REGIAO, CODFILIAL) VALUES (?, ?, ?)",
             {{1, "SÃO PAULO - CAPITAL", "1"},
              {2, "CAMPINAS E REGIÃO", "2"},
              {3, "MINAS GERAIS", "3"},
              {demo::kRegiaoEcommerce, "LOJA VIRTUAL", nullptr}});
}

// row must hold exactly the 35 values the product insert binds, in column order, or InsertRow
// throws.
struct Produto {
  int64_t codprod;
  double preco;  // price of region 1; the other regions follow from it
  Row row;
};

void Products(sqlite3* db) {
  // The two literals are split because a hex escape takes every following hex digit; this matters
  // where the next text starts with a hex letter, as in "Fundo".
  const char* info = "Composição: açúcar, cacau em pó, extrato de malte.\x1F" "Validade: 12 meses.";
  const std::vector<Produto> produtos = {
      {1001, 8.49,
       {1001, "ACHOCOLATADO EM PÓ NESCAU 400G", "LATA 400G", "UN", 24, "12458963",
        7891000100103, 13, 17891000100100, 14, 1, 10, 1, 1, 1, 2, 0.45, 0.40, nullptr, nullptr,
        nullptr, nullptr, 0.09, 0.12, 0.09, 1, nullptr, nullptr, nullptr, "S",
        "Achocolatado Nescau 400g", "Nescau 2.0 Lata 400g", "Energia que dá gosto", info,
        "Peso líquido: 400 g\x1F" "Origem: Brasil"}},
      {1002, 17.90,
       {1002, "LEITE EM PÓ NINHO INTEGRAL 400G", "LATA 400G", "UN", 24, "12469870", 7891000061190,
        13, nullptr, nullptr, 1, 11, 1, 1, 1, 1, 0.45, 0.40, nullptr, nullptr, nullptr, nullptr,
        0.10, 0.12, 0.10, 1, nullptr, nullptr, nullptr, nullptr, "Leite em Pó Ninho 400g",
        "Ninho Integral", nullptr, nullptr, nullptr}},
      {1003, 15.99,
       {1003, "CAFÉ TORRADO E MOÍDO TRADICIONAL 500G", "PACOTE 500G", "UN", 10, "CF500",
        7896005800027, 13, nullptr, nullptr, 1, 10, 1, 2, 1, nullptr, 0.52, 0.50, nullptr,
        nullptr, nullptr, nullptr, 0.08, 0.18, 0.05, 1, nullptr, nullptr, nullptr, "S",
        "Café Tradicional 500g", "Café Torrado e Moído", "Sabor intenso", nullptr, nullptr}},
      {2001, 2.39,
       {2001, "DETERGENTE LÍQUIDO YPÊ NEUTRO 500ML", "FRASCO 500ML", "UN", 24, "DT500N",
        7896098900208, 13, 17896098900205, 14, 2, 20, 1, 1, 2, 3, 0.53, 0.50, nullptr, nullptr,
        nullptr, nullptr, 0.06, 0.20, 0.04, 1, nullptr, nullptr, nullptr, "S",
        "Detergente Ypê Neutro", "Detergente Líquido 500ml", nullptr, nullptr, nullptr}},
      {2002, 12.90,
       {2002, "SABÃO EM PÓ YPÊ MULTIAÇÃO 1KG", "CAIXA 1KG", "CX", 20, "SP1KG", 7896098901014, 13,
        nullptr, nullptr, 2, 21, 1, nullptr, 2, nullptr, 1.05, 1.00, nullptr, nullptr, nullptr,
        nullptr, 0.07, 0.25, 0.17, 1, nullptr, nullptr, nullptr, "N", nullptr, nullptr, nullptr,
        nullptr, nullptr}},
      {3001, 129.90,
       {3001, "PANELA DE INOX TRAMONTINA SOLAR 20CM", "CAIXA", "PC", 6, "62502200", 7891112093458,
        13, nullptr, nullptr, 3, 30, 1, 1, 3, nullptr, 1.60, 1.35, 11.5, 14.0, 20.0, 21.5, 0.22,
        0.15, 0.35, 1, "62502/200", nullptr, nullptr, "S", "Panela Tramontina Solar 20cm",
        "Panela de Inox Solar", "Fundo triplo", "Material: aço inox 18/10.\x1F" "Fundo triplo.",
        "Capacidade: 3,6 L"}},
      {3002, 189.00,
       {3002, "FAQUEIRO TRAMONTINA MALIBU 24 PEÇAS", "ESTOJO", "PC", 4, "66940024", 7891112110247,
        13, nullptr, nullptr, 3, 30, 2, nullptr, 3, nullptr, 1.20, 1.00, nullptr, nullptr,
        nullptr, nullptr, 0.30, 0.06, 0.40, 1, "66940/024", "FL", nullptr, "S",
        "Faqueiro Malibu 24 peças", nullptr, nullptr, nullptr, nullptr}},
      {3003, 79.90,
       {3003, "FRIGIDEIRA ANTIADERENTE 24CM", "CAIXA", "PC", 6, "FR24", 7898765432109, 13, nullptr,
        nullptr, 3, 30, 1, 2, 4, nullptr, 0.90, 0.80, 5.0, 8.0, 24.0, 25.0, 0.26, 0.09, 0.45, 1,
        nullptr, nullptr, "2023-11-30 00:00:00", "S", nullptr, nullptr, nullptr, nullptr,
        nullptr}},
      {4001, 4.50,
       {4001, "FITA ADESIVA TRANSPARENTE 3M 12MMX30M", "ROLO", "UN", 10, "HB004", 7891040091027,
        13, nullptr, nullptr, 4, 40, nullptr, nullptr, 6, 99, 0.03, 0.03, nullptr, nullptr,
        nullptr, nullptr, 0.05, 0.05, 0.02, 1, nullptr, nullptr, nullptr, "S", nullptr, nullptr,
        nullptr, nullptr, nullptr}},
      {4002, 29.90,
       {4002, "PAPEL SULFITE A4 75G 500 FOLHAS", "RESMA", "PC", 10, "SULF-A4", 7891191000201, 13,
        nullptr, nullptr, 4, 40, nullptr, nullptr, 5, nullptr, 2.30, 2.25, nullptr, nullptr,
        nullptr, nullptr, 0.21, 0.05, 0.30, 5, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr}},
  };
  // DTCADASTRO is the only literal column, so each Produto row supplies the other 35 values.
  Statement insert(
      db,
      "INSERT INTO KXPRODUT (CODPROD, DESCRICAO, EMBALAGEM, UNIDADE, QTUNITCX, CODFAB,"
      " CODAUXILIAR, GTINCODAUXILIAR, CODAUXILIAR2, GTINCODAUXILIAR2, CODEPTO, CODSEC,"
      " CODCATEGORIA, CODSUBCATEGORIA, CODMARCA, CODSUBMARCA, PESOBRUTO, PESOLIQ, ALTURA,"
      " ALTURATOTAL, DIAMETROINTERNO, DIAMETROEXTERNO, LARGURAM3, ALTURAM3, COMPRIMENTOM3,"
      " MULTIPLO, NUMORIGINAL, OBS2, DTEXCLUSAO, ENVIAECOMMERCE, NOMEECOMMERCE, TITULOECOMMERCE,"
      " SUBTITULOECOMMERCE, INFORMACOESTECNICAS, DADOSTECNICOS, DTCADASTRO)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
      " ?, ?, ?, ?, ?, ?, ?, ?, '2022-08-01 00:00:00')");
  // Region factors: capital, Campinas, Minas Gerais, storefront.
  const double factors[] = {1.00, 1.04, 1.07, 0.97};
  Statement price(db,
                  "INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1, PERDESCMAX, DTULTALTPVENDA)"
                  " VALUES (?, ?, ?, ?, '2024-01-02 00:00:00')");
  for (const Produto& p : produtos) {
    InsertRow(insert, p.row);
    // Regions 1 to 4 are priced with factors[regiao - 1], so the factor array must keep one entry
    // per region in that order.
    for (int64_t regiao = 1; regiao <= 4; ++regiao) {
      // The paper ream is not sold at the storefront's region.
      if (p.codprod == 4002 && regiao == demo::kRegiaoEcommerce) continue;
      price.Reset();
      // Rounds to cents, unlike the bulk generator's truncation: 8.49 × 1.04 = 8.8296 gives 8.83,
      // and 8.49 × 0.97 = 8.2353 gives 8.24.
      price.BindAll(regiao, p.codprod, std::round(p.preco * factors[regiao - 1] * 100) / 100);
      // BindAll fills the first three parameters; the maximum discount is bound after it, NULL for
      // the paper ream.
      if (p.codprod == 3001) price.Bind(4, 5.0);
      else if (p.codprod == 4002) price.Bind(4, nullptr);
      else price.Bind(4, 10.0);
      price.Run();
    }
  }
  InsertRows(db, "INSERT INTO KXPRODUTOBS (CODPROD, TIPOOBS, TEXTO) VALUES (?, ?, ?)",
             {{1001, "E1", "Ideal para o café da manhã. Rende 20 porções."},
              {1001, "G1", "Conferir validade no recebimento."},
              {3001, "E1", "Garantia de 15 anos contra defeitos de fabricação."}});
  // Customer 2 gets a region per invoicing branch; customer 1 is tied to the storefront region
  // with no invoicing branch.
  InsertRows(db, "INSERT INTO KXTABPRCLI (CODCLI, NUMREGIAO, CODFILIALNF) VALUES (?, ?, ?)",
             {{2, 1, "1"}, {2, 2, "2"}, {1, demo::kRegiaoEcommerce, nullptr}});
  // Stock sits only in branches 1 to 3; the row for branch 2 and product 3001 has a NULL
  // QTPENDENTE.
  InsertRows(db,
             "INSERT INTO KXEST (CODFILIAL, CODPROD, QTESTGER, QTBLOQUEADA, QTRESERV, QTPENDENTE,"
             " DTULTENT) VALUES (?, ?, ?, ?, ?, ?, '2024-03-01 00:00:00')",
             {{"1", 1001, 120, 3, 2, 1},
              {"1", 1002, 45, 0, 5, 0},
              {"1", 1003, 80, 0, 0, 0},
              {"1", 2001, 300, 10, 20, 5},
              {"1", 2002, 60, 0, 0, 0},
              {"1", 3001, 12, 0, 1, 0},
              {"1", 3002, 3, 0, 0, 0},
              {"1", 4001, 200, 0, 0, 0},
              {"1", 4002, 1, 0, 4, 0},
              {"2", 1001, 10, 2, 3, 1},
              {"2", 1002, 30, 0, 0, 0},
              {"2", 2001, 50, 0, 0, 0},
              {"2", 3001, 5, 0, 0, nullptr},
              {"3", 1001, 40, 0, 0, 0},
              {"3", 2001, 25, 0, 0, 0}});
}

void Customers(sqlite3* db) {
  // Area 6 has no postal codes and area 4 codes without hyphens; the two CAMPINAS areas have
  // adjacent ranges.
  InsertRows(db,
             "INSERT INTO KXPRACA (CODPRACA, PRACA, NUMREGIAO, CEPINICIAL, CEPFINAL, SITUACAO)"
             " VALUES (?, ?, ?, ?, ?, 'A')",
             {{1, "SÃO PAULO", 1, "01000-000", "05999-999"},
              {2, "CAMPINAS", 2, "13000-000", "13139-999"},
              {3, "BELO HORIZONTE", 3, "30000-000", "31999-999"},
              {4, "GUARULHOS", 1, "07000000", "07399999"},
              {5, "SÃO PAULO - ZONA LESTE", 1, "08000-000", "08499-999"},
              {6, "VENDA E-COMMERCE", demo::kRegiaoEcommerce, nullptr, nullptr},
              {7, "CAMPINAS", 2, "13140-000", "13149-999"}});
  // City names are the prefixes the bulk customer generator matches area names against; area 5
  // resolves to SÃO PAULO.
  InsertRows(db, "INSERT INTO KXCIDADE (CODCIDADE, NOMECIDADE, CODIBGE, UF) VALUES (?, ?, ?, ?)",
             {{1, "SÃO PAULO", 3550308, "SP"},
              {2, "CAMPINAS", 3509502, "SP"},
              {3, "BELO HORIZONTE", 3106200, "MG"},
              {4, "GUARULHOS", 3518800, "SP"},
              {5, "CURITIBA", 4106902, "PR"},
              {6, "SÃO JOSÉ DOS CAMPOS", 3549904, "SP"},
              {7, "RIO DE JANEIRO", 3304557, "RJ"}});
  // Codes 1 to 7: customer 3 has no TIPOFJ and is blocked, 4 has an exclusion date, 5 has no sales
  // area and 6 uses plan 9, which has no KXPLPAG row.
  InsertRows(
      db,
      "INSERT INTO KXCLIENT (CODCLI, CLIENTE, FANTASIA, TIPOFJ, CGCENT, CGEENTAUX, IEENT, IMENT,"
      " RG, ORGAORG, UFRG, DTNASC, EMAIL, EMAILNFE, ENVIONFEEMAILCOM, CODCLIWEB, CODCLIPRINC,"
      " CODUSUR1, CODPRACA, CODCIDADE, CODMUNICIPIO, CODPAIS, CODATV1, CODCOB, CODPLPAG, LIMCRED,"
      " BLOQUEIO, DTEXCLUSAO, CONSUMIDORFINAL, CONTRIBUINTE, OBS, ENDERENT, NUMEROENT,"
      " COMPLEMENTOENT, BAIRROENT, MUNICENT, ESTENT, CEPENT, TELENT, TELCELENT, DTCADASTRO)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1058, ?, ?, ?, ?,"
      " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2023-02-10 00:00:00')",
      {{1, "MARIA APARECIDA DA SILVA", nullptr, "F", "123.456.789-09", "12345678909", "ISENTO",
        nullptr, "32.456.789-1", "SSP", "SP", "1985-03-14 00:00:00", "maria.silva@exemplo.com.br",
        "maria.silva@exemplo.com.br", "S", 5001, 1, demo::kUsuarioEcommerce, 1, 1, 3550308, 2,
        "CART", 1, 500.0, "N", nullptr, "S", "N", "CLIENTE E-COMMERCE NOVO", "AV PAULISTA",
        "1578", "APTO 82", "BELA VISTA", "SÃO PAULO", "SP", "01310-200", "(11)3251-4000",
        "(11) 98765-4321"},
       {2, "MERCADINHO BOM PREÇO LTDA", "MERCADINHO BOM PREÇO", "J", "11.222.333/0001-81",
        "11222333000181", "244.120.564.117", "4.567.890-1", nullptr, nullptr, nullptr, nullptr,
        "compras@bompreco.com.br", "nfe@bompreco.com.br", "S", 5002, 2, demo::kUsuarioEcommerce,
        2, 2, 3509502, 1, "BK", 2, 5000.0, "N", nullptr, "N", "S", nullptr,
        "RUA BARÃO DE JAGUARA", "1200", "LOJA 2", "CENTRO", "CAMPINAS", "SP", "13015-002",
        "(19)3232-1000", nullptr},
       {3, "JOÃO CARLOS PEREIRA", nullptr, nullptr, "987.654.321-00", "98765432100", "ISENTO",
        nullptr, "MG-12.345.678", "SSP", "MG", "1979-11-02 00:00:00", "joao.pereira@exemplo.com",
        nullptr, "S", 5003, 3, demo::kUsuarioEcommerce, 3, 3, 3106200, 2, "CART", 1, 500.0, "S",
        nullptr, "S", "N", "BLOQUEADO POR INADIMPLÊNCIA", "AV AFONSO PENA", "3000", nullptr,
        "FUNCIONÁRIOS", "BELO HORIZONTE", "MG", "30130-009", "(31)3222-0101", "(31) 99988-7766"},
       {4, "PADARIA PÃO QUENTE LTDA - ME", "PÃO QUENTE", "J", "45.723.174/0001-10",
        "45723174000110", "ISENTO", nullptr, nullptr, nullptr, nullptr, nullptr,
        "contato@paoquente.com.br", nullptr, "N", nullptr, 4, 12, 1, 1, 3550308, 1, "BK", 2,
        1500.0, "N", "2024-01-31 00:00:00", "N", "N", "ENCERROU AS ATIVIDADES", "RUA AUGUSTA",
        "900", nullptr, "CONSOLAÇÃO", "SÃO PAULO", "SP", "01304-001", "(11)3256-7788", nullptr},
       {5, "ANA BEATRIZ COSTA", nullptr, "F", "529.982.247-25", "52998224725", "ISENTO", nullptr,
        "8.765.432-1", "SESP", "PR", "1992-07-21 00:00:00", "ana.costa@exemplo.com.br", nullptr,
        "S", 5005, 5, demo::kUsuarioEcommerce, nullptr, 5, 4106902, 2, "CART", 1, 500.0, "N",
        nullptr, "S", "N", nullptr, "RUA XV DE NOVEMBRO", "700", "SALA 3", "CENTRO", "CURITIBA",
        "PR", "80020-310", "(41)3322-5566", "(41) 99123-4567"},
       {6, "CARLOS EDUARDO SOUZA", nullptr, "F", "111.444.777-35", "11144477735", "ISENTO",
        nullptr, "44.555.666-7", "SSP", "SP", "1988-01-30 00:00:00", "carlos.souza@exemplo.com",
        nullptr, "S", 5006, 6, demo::kUsuarioEcommerce, 4, 4, 3518800, 2, "PIX", 9, 500.0, "N",
        nullptr, "S", "N", nullptr, "RUA DOM PEDRO II", "45", nullptr, "CENTRO", "GUARULHOS",
        "SP", "07010-000", "(11)2408-1234", "(11) 97777-1212"},
       {7, "DISTRIBUIDORA ALVORADA S.A.", "ALVORADA", "J", "33.445.566/0001-86", "33445566000186",
        "110.987.654.321", "1.234.567-8", nullptr, nullptr, nullptr, nullptr,
        "financeiro@alvorada.com.br", "nfe@alvorada.com.br", "S", nullptr, 7, 12, 1, 1, 3550308,
        3, "BK", 3, 20000.0, "N", nullptr, "N", "S", nullptr, "AV DO ESTADO", "5533", "GALPÃO 4",
        "CAMBUCI", "SÃO PAULO", "SP", "01516-100", "(11)2100-3300", nullptr}});
  // Commercial and billing addresses as the delivery address.
  ExecScript(db,
             "UPDATE KXCLIENT SET ENDERCOM = ENDERENT, NUMEROCOM = NUMEROENT,"
             " COMPLEMENTOCOM = COMPLEMENTOENT, BAIRROCOM = BAIRROENT, MUNICCOM = MUNICENT,"
             " ESTCOM = ESTENT, CEPCOM = CEPENT, TELCOM = TELENT, ENDERCOB = ENDERENT,"
             " NUMEROCOB = NUMEROENT, COMPLEMENTOCOB = COMPLEMENTOENT, BAIRROCOB = BAIRROENT,"
             " MUNICCOB = MUNICENT, ESTCOB = ESTENT, CEPCOB = CEPENT, TELCOB = TELENT,"
             " PAISENT = 'BRASIL'");
}

// PROXNUMCLI 8 is one past the highest demo customer code.
void Counters(sqlite3* db) {
  ExecScript(db,
             "UPDATE KXCONSUM SET PROXNUMCLI = 8, PROXNUMPED = 1500001,"
             " PROXNUMTRANSVENDA = 880001, PROXNUMTRANSENT = 450001, PROXNUMNOTA = 35001,"
             " PROXNUMCAR = 2201");
}

// Product code and quantity of one staged item.
struct ItemDemo {
  int64_t codprod;
  double qt;
};

// Orders fills these by position, so reordering members changes the meaning of every entry; fields
// after itens default to no freight, no note and no coupon.
struct PedidoDemo {
  double numpedweb;
  int64_t codcli;
  const char* codfilial;
  std::vector<ItemDemo> itens;
  double frete = 0;
  const char* obs1 = "";
  const char* cupom = "";
  double descontoCupom = 0;
};

// Stages an order as the service does: header and items, priced at the storefront region.
void Stage(sqlite3* db, const PedidoDemo& p) {
  // Selecting from KXCLIENT copies the customer's charge and plan and inserts nothing for an
  // unknown customer; ?1, ?4 and ?8 each fill two columns.
  Statement header(
      db,
      "INSERT INTO KXPEDCTEMP (NUMPEDWEB, NUMPEDCLI, NUMPEDRCA, NUMPEDORIGEM, TIPOINTEGRACAO,"
      " INTEGRADORA, CODFILIAL, CODFILIALNF, CODCLI, CODUSUR, DATA, CODCOB, CODPLPAG,"
      " OBSINTEGRACAO1, IMPORTADO, CODFORNECFRETE, VLFRETE, OBS1, VLTROCO, CONDVENDA,"
      " PRAZOMEDIO, VLDESCONTOCUPOM, CUPOMDESCONTO, VALIDARNIVELVENDA, VLDESCONTOFINANCEIRO,"
      " TRANSACAO, DTABERTURAPEDPALM, VLOUTRASDESP, NSUTEF, CODAUTORIZACAOTEFWEB)"
      " SELECT ?1, ?2, ?1, 0, 'W', ?3, ?4, ?4, C.CODCLI, ?5,"
      " date('now', 'localtime') || ' 00:00:00', C.CODCOB, C.CODPLPAG,"
      " 'IMPORTAÇÃO SERVIÇOS E-COMMERCE', 'N', 0, ?6, ?7, 0, 1, 0, ?8, ?9, 'N', ?8, 0,"
      " datetime('now', 'localtime', '-1 hour'), 0, ?10, ?11"
      " FROM KXCLIENT C WHERE C.CODCLI = ?12");
  // The order number as integral text, used for NUMPEDCLI and the payment references.
  const std::string numero = std::to_string(static_cast<int64_t>(p.numpedweb));
  // Values go to ?1 through ?12 in order; the NSU and authorization are derived from the number,
  // e.g. "T900123-NSU".
  header.BindAll(p.numpedweb, numero, kIntegradora, p.codfilial, demo::kUsuarioEcommerce, p.frete,
                 p.obs1, p.descontoCupom, p.cupom, "T" + numero + "-NSU", "AUT" + numero,
                 p.codcli)
      .Run();
  // Items select the staged header, so the header must be inserted first; a product without a
  // storefront price, such as 9999, is priced 9.90.
  Statement item(
      db,
      "INSERT INTO KXPEDITEMP (NUMPEDWEB, NUMPEDCLI, NUMPEDRCA, TIPOINTEGRACAO, CODCLI, CODUSUR,"
      " DATA, CODPROD, QT, NUMSEQ, PVENDA, PERDESC, INTEGRADORA, IDVENDA)"
      " SELECT ?1, ?2, ?1, 'W', H.CODCLI, H.CODUSUR, H.DATA, ?3, ?4, ?5,"
      " IFNULL((SELECT PVENDA1 FROM KXTABPR WHERE NUMREGIAO = ?6 AND CODPROD = ?3), 9.90),"
      " 0, ?7, 0 FROM KXPEDCTEMP H WHERE H.INTEGRADORA = ?7 AND H.NUMPEDWEB = ?1");
  // NUMSEQ counts from 1 in list order.
  int64_t seq = 0;
  for (const ItemDemo& i : p.itens) {
    item.Reset();
    item.BindAll(p.numpedweb, numero, i.codprod, i.qt, ++seq, demo::kRegiaoEcommerce,
                 kIntegradora)
        .Run();
  }
}

// Runs the ERP import for one staged order, then reads the order number it left on the staged
// header; 0 means NUMPED stayed NULL.
int64_t Import(sqlite3* db, double numpedweb) {
  std::vector<db::Value> args = {db::Value::Float(numpedweb), db::Value::Float(kIntegradora),
                                 db::Value::Integer(demo::kUsuarioEcommerce)};
  ImportarPedidoWeb(db, args);
  Statement q(db, "SELECT IFNULL(NUMPED, 0) FROM KXPEDCTEMP WHERE INTEGRADORA = ? AND NUMPEDWEB = ?");
  q.BindAll(kIntegradora, numpedweb);
  // The header row exists because Stage ran first, so the step result is not checked.
  q.Step();
  return q.Int(0);
}

// Cancellation of an order that is not invoiced, as the storefront's cancellation writes it:
// cancellation records copied from the order, then the order deleted.
void CancelarPedidoNaoFaturado(sqlite3* db, int64_t numped, const char* motivo) {
  const char* descricao = "Cancelamento vindo do e-commerce.";
  // The cancellation header and items are copied from KXPEDC and KXPEDI, so both inserts must run
  // before the deletes.
  Statement header(
      db,
      "INSERT INTO KXNFCAN (DATAEMISSAO, CODFUNCCANC, DATACANC, VLTOTAL, CODCLI, MOTIVO, NUMPED,"
      " NUMCAR, DESCRICAO, CODUSUR, NUMORCA, NUMORCAFILIAL, NUMPEDRCA, CODPLPAG, CODCOB,"
      " CODFILIAL, ORIGEMPED, CONDVENDA, TOTPESO, TOTVOLUME, HORACANC, NUMPEDCLI)"
      " SELECT DATA, ?1, date('now', 'localtime') || ' 00:00:00', VLTOTAL, CODCLI, ?2, NUMPED,"
      " NUMCAR, ?3, CODUSUR, NUMORCA, NUMORCAFILIAL, NUMPEDRCA, CODPLPAG, CODCOB, CODFILIAL,"
      " ORIGEMPED, CONDVENDA, TOTPESO, TOTVOLUME, datetime('now', 'localtime'), NUMPEDCLI"
      " FROM KXPEDC WHERE NUMPED = ?4");
  header.BindAll(demo::kUsuarioEcommerce, motivo, descricao, numped).Run();
  Statement items(
      db,
      "INSERT INTO KXNFCANITEM (DATAEMISSAO, CODFUNCCANC, DATACANC, CODPROD, QT, PVENDA, PTABELA,"
      " NUMSEQ, CODCLI, MOTIVO, NUMPED, NUMCAR, DESCRICAO, PBASERCA, HORACANC, CODAUXILIAR)"
      " SELECT I.DATA, ?1, date('now', 'localtime') || ' 00:00:00', I.CODPROD, I.QT, I.PVENDA,"
      " I.PTABELA, I.NUMSEQ, C.CODCLI, ?2, I.NUMPED, C.NUMCAR, ?3, I.PBASERCA,"
      " datetime('now', 'localtime'), I.CODAUXILIAR"
      " FROM KXPEDC C JOIN KXPEDI I ON I.NUMPED = C.NUMPED WHERE C.NUMPED = ?4");
  items.BindAll(demo::kUsuarioEcommerce, motivo, descricao, numped).Run();
  // Items are deleted before their header.
  Statement deleteItems(db, "DELETE FROM KXPEDI WHERE NUMPED = ?");
  deleteItems.Bind(1, numped).Run();
  Statement deleteHeader(db, "DELETE FROM KXPEDC WHERE NUMPED = ?");
  deleteHeader.Bind(1, numped).Run();
}

void Orders(sqlite3* db) {
  using namespace demo;
  // Entries follow PedidoDemo's member order; the coupon order leaves freight at 0 and the note
  // empty to reach the coupon fields.
  const std::vector<PedidoDemo> pedidos = {
      {kPedidoAguardandoImportacao, kClientePf, kFilialMatriz, {{1001, 2}, {2001, 6}}, 12.90,
       "Entregar no período da manhã"},
      {kPedidoErroImportacao, kClienteBloqueado, kFilialMatriz, {{1001, 1}, {3002, 1}, {9999, 1}}},
      {kPedidoAguardandoFaturamento, kClientePf, kFilialMatriz, {{1003, 1}, {3001, 1}}, 0, "",
       "BEMVINDO10", 10.00},
      {kPedidoFaturado, kClientePj, kFilialCampinas, {{2001, 24}, {1001, 12}}, 25.00},
      {kPedidoDespachado, kClientePf, kFilialMatriz, {{3001, 1}}, 18.50},
      {kPedidoEntregue, kClientePf, kFilialCampinas, {{1002, 3}}, 9.90},
      {kPedidoCancelado, kClientePf, kFilialMatriz, {{2001, 3}, {1001, 1}}},
      {kPedidoDevolvido, kClientePj, kFilialCampinas, {{3001, 2}}, 30.00},
      {kPedidoNotaCancelada, kClientePf, kFilialMatriz, {{1001, 4}}, 12.90},
  };
  // Every order is staged before any import, and the order awaiting import is never imported.
  for (const PedidoDemo& p : pedidos) Stage(db, p);

  Import(db, kPedidoErroImportacao);  // refused: customer blocked, items inactive and unknown
  Import(db, kPedidoAguardandoFaturamento);

  // FaturarPedido takes the order number and returns the value used below as the sale transaction
  // number.
  FaturarPedido(db, Import(db, kPedidoFaturado));

  // Each later life-cycle step builds on the one before: invoiced, then dispatched, then
  // delivered.
  const int64_t despachado = Import(db, kPedidoDespachado);
  FaturarPedido(db, despachado);
  DespacharPedido(db, despachado, "OJ123456785BR", true);

  const int64_t entregue = Import(db, kPedidoEntregue);
  FaturarPedido(db, entregue);
  DespacharPedido(db, entregue, "OJ987654324BR", true);
  RegistrarEntrega(db, entregue);

  // Imported and cancelled before invoicing, so its order rows are deleted and only the
  // cancellation records remain.
  CancelarPedidoNaoFaturado(db, Import(db, kPedidoCancelado), "Cliente desistiu da compra");

  const int64_t devolvido = FaturarPedido(db, Import(db, kPedidoDevolvido));
  RegistrarDevolucao(db, devolvido, 1);

  // Arguments in the cancellation routine's order: employee, transaction number as a float,
  // reason, and a slot that receives the answer.
  std::vector<db::Value> cancelamento = {
      db::Value::Text("SUPERVISOR"),
      db::Value::Float(static_cast<double>(FaturarPedido(db, Import(db, kPedidoNotaCancelada)))),
      db::Value::Text("Pagamento não aprovado pela operadora do cartão"), db::Value::Text("TEMP")};
  CancelarNotaFiscal(db, cancelamento);
  // A refusal leaves the demo without its cancelled invoice, so the load stops with the refusal
  // text.
  if (cancelamento[3].AsString() != "OK") {
    throw db::EDatabaseError("demo: invoice cancellation refused: " + cancelamento[3].AsString());
  }
}

}  // namespace

// The order matters: products need the brands, hierarchy and regions; customers need activities,
// charges and plans; orders read customers and prices written before them.
void LoadDemoData(sqlite3* db) {
  Registers(db);
  Branches(db);
  Products(db);
  Customers(db);
  Counters(db);
  Orders(db);
}

}  // namespace kx::erp
