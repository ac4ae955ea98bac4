#pragma once
// The save of a new loading built from orders (the assembly window and the loading by order
// selection), headless. The questions (cuts, capacity, confirmation) are asked by the window
// before; here everything happens in one transaction: the code and the number, the loading,
// each order attached by a conditional UPDATE (the status the company's setting requires, no
// loading yet, not blocked, released for blind conference, of the user's companies). An order
// that the UPDATE does not touch was taken by someone else or changed meanwhile: the whole
// save is rolled back and the refused orders are reported, so no order enters two loadings.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"

#include <QList>
#include <QString>

class ErroPedidosIndisponiveis : public Excecao {
public:
    explicit ErroPedidosIndisponiveis(QList<int> pedidos);
    const QList<int> &pedidos() const { return m_pedidos; }

private:
    QList<int> m_pedidos;
};
// "O pedido X não está disponível ..." / "Os pedidos X, Y não estão disponíveis ...".
QString MensagemPedidosIndisponiveis(const QList<int> &pedidos);

enum class TOrigemCarregamento {
    Montagem,     // the assembly window: by each order company's confcarregpvsta
    PorPedido,    // the loading by order selection: approved orders ("AA") of the current company
};

struct TDadosCarregamento {
    TOrigemCarregamento origem = TOrigemCarregamento::Montagem;
    int empresa = 0;   // the loading's company (EmpresaAtual)
    int usuario = 0;   // ParceiroUsuarioLogado
    int veiculo = 0;
    int motorista = 0;
    int transportadora = 0;
    int conferente = 0;
    QString obs;
    QList<int> pedidos;   // the marked orders
};

struct TResultadoCarregamento {
    int carcod = 0;
    int carnum = 0;
    QString carsta;
    int pedidos = 0;
};

class TGravacaoCarregamento {
public:
    explicit TGravacaoCarregamento(TBancoDados *banco = nullptr);

    // Creates the loading and attaches the orders. Throws ErroPedidosIndisponiveis (nothing
    // written), Excecao for a refused input, or the database error (rolled back).
    TResultadoCarregamento gravar(const TDadosCarregamento &dados) const;
    // Adds orders to an existing loading of the company (the assembly window's Alterar), with
    // the same conditions; returns the orders attached.
    int incluirPedidos(int carcod, const TDadosCarregamento &dados) const;

    // The blind-conference condition of the company (for the candidate lists too): true when
    // orders must be released one by one (conf_usa_conf_cega "S" and kind 0).
    bool exigeLiberacaoConfCega(int empresa) const;

private:
    int anexarPedidos(int carcod, const TDadosCarregamento &dados) const;
    void posGravacaoMontagem(int carcod, const TDadosCarregamento &dados) const;
    TConexaoServico m_conexao;
};
