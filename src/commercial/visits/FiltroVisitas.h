#pragma once
// The lists of the visit windows built from their filter controls: the visit list ("Visitas"),
// the customer list of the scheduling tab and the open-visit list of the rescheduling window.
// Every typed code and value is bound; a code that is not a whole number is refused before any
// SQL runs; a value or count that is not a number counts as 0; the order columns come from the
// fixed lists below, chosen by position.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>

// "Maior ou igual a :", "Inferior a   :", "Entre :".
enum class TComparacaoVisitas { MaiorIgual = 0, Inferior = 1, Entre = 2 };

struct TFiltroVisitas {
    // "Visita"
    int situacao = 2;                 // 0 "Pendentes", 1 "Realizadas", 2 "Todas"
    int tipo = 0;                     // 0 "Todos", 1 "Normal", 2 "Retorno", 3 "Pós Venda"
    QString qtdeVisitas;              // "Qtde de Visitas Realizadas" as typed
    int tipoData = 0;                 // 0 "Dt. Lançamento", 1 "Dt. Agendamento", 2 "Dt. Realização"
    QDate dtiV, dtfV;
    bool qualquerDataVisita = true;
    QString vendedor;                 // "Vendedor" of the visit group
    int ordemV = 5;                   // index in ColunasOrdemVisitas() ("Razão")
    bool decrescenteV = false;
    // "Cliente"
    QString areaVenda, localidade, rcaAlternativo, cliente, uf, municipio, ramo, rca, grupo;
    TComparacaoVisitas comparacaoAnimais = TComparacaoVisitas::MaiorIgual;
    QString animais1, animais2;
    bool semVisitaAberta = false;     // "Clientes sem visita em aberto"
    bool enderecoEntrega = false;     // "Endereço de Entrega" (else "Endereço de Cadastro")
    int ordemC = 2;                   // index in ColunasOrdemClientes() ("Razão")
    bool decrescenteC = false;
    QString limite;                   // "Limitar número de registros:"
    // "Acumulado de Compras"
    TComparacaoVisitas comparacaoValor = TComparacaoVisitas::MaiorIgual;
    QString valor1, valor2;
    QDate dtiUC, dtfUC;
    bool qualquerDataUC = true;
};

// Captions of "Ordenar" of each list, in the combos' order, and the column each sorts by.
QStringList TitulosOrdemVisitas();
QStringList TitulosOrdemClientes();
QString ColunaOrdemVisitas(int indice);
QString ColunaOrdemClientes(int indice);

// "Selecionar" of the visit management window: the visits (QVisitas).
TFiltroSQL SQLListaVisitas(const TFiltroVisitas &f, int empresa);
// The customers of the scheduling tab (QCliSV).
TFiltroSQL SQLListaClientesVisitas(const TFiltroVisitas &f);
// The open visits of the rescheduling window; its "Vendedor" is the launcher.
TFiltroSQL SQLListaReagendamento(const TFiltroVisitas &f, int empresa);

// A typed code as a number: empty gives 0; anything but digits is refused (Excecao naming the
// field) so that it never reaches a statement.
int CodigoFiltroVisitas(const QString &texto, const QString &campo);
