#pragma once
// The customer list ("Relação" of the customer register): customers by representative,
// locality, route, charge type, activity, sales area, price book and supplier, by party
// situation, block, registration date, CEP, contributor type, or only the new customers
// (no charge type, no credit limit, or no default plan), in one of eight orders. Each row
// carries the available credit (`LimDisp`) and the main charge type (`TipoCobrança`).
// Every typed value is bound to the statement, never pasted into it.
#include "registers/parties/suppliers/RelacaoFornecedores.h"

#include <QDate>
#include <QString>

enum class TSituacaoClienteRelacao { Desbloqueado, Bloqueado, Todos };
enum class TCEPRelacao { Cadastro, Cobranca, Entrega };
enum class TContribuinteRelacao { Todos, ContribuinteICMS, SimplesNacional, SemContribuicao };
// The orders of "Ordenar por:", as the combo lists them.
enum class TOrdemRelacaoClientes { Codigo, Razao, Fantasia, Bairro, Municipio, Localidade, RamoAtividade, CNPJCPF };

struct TFiltroRelacaoClientes {
    // codes as typed; empty: no filter
    QString vendedor, areaVenda, localidade, rota, ramoAtividade, livroPreco, fornecedor, cobranca;
    bool qualquerData = true;
    QDate dataInicial, dataFinal;   // registration dates, both included
    TSituacaoRelacao situacaoParceiro = TSituacaoRelacao::Todos;
    TSituacaoClienteRelacao situacaoCliente = TSituacaoClienteRelacao::Desbloqueado;
    TCEPRelacao tipoCEP = TCEPRelacao::Cadastro;
    QString cep;                    // part of the CEP; empty: no filter
    bool somenteNovos = false;
    TContribuinteRelacao contribuinte = TContribuinteRelacao::Todos;
    TOrdemRelacaoClientes ordem = TOrdemRelacaoClientes::Razao;
};

// The SELECT of the list and its arguments (":0" the company of the available credit, then
// the filters in the order they appear). A code filter that is not a whole number raises
// "O código informado em "<filtro>" não é válido." and builds nothing.
TConsultaRelacao MontarRelacaoClientes(const TFiltroRelacaoClientes &filtro, int empresa);

// " Qtde de Clientes: " and the number.
QString TextoQuantidadeClientes(int quantidade);
