#pragma once
// The invoices of the Sintegra file and their items: one ordered query per record type and
// direction, read through a server cursor, the rows of each invoice gathered in memory one
// invoice at a time, so memory does not grow with the month.
#include "books/sintegra/ContextoSintegra.h"
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TCursorConsulta;

enum class TRegistroNotaSintegra { R50, R53, R54 };

struct TNotaSintegra {
    int nfcod = 0;
    QString serie;
    qlonglong numero = 0;
    int parceiro = 0;
    QString sta;
    QDateTime data;            // entries: nfcadhorario; outputs: the date column
    Decimal vlicmsst;
    QString modelo;            // nfmodelo
    QString tipoOperacao;      // opnftopnfcod
    QString origem;            // opnforigem
    QString documento;         // parcnpjcpf as stored
    QString uf, ufEntrega;     // munufsigla, munufsiglaent
    QString inscricao;         // the registration InscricaoEstadualSintegra gives
    bool entrada = false;
    // set before anything is written (DefinirUFParticipante)
    QString ufParticipante;
    QChar situacao;            // 'S' cancelled, 'N' normal
    QChar emitente;            // 'P' own document, 'T' third party's
};

struct TItemNotaSintegra {
    int cfop = 0;
    QString cst;
    int produto = 0;
    int uvecod = 0;            // the item's packaging
    Decimal qtde, vl, vlipi, bcicms, vlicms, aliquota, bcicmsst, vlicmsst, vlisento, vloutros, vldesc, vldesprat, vlfrete, vlseguro;
};

// The SELECT of the record type and direction with its values (tests read it). Each row starts
// with the invoice's columns; then come the item's (records 53 and 54) or, for record 50, the
// invoice's sums by CFOP and rate: CFOP, rate, total, ICMS base, ICMS, exempt and other values.
constexpr int kPrimeiraColunaItemSintegra = 14;
QString SqlNotasSintegra(const TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas, QVariantList &valores);
// Party's state, situation and emitter of the invoice.
void DefinirUFParticipante(const TContextoSintegra &ctx, TNotaSintegra &nota);
// The invoice of the cursor's row of an invoice query, its participant's state set.
void LerNotaSintegra(const TContextoSintegra &ctx, const TCursorConsulta &cursor, bool entradas, TNotaSintegra &nota);
// Whether the invoice belongs to the file under the window's nature option.
bool NotaAtendeNatureza(const TContextoSintegra &ctx, const TNotaSintegra &nota);
// Calls the writer (records 53 and 54) once per invoice of the record type and direction that passes the nature
// filter, with its items in their key's order.
void PercorrerNotasSintegra(TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas,
                            const std::function<void(const TNotaSintegra &, const std::vector<TItemNotaSintegra> &)> &escrever);
// The directions the window asked for, entries first.
std::vector<bool> DirecoesSintegra(const TParametrosSintegra &p);
