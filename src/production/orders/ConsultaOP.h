#pragma once
// The production-order query ("Consulta Ordem de Produção"): the company's orders chosen by
// status, creation day, code, produced item, raw material and the employee who created them,
// with the statements of the detail pages (items, raw materials, cost items, lots, note). Every
// typed code is checked here before any statement is built, and every value is bound.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The lines of the status check list, in order; the code is the text before " -".
const QStringList &LinhasStatusConsultaOP();

// The statuses the checked lines select: the code of each line, checked against the fixed
// codes (a line that is not one of them raises Excecao). "AA - Aberta" also selects "SP", the
// open order already printed. No line checked gives an empty list: every status.
QStringList StatusConsultaOP(const QStringList &linhasMarcadas);

struct FiltrosConsultaOP {
    std::optional<int> opcod;           // "Cod. O.P "
    std::optional<int> funcionario;     // "Funcionário" (opcadusuparcod)
    std::optional<int> materiaPrima;    // "Matéria Prima" (opimpprocod)
    std::optional<int> itemProduzido;   // "Item Produzido" (opiprocod)
    int ordem = 0;                      // 0 "Dt. Lanc.", 1 "Código OP"
    bool crescente = true;
    bool qualquerData = false;
    int tipoData = 0;                   // 0 "Dt. Lanc." (the only kind)
    QDate inicio, fim;
    QStringList status;                 // from StatusConsultaOP; empty: all
};

// The filters from what the user typed: a code that is not a whole number is refused
// (Excecao, naming the field) before anything reaches the database.
FiltrosConsultaOP FiltrosConsultaOPDigitados(const QString &opcod, const QString &funcionario, const QString &materiaPrima,
                                             const QString &itemProduzido, const QStringList &linhasMarcadas);

// One row per order of the company with at least one raw-material row, in the grid's order:
// opcod, opcadhorario, opsta, opcadusuparcod, pardes and a constant custo.
TFiltroSQL SQLConsultaOP(const FiltrosConsultaOP &f, int empresa);

// Detail statements: ":0" the order, ":1" the produced item.
QString SQLItensConsultaOP();          // opiprocod, proref, prodes, opiqtde, opiqtdeate
QString SQLMateriasConsultaOP();       // opimpprocod, proref, prodes, opimpqtde
QString SQLCustosConsultaOP();         // opiicpicpcod, icpdes, opiicpicpv
QString SQLLotesConsultaOP();          // lotecod, lotedes, lotepartida, opiloteuvemult, opiloteqtde, opiloteprocod
QString SQLObservacaoConsultaOP();     // opobs

// Lookups of the filters: describe (":0" the code, ":1" the company) and list (":0" the
// pattern, ":1" the company) of the raw materials and of the produced items that occur in
// orders; the employees (describe ":0", list ":0").
QString SQLDescreverMateriaConsultaOP();
QString SQLListarMateriaConsultaOP();
QString SQLDescreverItemConsultaOP();
QString SQLListarItemConsultaOP();
QString SQLDescreverFuncionarioConsultaOP();
QString SQLListarFuncionarioConsultaOP();
