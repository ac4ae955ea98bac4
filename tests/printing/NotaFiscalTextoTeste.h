/*
 * Builds the database rows a printed text invoice needs and renders such invoices in two ways:
 * straight into memory, or through the print dispatcher with its dialogs and station locks. The
 * base fixture renders and compares bytes, the middle one seeds the rows and inserts invoices, and
 * the template at the end wraps a fixture that offers Empresa, Nota and LinhasIM. A test runs
 * SetUp first, then inserts an invoice with Nota, and only then writes or prints it. The session
 * values and the dialog responder are shared state, so expected answers are queued before the
 * print starts.
 */
#pragma once
// The fixture of the invoice forms 22 to 40: company 39001, customer 39020 with contact, rate and
// route, carrier 39040 (the loading's and the invoice's), order 39300 with plan and charge type,
// one sale operation per layout (items per form 20, a queue per layout), and the invoice of the
// goldens (gabaritos/derivar-notas-22a30.py, derivar-notas-31a40.py and derivar-notas-largas.py).
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/MotorNotaTexto.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/OutraEstacaoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

// What the fixtures of the text forms share: the session cleared after each test, invoices
// written to memory with a layout at 14:05:09, the lines of an output, an invoice's status.
class EscritaNotasTextoTeste : public TesteComBanco {
protected:
    // These values live outside the fixture object, so without this reset the next test would
    // still run as the company and user that a derived SetUp assigned.
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    // Renders the invoices without the dispatcher, so no printer is chosen and no dialog answer is
    // queued. The clock time is a constant because the goldens are compared byte for byte.
    // `impressora` selects the printer or the file variant of the output, and `r`, when given,
    // receives the writer's result as well.
    static QByteArray Escrever(int layout, const QList<int> &notas, bool impressora, TResultadoNotasTexto *r = nullptr)
    {
        TSaidaMemoria saida(impressora);
        const TResultadoNotasTexto res = EscreverNotasFiscaisTexto(LayoutNotaFiscalTexto(layout), notas, QTime(14, 5, 9), saida);
        if (r) *r = res;
        return saida.dados();
    }
    // Latin-1 turns each byte into exactly one character, so a column in a line equals its byte
    // position. Output that ends in CR LF gives an empty last element.
    static QStringList Linhas(const QByteArray &dados) { return QString::fromLatin1(dados).split(QStringLiteral("\r\n")); }
    static QString Status(int nf) { return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)); }
    // invoice nf in the layout, for the printer and for the file, against the goldens
    // nf-layout<layout>[-<variante>]-impressora.txt and -arquivo.txt of this folder
    static void CompararNotaComGabaritos(int layout, int nf, const QString &variante = QString())
    {
        // Layout 23 with variante "longa" gives nf-layout23-longa, and the loop appends
        // -impressora.txt or -arquivo.txt; an empty variante leaves out its hyphen too.
        const QString nome = QStringLiteral("nf-layout%1").arg(layout) + (variante.isEmpty() ? QString() : QLatin1Char('-') + variante);
        // __FILE__ names this header whichever test makes the call, so the goldens are looked up
        // from here and not from the folder of the calling test.
        for (bool impressora : {true, false})
            CompararComGabarito(Escrever(layout, {nf}, impressora),
                                CaminhoGabarito(__FILE__, nome + QStringLiteral("-%1.txt").arg(impressora ? "impressora" : "arquivo")));
    }
};

class NotaFiscalTextoTeste : public EscritaNotasTextoTeste {
protected:
    // The seed rows below and the dispatcher fixture's Carregamento repeat these codes as
    // literals, so a change here must be made there as well.
    static constexpr int Empresa = 39001;
    static constexpr int Cliente = 39020;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 39010;
        // The statements run in order, with codes placed before the rows that use them: mun before
        // par, opnf and lay before eol, seg before pro. Most inserts keep a row that already
        // exists, but uf and el overwrite it, since the state registration, the queue names and
        // the 20 items per form must have these exact values. Operation 214 prints in layout 27
        // just as 39127 does. Layouts 24 to 26 and 39 get no rows here, so a test of one of them
        // has to add its own.
        for (const char *sql :
             {"insert into mun (muncod, mundes, munufsigla) values (39501, 'GOIANIA', 'GO') on conflict do nothing",
              "insert into uf (ufsigla, ufie) values ('GO', '109988776') on conflict (ufsigla) do update set ufie = excluded.ufie",
              "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod, parcel, parrua, parbai, parfone) values"
              " (39001, 'EMPRESA L22', '', '11222333000181', '100200300', 39501, '', '', '', '6232001000'),"
              " (39010, 'USUARIO', '', '', '', 39501, '', '', '', ''),"
              " (39020, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '12345678000195', '101234567', 39501, '', '', '', ''),"
              " (39030, 'CARLOS VENDEDOR', 'CARLOS', '', '', 39501, '62999990000', '', '', ''),"
              " (39040, 'TRANSPORTES RAPIDO LTDA', '', '33444555000166', '102030', 39501, '', 'AV BRASIL', 'CENTRO', ''),"
              " (39050, 'ANA ABASTECEDORA', '', '', '', 39501, '', '', '', ''),"
              " (39060, 'DISTRIBUIDORA FORNECEDORA LTDA', 'FORNECEDORA', '44555666000177', '555', 39501, '', 'RUA DO FORNECEDOR', 'INDUSTRIAL', '')"
              " on conflict do nothing",
              "insert into emp (empparcod) values (39001) on conflict do nothing",
              "insert into conf (confempparcod, confmensnf, confsif) values (39001, 'OBRIGADO PELA PREFERENCIA', 'PRODUTO COM INSPECAO FEDERAL SIF 1234')"
              " on conflict do nothing",
              "insert into loc (loccod, locrotacod) values (39601, 7) on conflict do nothing",
              "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent, clicontricms, cliloccod, clicontato,"
              " cli_perc_desc_pontual_bol, clirespabas, clirespabasfunparcod)"
              " values (39020, 39501, 'RUA 10, 200', 'CENTRO', '74000000', '6232220000', 'S', 39601, 'JOAO', 2, 0, 39050) on conflict do nothing",
              "insert into forn (forparcod) values (39060) on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39122, 'VENDA 22', 'VE', 'S', 'GC'),"
              " (39123, 'VENDA LONGA', 'VE', 'S', 'GC'), (39127, 'VENDA 27', 'VE', 'S', 'GC'), (39128, 'VENDA SIF', 'VE', 'S', 'GC'),"
              " (39129, 'VENDA IPI', 'VE', 'S', 'GC'), (39130, 'VENDA NARROW', 'VE', 'S', 'GC'), (214, 'REMESSA', 'VE', 'S', 'GC'),"
              " (39132, 'VENDA BOLETOS', 'VE', 'S', 'GC'), (39133, 'VENDA ESTREITA', 'VE', 'S', 'GC'), (39134, 'VENDA 96', 'VE', 'S', 'GC'),"
              " (39135, 'VENDA 35', 'VE', 'S', 'GC'), (39136, 'VENDA 36', 'VE', 'S', 'GC'), (39138, 'VENDA 38', 'VE', 'S', 'GC'),"
              " (39131, 'VENDA 31', 'VE', 'S', 'GC'), (39137, 'VENDA 37', 'VE', 'S', 'GC'), (39140, 'VENDA 40', 'VE', 'S', 'GC')"
              " on conflict do nothing",
              "insert into lay (laycod, laydes) values (22, 'NF 22'), (23, 'NF 23'), (27, 'NF 27'), (28, 'NF 28'), (29, 'NF 29'), (30, 'NF 30'),"
              " (32, 'NF 32'), (33, 'NF 33'), (34, 'NF 34'), (35, 'NF 35'), (36, 'NF 36'), (38, 'NF 38'), (31, 'NF 31'), (37, 'NF 37'), (40, 'NF 40')"
              " on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elqinf) values (39001, 22, 'fila22', 20), (39001, 23, 'fila23', 20), (39001, 27, 'fila27', 20),"
              " (39001, 28, 'fila28', 20), (39001, 29, 'fila29', 20), (39001, 30, 'fila30', 20), (39001, 32, 'fila32', 20),"
              " (39001, 33, 'fila33', 20), (39001, 34, 'fila34', 20), (39001, 35, 'fila35', 20), (39001, 36, 'fila36', 20), (39001, 38, 'fila38', 20),"
              " (39001, 31, 'fila31', 20), (39001, 37, 'fila37', 20), (39001, 40, 'fila40', 20)"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (39001, 39122, 22), (39001, 39123, 23), (39001, 39127, 27),"
              " (39001, 39128, 28), (39001, 39129, 29), (39001, 39130, 30), (39001, 214, 27), (39001, 39132, 32), (39001, 39133, 33),"
              " (39001, 39134, 34), (39001, 39135, 35), (39001, 39136, 36), (39001, 39138, 38), (39001, 39131, 31), (39001, 39137, 37),"
              " (39001, 39140, 40) on conflict do nothing",
              "insert into tc (tccod, tcdes, tctdoc) values (39701, 'BOLETO BANCARIO', 'BO'), (39702, 'CHEQUE', 'CH') on conflict do nothing",
              "insert into plpg (plpgcod, plpgdes) values (39801, 'A PRAZO 30 DIAS') on conflict do nothing",
              "insert into seg (segcod, segdes) values (39401, 'ARROZ'), (39402, 'FEIJAO') on conflict do nothing",
              "insert into sseg (ssegcod, ssegdes) values (39451, 'PACOTE') on conflict do nothing",
              "insert into pro (procod, prodes, proref, prosegcod) values (39201, 'ARROZ TIPO 1 5KG', 'A5', 39401), (39202, 'FEIJAO CARIOCA 1KG', 'F1', 39402)"
              " on conflict do nothing",
              "insert into est (estempparcod, estprocod, estsif) values (39001, 39201, 'S') on conflict do nothing",
              "insert into car (carcod, carempparcod, carparcod) values (4391, 39001, 39040) on conflict do nothing",
              "insert into vei (veicod, veiplaca, veiufplaca) values (39901, 'ABC1D23', 'GO') on conflict do nothing",
              "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod, pvpedcli, pvppcod, pvtccod, pvobs, pvdlanc)"
              " values (39300, 39001, 'FT', 39030, 39020, 'PC-77', 39801, 39701, 'ENTREGAR PELA MANHA', timestamp '2026-11-30 10:00')"
              " on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    // The invoice of the goldens: two items of order 39300 (2 x 10,00 and 3 x 10,00, the second
    // with 1,50 of IPI) and `parcelas` instalments of 25, on loading 4391 with vehicle 39901.
    static int Nota(int operacao, int nfnum, int parcelas = 2, const QString &obs = QString(), int carregamento = 4391, int parceiro = Cliente)
    {
        // The header amounts, weights, vehicle and carrier are constants: they do not follow the
        // `parcelas`, `carregamento` or `parceiro` arguments. The status starts as 'FT', which
        // lets the dispatcher take the invoice as a first print. The generated nfcod comes back
        // from the insert and is the key the items and the callers use.
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms,"
                           " nfpesobruto, nfpesoliq, nfcarcod, nfobs, nftipofrete, nfveicod, nftranspcod)"
                           " values (:0, :1, :2, '1', 'FT', :3, date '2026-12-01', date '2026-12-02', 150, 150, 150, 18, 12.5, 12, :4, :5, 'C', 39901, 39040)"
                           " returning nfcod"),
            QVariantList{Empresa, parceiro, nfnum, operacao, carregamento, obs}));
        // One bound nfcod serves both rows, because :0 is repeated. Each total is quantity times
        // the sold price, 2 x 10 = 20 and 3 x 10 = 30. Product 39201 has an est row with estsif
        // 'S' and 39202 has none, so a single invoice covers both cases.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                       " nfigtcst, nfialiqicms, nfivipi, nfipuvessegcod) values"
                                       " (:0, 39300, 39201, 2, 20, 10, 'UN', 0, 5102, '000', 18, 0, 39451),"
                                       " (:0, 39300, 39202, 3, 30, 10, 'UN', 1, 5102, '000', 18, 1.5, 39451)"),
                        nfcod);
        // With the default two instalments of 25 the title adds up to 50, the same as the items'
        // 20 + 30.
        Parcelas(nfnum, parcelas, 25, parceiro);
        return nfcod;
    }
    static void Parcelas(int nfnum, int parcelas, int valor, int parceiro = Cliente)
    {
        // Zero or a negative count leaves the invoice with no title at all, not with an empty one.
        if (parcelas <= 0) return;
        // The title code is derived from the invoice number, for example 22 gives 390022, and
        // Cheque repeats the sum to find the same title. Two invoices with instalments in one test
        // therefore need different numbers, even when their partners differ.
        const int cpr = 390000 + nfnum;
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie) values (:0, :1, :2, 'CRC', :3, '1')"),
                        QVariantList{cpr, Empresa, parceiro, nfnum});
        // The series makes instalments 1 to `parcelas`, each due 30 days after the one before: the
        // first 30 days after the issue date, the second 60.
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                       " select :0, :1, n, date '2026-12-01' + 30 * n, :2, 'A', 39701 from generate_series(1, :3) n"),
                        QVariantList{Empresa, cpr, valor, parcelas});
    }
    // one more instalment of the invoice's title, of charge type 39702 (cheque)
    static void Cheque(int nfnum, int codigo)
    {
        // `codigo` is both the instalment's code and its due-date multiplier. After Nota with two
        // instalments the next free code is 3, due 90 days after the issue date. The title must
        // already exist, so this does not suit an invoice made with `parcelas` 0.
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                       " values (:0, :1, :2, date '2026-12-01' + 30 * :2, 40, 'A', 39702)"),
                        QVariantList{Empresa, 390000 + nfnum, codigo});
    }
    // the physical line n (from 1) of the first form (line 1 keeps the set-up and header bytes)
    static QString Linha(const QByteArray &dados, int n) { return Linhas(dados).value(n - 1); }
    // The history is matched by company, number, series and partner, the four columns that
    // identify an invoice in nfs. The result is the number of recorded prints: 0 before the first
    // one, and one more for each 'IM' row written later.
    static int LinhasIM(int nf)
    {
        return Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                     " and nfsnfparcod = nfparcod where nfcod = :0 and nfsnfsta = 'IM'"),
                      nf);
    }
};

// Another station's first print of invoice `nf`: the row locked, marked "IM" and its history
// row written by user 39010.
inline TOutraEstacaoTeste::TComandos PrimeiraImpressaoNota(int nf)
{
    // The lock has to come first: a second station asking for the same row then waits until this
    // transaction ends, and by that time sees the status and the history row together. The history
    // row copies its key from nf, so it matches the join in LinhasIM.
    return {{QStringLiteral("select nfcod from nf where nfcod = :0 for update"), {nf}},
            {QStringLiteral("update nf set nfsta = 'IM' where nfcod = :0"), {nf}},
            {QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                            "select nfempparcod, nfparcod, nfnum, nfserie, 'IM', localtimestamp, 39010 from nf where nfcod = :0"),
             {nf}}};
}

// The dispatcher's runs on a fixture of the forms: the text layouts registered; Imprimir runs
// the loading `carregamento` of the company, Carregamento makes one of carrier 39040.
template <class Fixture>
class DespachanteNotasTextoTeste : public Fixture {
protected:
    // The fixture's rows come first, then the layouts, because the dispatcher prints through
    // whatever is registered for a layout number.
    void SetUp() override
    {
        Fixture::SetUp();
        RegistrarLayoutsNotaFiscal();
    }
    // Only the loading filter is filled, so every invoice of the company on that loading is a
    // candidate. The "N" asks for invoices not yet printed, and the 1 turns on the interactive
    // mode, which is why callers queue an answer for the dialog. The result is the number of
    // invoices printed.
    static int Imprimir(int carregamento, const QString &impressora, const QString &observacao = QString())
    {
        return ImprimirNotasFiscaisTexto(QString::number(Fixture::Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                         QStringLiteral("S"), impressora, observacao, QStringLiteral("N"), QString(), 1, 0);
    }
    static void Carregamento(int carregamento)
    {
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (:0, 39001, 39040) on conflict do nothing"), carregamento);
    }
    // a one-invoice loading of the operation printed to the queue, its count answered; the invoice
    static int ImprimirNaFila(int operacao, int carregamento)
    {
        Carregamento(carregamento);
        // The loading code doubles as the invoice number. That keeps the title code unique and
        // puts a single invoice on the loading, hence the expected count of 1 or 0 in the runs
        // below.
        const int nf = Fixture::Nota(operacao, carregamento, 1, QString(), carregamento);
        auto &r = RespondedorDialogos::instancia();
        // Leftover answers and texts are dropped, then the "OK" is queued before the call, since
        // the dialog opens while Imprimir is still running.
        r.limpar();
        r.responder(QStringLiteral("OK"));
        EXPECT_EQ(Imprimir(carregamento, QString()), 1);
        return nf;
    }
    // the run refused with a message containing `mensagem`
    static void ImprimirRecusado(int carregamento, const QString &impressora, const char *mensagem)
    {
        // The failure line is reached only when the run returns normally. An exception of another
        // type is not caught here, so it fails the test by itself instead of passing as a refusal.
        try {
            Imprimir(carregamento, impressora);
            ADD_FAILURE() << "no refusal";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(mensagem))) << e.mensagem().toStdString();
        }
    }
    // A one-invoice loading of the operation first-printed to the file here while another
    // station (connection `conexao`) first-prints the invoice to its queue: this one waits on the
    // other's lock, then finds nothing to print; one "IM" row, no Pedido.txt written.
    void DuasEstacoesNoArquivo(int operacao, int carregamento, const QString &conexao)
    {
        DesktopTeste desktop(QStringLiteral("file"));
        const QString pedido = PastaAreaTrabalho() + QStringLiteral("/Pedido.txt");
        // A Pedido.txt left by an earlier run would make the final check fail although nothing was
        // written this time.
        QFile::remove(pedido);
        Carregamento(carregamento);
        const int nf = Fixture::Nota(operacao, carregamento, 1, QString(), carregamento);
        // The other station needs the committed invoice and must hold its row before Imprimir
        // starts; otherwise this station could print first and the wait would not be tested.
        TOutraEstacaoTeste outra(conexao, PrimeiraImpressaoNota(nf));
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        r.responder(QStringLiteral("OK"));
        // Once the lock is released the invoice is already 'IM', so the run for unprinted invoices
        // counts none.
        EXPECT_EQ(Imprimir(carregamento, MarcadorArquivoNF), 0);
        EXPECT_TRUE(outra.concluir());
        EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Não existe nada a ser impresso."));
        EXPECT_FALSE(QFileInfo::exists(pedido));
        // The one row belongs to the other station; a second would mean that both had printed the
        // invoice.
        EXPECT_EQ(Fixture::LinhasIM(nf), 1);
    }
};
