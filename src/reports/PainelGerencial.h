#pragma once
// The management panel's reports, headless: each print's checks, report name and parameter
// text ("NAME=value" pairs in the report's order, joined by "&"; accumulated sales puts "&"
// before every pair), the address the server function f_retornar_url_jasperreader answers for
// it, and the report reader started with that address as its one argument (no shell).
#include "framework/output/LeitorGerencial.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A print's report and parameter text, or the check that stopped it: its message and the
// code edit to focus (its object name).
struct TPedidoGerencial {
    QString relatorio;
    QString parametros;
    QString mensagem;
    QString campo;
    bool valido() const { return mensagem.isEmpty(); }
};

// A code edit's text read as a whole number ("007" is 7; empty or not a number: 0).
int CodigoGerencial(const QString &texto);
// "DD/MM/YYYY".
QString DataGerencial(const QDate &data);

struct TFiltrosVendasAcumuladas {
    QDate de, ate;
    QString empresa, supervisor, categoriaVendedor, vendedor, fornecedor, departamento, secao, categoria, subcategoria, marca, familia,
        localidade, grupoCliente;
    int apresentacao = 3;    // index of "Apresentação" (3: "Data")
    int classificacao = 0;   // index of "Classificação" (0: "Alfabética")
};
// The 17 items of "Apresentação", P_APR = index + 1.
QStringList ApresentacoesVendasAcumuladas();

TPedidoGerencial PedidoVendasAcumuladas(const TFiltrosVendasAcumuladas &f, int usuario);
// detalhado: "Detalhado" chosen (else "Resumo").
TPedidoGerencial PedidoComissao(const QDate &de, const QDate &ate, const QString &empresa, const QString &vendedor, bool detalhado, int usuario);
TPedidoGerencial PedidoPosicaoEstoque(const QString &empresa, const QString &fornecedor, const QString &aplicacao, const QString &departamento,
                                      int usuario);
TPedidoGerencial PedidoFichaTecnica(const QString &empresa, const QString &produto, int usuario);

// usu.usuid of the logged user's employee (FuncionarioUsuarioLogado), 0 when none.
int UsuarioGerencial();
// The server's month: its first and last day (f_data of the server's date).
QPair<QDate, QDate> MesServidor();
