#pragma once
// Binds a header code edit of an order window (order, approval) to its lookup of
// LookupsPedido.h: the exit of a changed code describes it (or lists when it does not exist)
// and the button lists; the code found or chosen then goes through the window's choice
// routine, and a refusal (false or an exception, whose text is shown as a warning) puts back
// the code the order holds.
#include "sales/orders/LookupsPedido.h"

#include <QList>
#include <QString>
#include <functional>

class QLineEdit;
class QToolButton;
class QWidget;
class TCriadorLookup;

TCriadorLookup *VincularLookupPedido(QWidget *janela, TCampoLookupPedido campo, QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes,
                                     std::function<TContextoLookupPedido()> contexto, std::function<bool(int)> escolher, std::function<int()> atual);

// The pieces of a header code line: the code edit, its read-only description, its list
// button, and a row holding them (a description stretches).
QLineEdit *editCodigoPV(QWidget *pai, const char *nome);
QLineEdit *editDescricaoPV(QWidget *pai, const char *nome);
QToolButton *botaoListaPV(QWidget *pai, const char *nome, const QString &texto = QStringLiteral("..."));
QWidget *linhaPV(const QList<QWidget *> &controles);

// "+" beside the customer: the customer register, or why it cannot open. itemMenu, when
// given, is the menu entry the register is opened for (ItemMenuAtual). True when the register
// was open already (it is restored and brought to the front).
bool AbrirCadastroClientesPedido(const QString &itemMenu = QString());
