#pragma once
// Cash-box routines shared by every window that posts to a cash box: the last closing
// (table cxf), the closing date check, and the logged employee's cash box.
#include <QDate>
#include <QDateTime>

class QLineEdit;
class TBancoDados;

// Last closing of the cash box in the company (0: the logged one); 01/01/1500 when never closed.
// The default connection is the program's database.
QDateTime UltimoFechamentoCaixa(int caixa, TBancoDados *banco = nullptr, int empresa = 0);
// Whether a closing forbids the date: the closing's day is on or after the date's day.
bool DataBloqueadaPorFechamento(const QDateTime &ultimoFechamento, const QDate &data);

// True, or raises "Informe o Caixa." for a cash box of 0 or less and
// "Data de Lançamento não permitida. Caixa fechado." for a date on or before the last closing.
bool ValidarDataLancamentoCaixa(int caixa, const QDate &data);
// The same check on the cash box typed in an edit, shown as a warning: false when refused
// (a missing cash box focuses the edit when it can take the focus).
bool ValidarDataLancamentoCaixaEdit(QLineEdit *editCaixa, const QDate &data);

// Fills the code and description edits with the logged employee's cash box, when there is one.
void PreencherCaixaFuncionario(QLineEdit *editCodigo, QLineEdit *editDescricao);
// Whether the cash box is still open on the day: its last closing's day is before the date's.
bool CaixaAbertoParaData(int caixa, const QDate &data, TBancoDados *banco = nullptr);
