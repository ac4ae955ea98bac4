#pragma once
// The invoice number series of a company ("Sequencia de notas fiscais"), without a window: a
// series is a layout's counter in el (number and series) and the fiscal operations that use it
// (eol, one layout per company and operation). Reading and searching never wait for an
// invoicing run: numbering locks the series row only (f_seqnf).
#include <QList>
#include <QString>

struct TOperacaoSerie {
    int operacao = 0;
    QString descricao;
    QString vendeCpf;   // "S" / "N"
};

struct TSerieNotas {
    int empresa = 0;
    int layout = 0;     // chosen by the user: required
    int numero = 0;     // last number handed out
    QString serie;
    QList<TOperacaoSerie> operacoes;
};

struct TSerieEncontrada {
    int layout = 0;
    QString descricao;
    int numero = 0;
};

// The series of the company's layout (empty operations and number 0 when it has none).
TSerieNotas LerSerieNotas(int empresa, int layout);
// The company's series whose number starts with the text typed, by number (at most 200).
QList<TSerieEncontrada> PesquisarSeriesNotas(int empresa, const QString &numero);
// The same search as the search dialog lists it: ":0" the number's pattern, ":1" the company;
// columns ellaycod, laydes, elnfnum.
QString SQLPesquisaSeriesNotas();
// Takes the operation out of the series' list (written when the series is saved); False when
// it was not listed.
bool RetirarOperacaoSerie(TSerieNotas &s, int operacao);
// The listed operation, nullptr when it is not in the series.
const TOperacaoSerie *OperacaoDaSerie(const TSerieNotas &s, int operacao);
// Enter in "Vende Para CPF": the operation typed (leading zeros dropped) into the list, or its
// answer changed when listed. Refuses "Informe o código da operação." and "Informe se o
// cliente é CPF."; an unknown operation "Operação fiscal não cadastrada.".
void AdicionarOperacaoSerie(TSerieNotas &s, const QString &codigo, const QString &vendeCpf);
// The series and its operations in one transaction: the counter row, the operations listed
// (an operation taken from another layout of the company moves here) and no other of this
// layout. Refuses a series without layout ("Informe o layout da série.") or without series.
void GravarSerieNotas(const TSerieNotas &s);
// Whether the company's layout already has its series row (a save then alters it).
bool ExisteSerieNotas(int empresa, int layout);
