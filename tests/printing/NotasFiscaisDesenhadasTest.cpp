// The invoice forms drawn in inches (layouts 39, 41, 42), drawn into PDF files, and the invoice
// print dispatcher printing them: every invoice from a new page, the printed status once.
#include "framework/db/FiltroSQL.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/NotaFiscalDesenhada.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "support/BancoTeste.h"

#include <QTemporaryDir>

namespace {

// Runs the real drawing code but replaces the printer with an executor that writes a PDF and keeps
// the page count and the drawn texts. The tests check those two things instead of comparing the
// PDF itself.
class NotasFiscaisDesenhadasTest : public TesteComBanco {
protected:
    static constexpr int Empresa = 36001;
    static constexpr int Cliente = 36020;
    // QTemporaryDir deletes its folder when the fixture is destroyed, so the PDFs do not outlive
    // the test.
    QTemporaryDir pasta;

    // One print job, that is, one call of the executor, however many invoices or pages it holds.
    struct TExecucao {
        int paginas = 0;
        QStringList textos;
        // Counts the drawn texts that contain `trecho`, not its occurrences: a text holding it
        // twice still adds 1.
        int contar(const QString &trecho) const
        {
            int n = 0;
            for (const QString &t : textos) n += t.contains(trecho) ? 1 : 0;
            return n;
        }
    };
    // Jobs in the order they ran. The size before each append also numbers the file, so the first
    // is nf0.pdf.
    QList<TExecucao> execucoes;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 36010;
        // Products 36201 to 36290 are named PRODUTO 001 to PRODUTO 090, which sets the limit of 90
        // distinct items for an invoice made by Nota.
        for (const char *sql :
             {"insert into par (parcod, pardes, parfan, parcnpjcpf) values (36001, 'EMPRESA NF', '', ''), (36010, 'USUARIO', '', ''),"
              " (36020, 'CLIENTE FORM', 'FANTASIA FORM', '12345678000195'), (36030, 'VENDEDOR FORM', '', '') on conflict do nothing",
              "insert into emp (empparcod) values (36001) on conflict do nothing",
              "insert into conf (confempparcod) values (36001) on conflict do nothing",
              "insert into mun (muncod, mundes, munufsigla) values (36501, 'CIDADE FORM', 'GO') on conflict do nothing",
              "insert into cli (cliparcod, climuncodent, cliruaent, clibaient) values (36020, 36501, 'RUA FORM', 'CENTRO') on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (36100, 'VENDA FORM', 'VE', 'S', 'GC') on conflict do nothing",
              "insert into pro (procod, prodes) select 36200 + n, 'PRODUTO ' || lpad(n::text, 3, '0') from generate_series(1, 90) n on conflict do nothing",
              "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvobs, pvcliparcod) values (36300, 36001, 'FT', 36030, 'ENTREGAR PELA MANHA', 36020)"
              " on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        // The lambda captures this fixture, so TearDown must remove it before the object goes
        // away. Returning true reports the job as printed, which Desenhar asserts.
        DefinirExecutorImpressora([this](const QString &, const QString &, const TDesenhoPaginas &desenhar) {
            TExecucao e;
            e.paginas = DesenharPaginasPDFPolegadas(pasta.filePath(QStringLiteral("nf%1.pdf").arg(execucoes.size())), 8.5, 31, desenhar, &e.textos);
            execucoes << e;
            return true;
        });
    }
    void TearDown() override
    {
        DefinirExecutorImpressora(nullptr);
        // The registrations outlast a test, so they are taken back here even for tests that made
        // none.
        for (int layout : {39, 41, 42}) RegistrarNotaFiscalDesenhada(layout, nullptr, false);
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // An invoice of the layout with its items (distinct products) and four instalments.
    static int Nota(int nfnum, int itens, int layout)
    {
        // All invoices share operation 36100, so the upsert moves the earlier ones to the newest
        // layout too. This matters to the dispatcher, which goes by the operation; Desenhar is
        // given its layout directly.
        ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (36001, 36100, :0)"
                                       " on conflict (eolempparcod, eolopnfcod) do update set eollaycod = excluded.eollaycod"),
                        layout);
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl, nfpesobruto)"
                           " values (36001, 36020, :0, '1', 'FT', 36100, date '2026-12-01', 500, 12.5) returning nfcod"),
            nfnum));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq)"
                                       " select :0, 36300, 36200 + n, 2, 10, 'UN', n from generate_series(1, :1) n"),
                        QVariantList{nfcod, itens});
        // Takes the next free title code, 36801 when the table is empty, so several invoices in
        // one test do not collide.
        const int cpr = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(cprcod), 36800) + 1 from cpr")));
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie) values (:0, 36001, 36020, 'CRC', :1, '1')"),
                        QVariantList{cpr, nfnum});
        // Four instalments of 125 add up to the invoice's 500.
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta)"
                                       " select 36001, :0, n, date '2026-12-01' + 30 * n, 125, 'A' from generate_series(1, 4) n"),
                        cpr);
        return nfcod;
    }
    // A failed ASSERT_TRUE ends only this helper, not the test that called it, so the caller
    // carries on to its own checks.
    void Desenhar(int layout, const QList<int> &notas) { ASSERT_TRUE(ImprimirNotasFiscaisDesenhadas(layout, notas, QString())); }
};

// Forty items fit on a page, so item 41 is the smallest case that needs a second one.
TEST_F(NotasFiscaisDesenhadasTest, Layout41QuebraAposQuarentaItens)
{
    const int nf = Nota(1, 41, 41);
    Desenhar(41, {nf});
    ASSERT_EQ(execucoes.size(), 1);
    const TExecucao &e = execucoes.first();
    EXPECT_EQ(e.paginas, 2);
    // the header and the instalments repeated on the second page
    EXPECT_EQ(e.contar(QStringLiteral("PEDIDO: 0036300")), 2);
    EXPECT_EQ(e.contar(QStringLiteral("COND. PAGAMENTO : ")), 2);
    EXPECT_EQ(e.contar(QStringLiteral("CLIENTE: 36020 - CLIENTE FORM")), 2);
    // Exactly 41 shows that no item is lost or drawn twice at the page break.
    EXPECT_EQ(e.contar(QStringLiteral("PRODUTO ")), 41);
    // The item total and the observation close the invoice, so unlike the header they appear once
    // and not on each page.
    EXPECT_EQ(e.contar(QStringLiteral("QTDE DE ITENS: 0041")), 1);
    EXPECT_EQ(e.contar(QStringLiteral(" Observacao:")), 1);
    EXPECT_EQ(e.contar(QStringLiteral("ENTREGAR PELA MANHA")), 1);
    EXPECT_EQ(e.contar(QStringLiteral("C.N.P.J./C.P.F.: 12.345.678/0001-95")), 2);
    // four instalments: one full line of cells
    EXPECT_EQ(e.contar(QStringLiteral(" |")), 2);
}

// At forty items a page, as in layout 41, 85 items split into 40 + 40 + 5.
TEST_F(NotasFiscaisDesenhadasTest, Layout42TresPaginas)
{
    const int nf = Nota(1, 85, 42);
    Desenhar(42, {nf});
    const TExecucao &e = execucoes.first();
    EXPECT_EQ(e.paginas, 3);
    EXPECT_EQ(e.contar(QStringLiteral("PEDIDO: 0036300")), 3);
    EXPECT_EQ(e.contar(QStringLiteral("QTDE DE ITENS: 0085")), 1);
}

TEST_F(NotasFiscaisDesenhadasTest, Layout39TodasAsNotasEmDuasVias)
{
    const int a = Nota(1, 3, 39);
    const int b = Nota(2, 3, 39);
    Desenhar(39, {a, b});
    // Both invoices go out in one job. Each page carries two copies of its invoice, so each
    // control number is found twice and the item total 2 x 2 = 4 times.
    const TExecucao &e = execucoes.first();
    EXPECT_EQ(e.paginas, 2) << "each invoice from a new page";
    EXPECT_EQ(e.contar(QStringLiteral("CONTROLE: 000001")), 2);
    EXPECT_EQ(e.contar(QStringLiteral("CONTROLE: 000002")), 2);
    EXPECT_EQ(e.contar(QStringLiteral("QTDE DE ITENS: 0003")), 4);
}

TEST_F(NotasFiscaisDesenhadasTest, DespachanteMarcaImpressasUmaVez)
{
    // The last argument says whether a print is recorded as done: true for 41 and 42, false for
    // 39, which the second half of the test relies on.
    for (int layout : {39, 41, 42}) RegistrarNotaFiscalDesenhada(layout, &ImprimirNotasFiscaisDesenhadas, layout != 39);
    for (int n = 1; n <= 3; ++n) Nota(n, 2, 41);
    // No filter is given, so all the company's unprinted invoices are taken, and the interactive
    // flag is 0, so no dialog needs an answer.
    const int impressas = ImprimirNotasFiscaisTexto(QString::number(Empresa), {}, {}, {}, {}, QStringLiteral("S"), QString(), QString(),
                                                    QStringLiteral("N"), QString(), 0, 0);
    EXPECT_EQ(impressas, 3);
    ASSERT_EQ(execucoes.size(), 1);
    // Three invoices of two items each fill one page apiece within a single job.
    EXPECT_EQ(execucoes.first().paginas, 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfsta = 'IM' and nfempparcod = 36001")), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfsta = 'IM' and nfsnfempparcod = 36001")), 3);

    // layout 39: drawn, no status
    ExecutarComando(QStringLiteral("update eol set eollaycod = 39 where eolempparcod = 36001"));
    Nota(4, 2, 39);
    ImprimirNotasFiscaisTexto(QString::number(Empresa), {}, {}, {}, {}, QStringLiteral("S"), QString(), QString(), QStringLiteral("N"), QString(), 0,
                              0);
    // One more job shows that invoice 4 was really drawn, so the unchanged 'FT' and the empty
    // history below do not come from a skipped print.
    EXPECT_EQ(execucoes.size(), 2);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfnum = 4 and nfempparcod = 36001"))), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum = 4 and nfsnfempparcod = 36001")), 0);
}

} // namespace
