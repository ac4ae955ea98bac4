/*
 * Builds one fixed order with a single item line, and settings aimed at a port of the local
 * machine, so that a reservation test need change just the field it checks.
 */
#pragma once
// The basket order and the service settings the reservation tests send.
#include "desk/PedidoCesta.h"
#include "desk/ReservaCesta.h"

inline TPedidoCesta PedidoReservaTeste()
{
    TPedidoCesta p;
    p.codigo = 4321;
    p.empresa = 1;
    // Eight digits, one more than the message keeps: the tests expect 0000292.
    p.rca = 20000292;
    p.cliente = 55;
    p.plano = 3;
    p.cobranca = 2;
    p.operacao = 213;
    p.total = Decimal::deTexto(u"1234.5");
    p.cadastro = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    TLinhaCesta l;
    l.produto = 90150;
    l.quantidadeAte = Decimal(10);
    l.valorVenda = Decimal(7);
    p.linhas = {l};
    return p;
}

inline TConfiguracaoReservaCesta ConfigReservaTeste(quint16 porta, int respostaMs = 5000)
{
    TConfiguracaoReservaCesta c;
    c.host = QStringLiteral("127.0.0.1");
    c.porta = porta;
    c.codigoFirma = QStringLiteral("777");
    c.cnpjFirma = QStringLiteral("12.345.678/0001-90");
    c.conexaoMs = 2000;
    c.respostaMs = respostaMs;
    return c;
}
