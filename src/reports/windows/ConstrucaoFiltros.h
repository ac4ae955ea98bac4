#pragma once
// Building blocks of the report windows' definitions: one filter of each kind, and the code
// lookups the finance report windows share (describe SELECT by ":0", list SELECT by a
// "like :0" pattern).
#include "reports/windows/FiltrosRelatorio.h"

namespace ConstrucaoFiltros {

struct TSQLLookup {
    QString descricao;
    QString lista;
};

TFiltroRelatorio Filtro(const QString &grupo, TTipoFiltro tipo, const char *parametro, const QString &rotulo = {});
TFiltroRelatorio Lookup(const QString &grupo, const char *parametro, const TSQLLookup &sql, bool varios = false);
// An option group or list sent as its index plus deslocamento.
TFiltroRelatorio Opcoes(const QString &grupo, const char *parametro, const QStringList &itens, int deslocamento = 0, bool radio = false);
// An option list sent as one code per item.
TFiltroRelatorio Codigos(const QString &grupo, const char *parametro, const QStringList &itens, const QStringList &codigos);
// A check box sent as the code when checked and "0" when not, checked at opening.
TFiltroRelatorio Incluir(const QString &rotulo, const char *parametro, const char *codigo, const QString &grupo);
// "Qualquer data", then "De" and "Até" of a date group.
QList<TFiltroRelatorio> Periodo(const QString &grupo, const char *qualquer, const char *de, const char *ate);
// The three "Incluir Contas de:" boxes: "Fornecedor" CRO, "Vales" CRV, "Cliente" CRC.
QList<TFiltroRelatorio> IncluirContas(const QString &grupo = QStringLiteral("Incluir Contas de:"));
// "Status" of receivables: "Todos" 0, "Aguard. Baixa" LA ... "Em Custódia" CS.
TFiltroRelatorio StatusRecebimento();
// "Tipo de Cobrança" filled with the charge documents of `tc`, "Todos" first.
TFiltroRelatorio TipoCobrancaBanco();
// The fixed "Tipo de Cobrança" items after "Todos".
QStringList TiposCobranca();

// Shared lookups.
TSQLLookup Empresa();
TSQLLookup Cliente();
TSQLLookup GrupoCliente();
TSQLLookup Vendedor();            // active representatives
TSQLLookup VendedorQualquer();    // every representative
TSQLLookup Cobranca();
TSQLLookup CarteiraFinanceira();
TSQLLookup CarteiraClientes();
TSQLLookup ParceiroAtivo();       // active customer, supplier, representative, employee or promoter
TSQLLookup ParceiroQualquer();
TSQLLookup FuncionarioUsuario();  // employees of users
TSQLLookup Funcionario();
TSQLLookup Caixa();
TSQLLookup Conta();               // every account
TSQLLookup ContaAtiva();          // inactive accounts ('I') neither listed nor described, with their group
TSQLLookup ContaGerencial();      // the same as code and description
TSQLLookup GrupoConta();
TSQLLookup CentroCusto();         // every cost centre
TSQLLookup CentroCustoPagar();    // active, of levels 2 and 3
TSQLLookup AreaVenda();
TSQLLookup Localidade();

} // namespace ConstrucaoFiltros
