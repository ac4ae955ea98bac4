#pragma once
// The closing of a cash box day by day: one cxf row per day from the day after the last
// closing up to the closing date, each with the running balance of the box. Every posted
// ("B") movement of the box counts, "C" adding and "D" subtracting, with or without account.
//
// The closing runs in one transaction on the service's connection (a caller's running one is
// joined). The cash-box row is locked first, as every cash writer locks it, and the last
// closing and the movements not conciliated are read again under the lock: two users closing
// the same day write one set of rows (cxf is also unique by company, box and day).
#include "finance/titles/model/ConexaoServico.h"

#include <QDate>
#include <QStringList>

class TFechamentoCaixa {
public:
    explicit TFechamentoCaixa(TBancoDados *banco = nullptr);

    // The last closing of the box in the logged company; when never closed, the day before its
    // first live movement (the day before the date given when it has none).
    QDate UltimoFechamento(int caixa, const QDate &dataFechamento) const;
    // Numbers of the live movements without conciliation check from the day until the date.
    QStringList MovimentosNaoConciliados(int caixa, const QDate &de, const QDate &ate) const;
    // The refusals, in order ("Informe o número do Caixa!", "Os movimentos desta data já
    // foram fechados neste caixa!", the movements not conciliated), raised; with none the
    // rows are written. Returns the last closing before the run.
    QDate Fechar(int caixa, const QDate &dataFechamento);
    // The rows of the days after de up to ate, the balance carried from de's closing.
    void GerarFechamentos(int caixa, const QDate &de, const QDate &ate);

    // The closings of the logged company in a period with one row per day, with the values of
    // ParametrosRelacao (box 0: every box).
    static QString SQLRelacao(bool crescente);
    static QVariantList ParametrosRelacao(const QDate &de, const QDate &ate, int caixa);

private:
    TConexaoServico m_conexao;
};
