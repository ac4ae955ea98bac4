#pragma once
// One stored order: whether it may be copied ("Salvar Como") and the copy itself, made by
// the server (f_pedido_salvar_como).
#include <QString>

class TPedido {
public:
    // Reads the order's fiscal operation (type and status).
    TPedido(int pedido, int empresa);

    int pedido() const { return m_pedido; }
    int empresa() const { return m_empresa; }
    // The order is a copy of another (pvrefpvcod > 0).
    bool TemPedidoReferencia() const;
    // An order of a sale operation ('VE', 'VV', 'VI', 'BO') of status 'C' may be copied only
    // while it is not a copy itself; any other order may.
    bool PodeSalvarComo() const;
    // Copies the order for the user: "<server message> - Novo pedido: n"; "" when nothing was
    // copied (the order is a copy); "Pedido n não encontrado " when it does not exist.
    QString SalvarComo(int usuario) const;

private:
    int m_pedido;
    int m_empresa;
    QString m_tipoOperacao;
    QString m_statusOperacao;
};
