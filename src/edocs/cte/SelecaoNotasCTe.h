#pragma once
// The invoices a CT-e may carry, as the picker lists them: the company's outgoing invoices
// of the recipient, not cancelled, that no other CT-e carries (a cancelled CT-e's invoices are
// free again, the CT-e being edited keeps its own); for a management CT-e (operation status "G") management
// invoices, otherwise invoices of fiscal operations with an authorised NF-e neither voided nor
// denied; filtered by a date range (emission, posting or departure), a number range and a
// loading. Every value is bound.
#include "edocs/cte/RegistroCTe.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltroNotasCTe {
    QString statusOperacao;   // the CT-e operation's opnfsta
    QList<int> jaSelecionadas;
    int cte = 0;   // the CT-e being edited (0: a new one)
    int destinatario = 0;
    int empresa = 0;
    bool qualquerData = false;
    int campoData = 0;   // 0 "Dt.Emissão", 1 "Dt.Lançamento", 2 "Dt.Saída"
    QDate inicio, fim;
    int numeroInicial = 0, numeroFinal = 0;   // 0: no bound
    int carregamento = 0;                     // 0: any
};

struct TNotaSelecaoCTe {
    TNotaCTe nota;
    bool jaSelecionada = false;
};

QList<TNotaSelecaoCTe> SelecionarNotasCTe(const TFiltroNotasCTe &filtro);
