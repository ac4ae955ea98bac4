#pragma once
// The cash adjustment: what a cash box (typically a driver's) holds up to a date, summarised per
// charge type with the box's cash balance, handed over to another box in one transaction. Lines
// of charge types that post to the cash book (and the cash line, less the drawer reserve) move
// as a linked "TR" pair; the others move the ownership of their documents. The line of the
// shortage charge type first becomes vales ("CRV") owed by the employee who holds the box.
// Only the listed documents move: the company's "LA" documents of the box launched up to the date.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class TBancoDados;

struct TLinhaAcertoCaixa {
    bool marcada = true;
    int cobranca = 0;          // 0 for the cash line
    QString descricao;         // tcdes; "DINHEIRO (SALDO EM CAIXA)" for the cash line
    QString tipoDocumento;     // tctdoc; "CX" for the cash line
    bool caixa = false;        // the cash line
    int quantidade = 0;
    Decimal valor;
    Decimal gaveta;            // "Fundo Reserva": the cash line only
    bool lancaCaixa = false;   // tclancx "S" (always for the cash line)
    Decimal Liquido() const { return valor - gaveta; }
};

// The summary of the box up to the date: the cash line first (only when the balance is not 0),
// then one line per charge type by name.
QList<TLinhaAcertoCaixa> ResumoAcertoCaixa(int caixa, const QDate &data, TBancoDados *banco = nullptr);

// The refusal of a drawer reserve on the cash line ("" when it passes).
QString RecusaFundoReserva(const TLinhaAcertoCaixa &linha);

struct TDadosAcertoCaixa {
    int origem = 0, destino = 0;
    QDate data;                // "Data do Acerto"
    QDate conciliacao;         // "Data de Conciliação" of the movements
    QList<TLinhaAcertoCaixa> linhas;
};

// The employee a shortage vale is owed by: the one whose cash box is the origin, else the
// employee of one of the line's documents (0 when none).
int FuncionarioFaltaCaixa(int origem, int cobranca, const QDate &data, TBancoDados *banco = nullptr);

// Adjusts the marked lines in one transaction; avisar receives the vale message of a shortage
// line before it is written. Raises the refusal with nothing written.
void AcertarCaixa(const TDadosAcertoCaixa &dados, const std::function<void(const QString &)> &avisar, TBancoDados *banco = nullptr);
