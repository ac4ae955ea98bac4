#pragma once
// The cashier's invoicing on a company of its own, for the tests of what the invoice does
// around its commit (reserved stock, the number drawn ahead of it).
#include "counter/CaixaBalcao.h"
#include "sales/orders/PedidoTeste.h"
#include "support/BancoTeste.h"

// Company 7850 with the series of operation 7860 (kind "G", moves stock), customer 7851,
// rep 7852, cashier 7859, cash charge type 7861 and plan 7862; product 7950 sold at the counter
// and product 7951 reserved by another order of the company, both with stock.
class FaturamentoCaixaFixture : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(7850);
        PrepararClientePedido(7851, QStringLiteral("12345678000199"));
        ParceiroUsuarioLogado = 7859;
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes) values (7859, 'CAIXA RESERVA'), (7852, 'RCA RESERVA') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (7852) on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                           "values (7860, 'VENDA BALCAO RESERVA', 'S', 'G', 'G', 'N', 'N', 'VE', 'A') on conflict do nothing"),
            QStringLiteral("insert into lay (laycod, laydes) values (7860, 'NFE RESERVA') on conflict do nothing"),
            QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (7850, 7860, 300, '1')"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (7850, 7860, 7860) on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (7862, 'A VISTA', '0', 1, 'S', 0) "
                           "on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo) values (7861, 'DINHEIRO', 'DH', 'S', 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (7850, 'SEM ICMS', 0, 5102, 5102) "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) values (7950, 'FEIJAO RESERVA', '10063021'), (7951, 'MILHO RESERVA', '10063021') "
                           "on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (79501, 7950, 'UNIDADE', 1, 'P', 'UN'), "
                           "(79511, 7951, 'UNIDADE', 1, 'P', 'UN') on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) values "
                           "(7850, 7950, 100, 'N', 7850, 7850), (7850, 7951, 100, 'N', 7850, 7850) on conflict do nothing"),
        });
    }

    // An order of the company in the status, of `qtde` units of the product at 10,00.
    static int Pedido(const char *status, int produto, int qtde)
    {
        const int p = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, "
                                       "pvsit, pvbloq, pvcanal, pvcadhorario) values (:0, :1, 7850, 7851, 7852, 7860, 7862, 7861, :2, 'APROVADO', 'N', "
                                       "'BL', localtimestamp)"),
                        {p, p, QString::fromLatin1(status)});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, 7850, :1, :2, 1, :3, :3, :3, 1, 10, 10, :4)"),
                        {p, produto, produto * 10 + 1, qtde, qtde * 10});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        return p;
    }
    static Decimal Reservado(int produto)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7850 and estprocod = :0"), produto));
    }
};
