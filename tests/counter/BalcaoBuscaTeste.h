/*
 * Fills the test database with one company, its customer, two sellers and a set of stocked, priced
 * and taxed products, so that the counter search tests query real rows. Control runs from the
 * database fixture's own set-up through the company and customer helpers to one ordered batch of
 * statements that completes what the helpers made. Packagings, stock and prices are derived by
 * selecting from the products, so the products must go in first. Test classes derive from the
 * fixture and call its set-up before adding their own rows. The logged user and the fixed codes
 * are the state that the tests share.
 */
#pragma once
// Shared data of the counter searches, the insert dialog and the cashier wizard tests:
// company 14600 in SP with book 14600; customer 14610 "SUPERMERCADO BOM PRECO", seller 14620,
// clerk 14629; boleto 14630; plan 14640; operation 14650 'G'. Products, all at 20,00 in the
// book, NCM with an ICMS rule and PIS/COFINS, one packaging each (code x 10 + 1):
//   14601 "ARROZ TIPO 1 5KG" (10 in stock, reference "REF'Q"), 14602 "ARROZ AGULHA TIPO 2" (5),
//   14603 "FEIJAO PRETO" (none), 14604 "PRODUTO_X" (3), 14605 "PRODUTOAX" (3),
//   14606 "BARRA\INVERTIDA" (3), and 120 products "LOTE nnn" (1 each), codes 146100..146219.
#include "sales/orders/PedidoTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

// Base of the counter search fixtures. A derived SetUp has to call this one first, because its own
// orders, campaigns or product lists refer to the codes made here. The class holds no members:
// what it leaves behind is database rows and the logged partner.
class BalcaoBuscaTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since each later step writes to the database.
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(14600);
        PrepararClientePedido(14610, QStringLiteral("12345678000199"));
        // The logged partner gets a row in par below but none in rca, so the searches run as a
        // user who is not a seller.
        ParceiroUsuarioLogado = 14629;
        // The order of the batch matters. Inserts marked "on conflict do nothing" keep a row that
        // already exists, with its old values, while the updates change the rows the two helpers
        // made. The statements for uve, est and preco read pro, so a product missing there would
        // get no packaging, stock or price. For 14601 they give packaging 146011, bar code
        // 78914601, stock 10 and price 20; with the unit divisor 5 the unit price comes to 4. The
        // doubled quote in its reference is SQL escaping for a single one.
        ExecutarTodos({
            QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (14600, 'CAMPINAS', 'SP') on conflict do nothing"),
            QStringLiteral("insert into regtrib (regtribcod) values (1) on conflict do nothing"),
            QStringLiteral("update par set parmuncod = 14600 where parcod in (14600, 14610)"),
            QStringLiteral("update par set pardes = 'SUPERMERCADO BOM PRECO', parfan = 'BOM PRECO' where parcod = 14610"),
            QStringLiteral("update emp set empregtribcod = 1 where empparcod = 14600"),
            // the cashier is no seller: the company lets the seller be chosen on each order
            QStringLiteral("update conf set conf_pv_altera_rca = 'S' where confempparcod = 14600"),
            QStringLiteral("insert into par (parcod, pardes, parsit) values (14620, 'VENDEDOR BALCAO', 'A'), (14621, 'OUTRO VENDEDOR', 'A'), "
                           "(14629, 'CAIXA BALCAO', 'A') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (14620), (14621) on conflict do nothing"),
            QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (14600, 'LIVRO CAMPINAS', 'SP', 14600, 0, 'A') "
                           "on conflict do nothing"),
            QStringLiteral("update cli set clilpcod = 14600, climuncodent = 14600, clilim = 100000 where cliparcod = 14610"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo) values "
                           "(14630, 'BOLETO', 'BO', 'S', 0, 60, 'BOLETO') on conflict do nothing"),
            // the customer's first charge type is a bank slip: the one typed stays
            QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (14610, 14630, 1) on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                           "(14640, 'A VISTA', 0, 1, 'S', 'P') on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                           "(14650, 'VENDA BALCAO', 'G', 'A', 'S', 'VE'), (14651, 'VENDA C', 'C', 'A', 'S', 'VE') on conflict do nothing"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod) values (14600, 14650), (14600, 14651) on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm, proref, proembmaster) values "
                           "(14601, 'ARROZ TIPO 1 5KG', '10063021', 'REF''Q', 6), (14602, 'ARROZ AGULHA TIPO 2', '10063021', 'REF-2', 1), "
                           "(14603, 'FEIJAO PRETO', '10063021', 'REF-3', 1), (14604, 'PRODUTO_X', '10063021', 'REF-4', 1), "
                           "(14605, 'PRODUTOAX', '10063021', 'REF-5', 1), (14606, 'BARRA\\INVERTIDA', '10063021', 'REF-6', 1) "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm, proref, proembmaster) "
                           "select g, 'LOTE ' || lpad((g - 146100)::text, 3, '0'), '10063021', 'L' || g, 1 from generate_series(146100, 146219) g "
                           "on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvecodbar, uvedivunit) "
                           "select procod * 10 + 1, procod, 1, 0, 'S', 'FARDO', 'FD', '789' || procod, 5 from pro "
                           "where procod between 14601 and 14606 or procod between 146100 and 146219 on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtdecont, estaliqipi, estcstpiscofinscod) "
                           "select 14600, procod, case procod when 14601 then 10 when 14602 then 5 when 14603 then 0 when 14604 then 3 "
                           "when 14605 then 3 when 14606 then 3 else 1 end, 7, 0, 1 from pro "
                           "where procod between 14601 and 14606 or procod between 146100 and 146219 on conflict do nothing"),
            QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                           "select 14600, procod, 20, 10, 0 from pro where procod between 14601 and 14606 or procod between 146100 and 146219 "
                           "on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtstiva, gtstaliqicms) values (14600, 'ST 10', 18, 40, 18) on conflict do nothing"),
            QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (1, 'SP', 'SP', '10063021', 14600) "
                           "on conflict do nothing"),
        });
    }

};
