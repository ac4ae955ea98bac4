#pragma once
// The counter's invoicing of finalised orders ("balcao_pvvarejo", "balcao_ecf"), without a
// window: one transaction for the whole run; orders taken by customer (route, locality
// sequence, customer; customers without a locality or route last), each order item once, at
// most 990 items per invoice; each invoice goes through the server's invoicing steps (number
// from the operation's series, header, items with their taxes, batches, history, title,
// stock) so both invoicing roads give the same invoice; the reservations of the items not
// served are released. A failure rolls the whole run back.
#include <QList>
#include <QString>

// What the caller hands to the run, in place of program-wide values.
struct TContextoFaturamento {
    QString canal;                              // "balcao_pvvarejo" or "balcao_ecf"
    int empresa = 0;
    int tipoCobrancaBoleto = 0;                 // bank slip chosen for generic bank slips (0: none)
    bool efetivacaoAutomaticaPermitida = true;  // the cash-and-carry window turns it off
};

inline constexpr int MaximoItensNota = 990;

class TFaturamentoCliente {
public:
    // True when the run committed (also when no order qualified); false after the rollback,
    // with erro() holding "Problema no faturamento! Contate o suporte técnico." and the cause.
    bool FaturarPedidos(const TContextoFaturamento &contexto, const QList<int> &pedidos);
    const QString &erro() const { return m_erro; }
    const QList<int> &notas() const { return m_notas; }

private:
    void faturarPedido(const TContextoFaturamento &c, int pedido, int funcionario);
    int abrirNota(const TContextoFaturamento &c, int pedido, int funcionario, const QList<int> &itens);
    void liberarReservas(const TContextoFaturamento &c, const QList<int> &pedidos);
    QString m_erro;
    QList<int> m_notas;
};
