#pragma once
// The cash-closed rule: nothing may be launched, settled or reversed on a cash box with a
// date on or before its last closing.
#include "framework/core/Excecao.h"

#include <QDate>
#include <QDateTime>

class TExcecaoCaixaFechado : public Excecao {
public:
    TExcecaoCaixaFechado(QString mensagem, QDateTime ultimoFechamento, QDateTime lancamento)
        : Excecao(std::move(mensagem)), DataUltimoFechamento(std::move(ultimoFechamento)),
          DataLancamento(std::move(lancamento)) {}
    // The standard message, naming both dates.
    static TExcecaoCaixaFechado CriarComDatas(const QDateTime &ultimoFechamento, const QDateTime &lancamento);

    QDateTime DataUltimoFechamento;   // last closing of the cash box
    QDateTime DataLancamento;         // the date that was refused
};

class TBancoDados;

// Raises "Informe o Caixa." for a cash box of 0 or less, and TExcecaoCaixaFechado when the
// logged company's last closing of the cash box is on or after the date (days only).
// The cash-box row is locked first (the closing and every cash writer take the same lock),
// so inside the writer's transaction no closing can slip in between the check and the
// writes. The default connection is the program's database; the closing read is the company's
// (0: the logged one).
void VerificarCaixaFechado(int caixa, const QDateTime &data, TBancoDados *banco = nullptr, int empresa = 0);
