#pragma once
// The order tree of the assembly window, headless: route, locality, customer and order nodes
// built from the candidate rows (one grouped SELECT, ConsultaArvoreCarregamento.h), each node
// with its totals in Decimal; marking by branch (refused orders stay refused), the loading's
// and the free totals moved as orders are marked, and the orders refused at a save.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

struct TPedidoArvore {
    int pvcod = 0;
    int empresa = 0;
    int cliente = 0;
    int rota = 0;
    int localidade = 0;
    QString rotades, locdes, pardes, parfan;
    int opnfcod = 0;
    QString tipoOperacao;   // opnftopnfcod ("VE" counts as a delivery)
    QDate data;
    int itens = 0;
    Decimal valor, peso, volume;
    int carcod = 0;   // the order's loading (0: free)
    int nfnum = 0;
};

struct TTotaisArvore {
    int pedidos = 0;
    int entregas = 0;
    Decimal valor, peso, volume;
    void somar(const TTotaisArvore &o, int sinal = 1);
};

class TArvoreCarregamento {
public:
    enum Nivel { Rota = 0, Localidade = 1, Cliente = 2, Pedido = 3 };
    enum Imagem { Desmarcado = 0, Marcado = 1, Recusado = 2 };
    struct No {
        Nivel nivel = Rota;
        int codigo = 0;
        QString texto;
        int pai = -1;
        QList<int> filhos;
        Imagem imagem = Desmarcado;
        TTotaisArvore totais;   // of every order below (as listed)
        int pedido = -1;        // index in pedidos() for an order node
    };

    // Rows in the order of the SELECT (route, locality, customer, order). With carcod > 0 the
    // orders of that loading come marked.
    void montar(const QList<TPedidoArvore> &pedidos, int carcod = 0);
    void limpar();

    const QList<No> &nos() const { return m_nos; }
    QList<int> raizes() const;
    const QList<TPedidoArvore> &pedidos() const { return m_pedidos; }

    // Space or double click on the node.
    void marcarDesmarcar(int no);
    // The order was refused at the save: image 2, its totals back to the free ones.
    void recusar(int pvcod);

    QList<int> pedidosMarcados() const;
    // Marked orders not yet in a loading (those the save attaches).
    QList<int> pedidosNovosMarcados() const;
    const TTotaisArvore &totaisCarregamento() const { return m_carregamento; }
    const TTotaisArvore &totaisLivres() const { return m_livres; }

    static QString TextoNo(Nivel nivel, const TPedidoArvore &p);

private:
    TTotaisArvore totaisPedido(const TPedidoArvore &p) const;
    void definirMarca(int no, bool marcar);
    void atualizarAncestrais(int no);
    QList<No> m_nos;
    QList<TPedidoArvore> m_pedidos;
    TTotaisArvore m_carregamento, m_livres;
};
