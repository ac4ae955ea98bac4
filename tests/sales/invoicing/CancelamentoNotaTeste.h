/*
 * Prepares the database and the program's hooks so that a test can cancel a realistic invoice.
 * SetUp runs for each test on top of the invoicing fixture, clearing the recorded dialogs and
 * connecting the title re-activation. Faturar then builds order, invoice, title and linked
 * document in that order, and Estado reads the result back for comparison before and after.
 */
#pragma once
// Fixtures of the cancellation tests: an invoiced order (through the database's invoicing),
// a document on its first instalment, the title re-activation wired as the program wires it.
#include "FaturamentoTeste.h"

#include "finance/titles/model/DMCPR.h"
#include "sales/invoicing/CancelamentoNotaFiscal.h"
#include "sales/invoicing/EstornoCancelamentoNF.h"
#include "support/RespondedorDialogos.h"

class BaseCancelamento : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // The responder is one object for the whole program, so texts and answers of an earlier
        // test would otherwise still be there.
        RespondedorDialogos::instancia().limpar();
        LigarReativacao();
    }
    static void LigarReativacao()
    {
        // The handler stays registered beyond this call, so it captures nothing and opens a data
        // module of its own for each title.
        DefinirReativacaoTituloNota([](int titulo, int empresa) {
            TDMCPR cpr;
            cpr.AbrirConta(titulo, empresa);
            cpr.ReativarConta();
        });
    }

    // Invoices the order and links a document ("LA") to its first instalment; the invoice code.
    int Faturar(int pedido, int cliente = 901)
    {
        CriarPedido(pedido, cliente);
        const int nf = ValorInteiro(SelecionarValor(QStringLiteral(
            "select nfcod from f_realizar_faturamento(903, 900, :0, 0, localtimestamp, localtimestamp, 0, 0, 0)"), pedido));
        // The document takes the order's code as its number, so documents of different orders can
        // be told apart.
        const int doc = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into doc (docempparcod, docnum, docsta, docv, doctipo) values (900, :0, 'LA', 10, 'CRC') returning doccod"), pedido));
        // Dated one day back, so that the row written by a cancellation comes after it.
        ExecutarComando(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) "
                                       "values (900, :0, 'LA', localtimestamp - interval '1 day', 903)"), doc);
        // The title is found through the invoice, so this works only after the invoicing has
        // created it. Only instalment 1 is linked.
        ExecutarComando(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) "
                                       "select cprempparcod, cprcod, 1, :0 from cpr where cprnfcod = :1"), {doc, nf});
        // The linked instalment moves to "E" while the others keep "A", which gives the "E,A,A"
        // seen in the tests.
        ExecutarComando(QStringLiteral("update cprpg set cprpgsta = 'E' from cpr where cprnfcod = :0 and cprpgcprcod = cprcod "
                                       "and cprpgcprempparcod = cprempparcod and cprpgcod = 1"), nf);
        return nf;
    }

    // What the cancellation and its reversal change, as one text to compare.
    static QString Estado(int nf)
    {
        // The order inside the lists and the casts to two decimals keep the text the same from one
        // run to the next. Stock covers everything in company 900, not only the invoice's items.
        // concat_ws skips nulls, so a part with no rows disappears together with its separator and
        // the text gets shorter.
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select concat_ws('|', n.nfsta, (select pvsta from pv where pvcod = n.nfpvcod), "
            "(select string_agg(cprpgsta, ',' order by cprpgcod) from cprpg join cpr on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
            "   where cprnfcod = n.nfcod), "
            "(select string_agg(docsta, ',') from doc where doccod in (select cdedoccod from cde join cpr on cdecprpgcprcod = cprcod "
            "   where cprnfcod = n.nfcod)), "
            "(select string_agg(estqtde::numeric(15,2)::text, ',' order by estprocod) from est where estempparcod = 900), "
            "(select string_agg(estloteqtde::numeric(15,2)::text, ',' order by estlotelotecod) from estlote where estloteempparcod = 900)) "
            "from nf n where n.nfcod = :0"), nf));
    }
};
