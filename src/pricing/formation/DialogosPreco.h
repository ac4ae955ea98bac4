#pragma once
// The dialogs the price formation window opens for one row or for its selection.
#include "pricing/formation/LinhaPrecificacao.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;

// The item pricing dialog of a layout (0 older, 1 current, 2 imported goods, 3 retail books) over a copy of the
// row; true when the user accepted it, the row then holding what the dialog gives back. In
// simulation (podeGravar false) it cannot be accepted.
bool ExecutarDialogoPrecoItem(QWidget *pai, int layout, TLinhaPrecificacao &linha, int empresa, bool podeGravar);

// A number typed in an input box (the grid's keys F9 and F11): nothing when given up; a text
// that is no number raises "'<text>' não é um valor válido.".
std::optional<Decimal> PedirValorPreco(QWidget *pai, const QString &titulo, const QString &pergunta);

// The price simulation of a product in a book on a base price text.
void ExecutarSimulacaoPreco(QWidget *pai, int livro, int produto, const QString &precoBase);

// The copy dialog: the source book and the target books once confirmed.
struct TEscolhaCopiaLivro {
    int origem = 0;
    QList<int> alvos;
};
std::optional<TEscolhaCopiaLivro> ExecutarCopiaLivro(QWidget *pai, const QString &rotuloQuantidade);
