#pragma once
// Openers of the counter module's dialogs that the order windows use: the customer-group
// analysis, the product picture and the basket dialog. The shared library only declares
// them; the counter module installs them once at start-up. Without one installed the call
// raises a clear message.
#include <QString>
#include <functional>

class QWidget;

// What the customer-group analysis gave: whether the group had pending items (the window
// was shown only then) and whether it was blocked there.
struct TAnaliseGrupoCliente {
    bool pendencias = false;
    bool bloqueado = false;
};

using AberturaAnaliseGrupoCliente = std::function<TAnaliseGrupoCliente(int cliente, QWidget *pai)>;
using AberturaImagemProduto = std::function<void(int produto, QWidget *pai)>;
// The basket dialog adds a basket's products to the order; true when it added any.
using AberturaIncluirCesta = std::function<bool(int empresa, int pedido, QWidget *pai)>;

void DefinirAberturaAnaliseGrupoCliente(AberturaAnaliseGrupoCliente abertura);
void DefinirAberturaImagemProduto(AberturaImagemProduto abertura);
void DefinirAberturaIncluirCesta(AberturaIncluirCesta abertura);

// "Análise do Cliente" of the customer's group: loads it and shows it modally when it has
// pending items.
TAnaliseGrupoCliente AnalisarGrupoCliente(int cliente, QWidget *pai);
// The product's picture, modally.
void ExibirImagemProduto(int produto, QWidget *pai);
// F11 of the order windows: the picture of the product chosen there; none (0) and any refusal
// are shown as warnings.
void ExibirImagemProdutoEscolhido(int produto, QWidget *pai);
// "Incluir Cesta", modally.
bool IncluirCestaPedido(int empresa, int pedido, QWidget *pai);
