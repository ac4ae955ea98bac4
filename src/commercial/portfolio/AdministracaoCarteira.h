#pragma once
// Bulk administration of customer portfolios: the list of customers picked by the filters,
// each with its purchase figures of a period, its largest delay and its sellers; and the same
// commercial settings written to every checked customer in one transaction (every checked
// customer changes, or none), keeping the customer register's rules for its child rows: one
// price book per customer and company, charge types numbered 1..n, an alternative seller once.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

enum class TSituacaoCarteira { Ativo = 0, Inativo = 1, Bloqueado = 2, Todos = 3 };
enum class TCampoBuscaCarteira { Razao = 0, Fantasia = 1, CNPJCPF = 2 };
enum class TTipoPessoaCarteira { Todos = 0, CPF = 1, CNPJ = 2 };
enum class TSemVendaCarteira { Sim = 0, Nao = 1, Todos = 2 };

// "Ordenar por", in the order of the window's list.
enum class TOrdemCarteira {
    Codigo = 0, Razao, QtdeAnimais, ValorAcumulado, DataUltCompra, DiasAtraso, Ramo, Municipio, UF, Localidade
};
// The captions of "Ordenar por", in TOrdemCarteira's order.
QStringList OrdensCarteira();

// The expressions the range frames of the filter may compare ("Qtde de Animais" and
// "Acumulado de Compras no Período"): the window's fixed list.
QString ExpressaoAnimaisCarteira();
QString ExpressaoAcumuladoCarteira();
QStringList ExpressoesFaixaCarteira();

struct TFiltroCarteira {
    TSituacaoCarteira situacao = TSituacaoCarteira::Ativo;
    // typed codes (whole numbers, checked before any SQL); vendedores holds several codes
    // when the seller list chose more than one ("VÁRIOS")
    QString localidade, rota, areaVenda, livro, supervisor, vendedor, vendedorAlternativo, municipio, ramo, grupo, promotor, cliente,
        carteira;
    QStringList vendedores;
    QString uf;
    bool enderecoEntrega = false;   // the municipality of "Endereço de Entrega" (else "de Cadastro")
    // last-purchase period; the purchase figures always cover it
    QDate de, ate;
    bool qualquerData = false;
    // range conditions built by the frames on ExpressaoAnimaisCarteira / ExpressaoAcumuladoCarteira
    TFiltroSQL faixaAnimais, faixaAcumulado;
    QString busca;   // "Busca Avançada"
    TCampoBuscaCarteira campoBusca = TCampoBuscaCarteira::Razao;
    TTipoPessoaCarteira tipoPessoa = TTipoPessoaCarteira::Todos;
    TSemVendaCarteira semVenda = TSemVendaCarteira::Todos;
    TOrdemCarteira ordem = TOrdemCarteira::Razao;
    bool crescente = true;
    QString limite = QStringLiteral("1000");
};

// The list statement (one row per customer, check column "chk" blank, the export's field
// order). A code that is not a whole number is refused (Excecao) with the field's caption; a
// state that is not two letters likewise. empresa: the current company (last purchase and
// period sales of that company).
TFiltroSQL SQLSelecaoCarteira(const TFiltroCarteira &f, int empresa);

// The sellers of a customer: the main one ("PRINCIPAL") and the alternative ones
// ("ALTERNATIVO"); both ":0" and ":1" are the customer.
QString SQLVendedoresCarteira();

// What the "Aplicar" tab holds, as typed.
enum class TDescFinCarteira { Nenhum, Nota, Produtos };
struct TAlteracoesCarteira {
    QString localidade, areaVenda, vendedor, grupo, ramo, promotor, carteira;   // codes
    QString minBoleto, minPedido, limite, percBonifTroca, percFin;              // decimals
    TDescFinCarteira descFin = TDescFinCarteira::Nenhum;
    bool inativar = false;
    bool apagarPromotor = false;
    QString vendedorAlternativo;
    bool apagarVendedorAlternativo = false;
    QString livro;
    bool apagarLivro = false;
    QString ufFiltro;   // the filter's state: a price book is one of that state
    QString tipoCobranca;
    bool apagarTipoCobranca = false;
};

// A checked customer as listed.
struct TClienteCarteira {
    int codigo = 0;
    QString nome;
};

// Checks every typed value before anything is written: a code must be a whole number ("O
// código informado em "<campo>" não é válido.") of an existing register ("Código "<campo>"
// inexistente!"), a value a number ("O valor informado em "<campo>" não é válido."); a price
// book needs the filter's state ("Para aplicar Livro de Preços é necessário selecionar clientes
// de um mesmo Estado.") and must be of it. Raises Excecao with the message.
void ValidarAlteracoesCarteira(const TAlteracoesCarteira &a);

// Writes the changes to every customer, in one transaction owned by dono (company and user
// stamp the price-book rows); the progress gets the number done after each one. Any failure
// (a customer gone meanwhile included) rolls everything back and raises a message naming the
// customer. Answers the number of customers changed.
int AplicarAlteracoesCarteira(const void *dono, const QList<TClienteCarteira> &clientes, const TAlteracoesCarteira &a, int empresa,
                              int usuario, const std::function<void(int)> &progresso = {});
