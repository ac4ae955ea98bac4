#pragma once
// The SELECTs of the customer register's code lookups: the describe form (":0" the code, one
// column per description edit) and the list form ("like :0", the code first). The invoice
// operation takes the current company as ":1"; the supply responsible never offers party 272.
#include <QString>

struct TSQLLookupCliente {
    QString descricao;
    QString lista;
};

namespace LookupsCliente {
const TSQLLookupCliente &Municipio();
const TSQLLookupCliente &Pais();
const TSQLLookupCliente &Matriz();
const TSQLLookupCliente &RamoAtividade();
const TSQLLookupCliente &Localidade();
const TSQLLookupCliente &LivroPrecoUnico();
const TSQLLookupCliente &AreaVenda();
const TSQLLookupCliente &Representante();
const TSQLLookupCliente &Promotor();
const TSQLLookupCliente &GrupoCliente();
const TSQLLookupCliente &PlanoPadrao();
const TSQLLookupCliente &Beneficio();
const TSQLLookupCliente &Carteira();
const TSQLLookupCliente &OperacaoNotaFiscal();   // ":1" the company
const TSQLLookupCliente &ResponsavelAbastecimento();
const TSQLLookupCliente &TipoCobranca();          // charge types for customers

// The descriptions of a customer's codes in one row (":0" the customer), in this order: head
// office, activity, locality, promoter, price book and its state, representative, group, plan,
// benefit, commercial municipality and state, delivery municipality and state, billing
// municipality and state, country, supply responsible, invoice operation, sales area, portfolio.
const QString &DescricoesCliente();
} // namespace LookupsCliente
