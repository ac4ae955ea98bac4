// The saved entry invoice printed: the draft on the dot-matrix path (its golden), nothing to
// print once the invoice is gone, the drawn page with party, items and instalments, and the
// entry window's link to the update window.
#include "EntradaTeste.h"

#include "framework/db/AcessoServidor.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "purchasing/entry/FormAtuEntr.h"
#include "purchasing/entry/ImpressaoNotaEntrada.h"
#include "purchasing/entry/RotinasEntrada.h"
#include "support/DireitosTeste.h"
#include "support/Gabarito.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Every test starts from one saved entry invoice: items of 10 x 10 = 100 and 5 x 10 = 50, total
// 150, paid in two instalments of 75. Dialogs are answered from a queue that each test fills
// before the call that raises them, and TearDown checks that the queue and the dialogs matched.
class ImpressaoNotaEntradaTest : public EntradaTeste {
protected:
    // The inserted rows and the tests' updates repeat this code as a literal, so they must change
    // together.
    static constexpr int Nota = 99890;
    void SetUp() override
    {
        EntradaTeste::SetUp();
        // The responder is a single shared instance; answers or texts left by an earlier test
        // would otherwise distort the counts in TearDown.
        RespondedorDialogos::instancia().limpar();
        // The city may already exist, hence its insert tolerates a conflict. The invoice is
        // inserted before its items, and the payable before its instalments, so each detail row
        // finds its parent.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (98390, 'CAMPINAS', 'SP') on conflict do nothing",
                 "update par set parrua = 'RUA DA EMPRESA', parbai = 'CENTRO', parmuncod = 98390, parcep = '13010000', parierg = '123456789' "
                 "where parcod in (9830, 9831)",
                 "update conf set conflayrascunho = 1 where confempparcod = 9830",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfdtsai, nfvlpro, nfvl, "
                 "nftipofrete, nfcadusuparcod) values (99890, 9830, 9831, 890, '1', 98316, 'NA', 'T', '2026-12-10', '2026-12-11', 150, 150, 'C', 9834)",
                 "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivlunit, nfivl, nficfopcod, nfiseq) values "
                 "(99890, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 10, 10, 100, 1102, 1), (99890, 98302, 98302, 'UNIDADE', 'UN', 1, 5, 10, 50, 1102, 2)",
                 "insert into cpr (cprcod, cprempparcod, cprtipo, cprnfcod, cprparcod) values (99890, 9830, 'CPF', 99890, 9831)",
                 "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgv, cprpgdvenc, cprpgtccod, cprpgsta) values "
                 "(99890, 9830, 1, 75, '2027-01-10', 9830, 'E'), (99890, 9830, 2, 75, '2027-02-10', 9830, 'E')"})
            ExecutarComando(QString::fromLatin1(sql));
    }
    // Checks both directions: a dialog nobody queued an answer for fails the test, and so does an
    // answer never used. A test must therefore queue exactly one answer per dialog.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    static QString rascunho() { return PastaAreaTrabalho() + QStringLiteral("/Rascunho.txt"); }
};

TEST_F(ImpressaoNotaEntradaTest, MatricialImprimeORascunhoDaEmpresa)
{
    auto &r = RespondedorDialogos::instancia();
    // Removes a draft left by an earlier run, which could otherwise be read below as if this call
    // had written it.
    QFile::remove(rascunho());
    r.responder(QStringLiteral("OK"));   // the file written
    r.responder(QStringLiteral("OK"));   // the closing count
    EXPECT_TRUE(ImprimirNotaEntradaMatricial(Nota, PortaArquivo)) << r.textos().join(u'|').toStdString();
    QFile f(rascunho());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray texto = f.readAll();
    // The printing time differs on each run, so anything shaped like 12:34:56 becomes hh:mm:ss
    // before the comparison. Latin-1 maps each byte to one character, so the other bytes survive
    // the round trip unchanged.
    texto = QString::fromLatin1(texto).replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss")).toLatin1();
    // The golden's path is derived from this source file's own path.
    CompararComGabarito(texto, CaminhoGabarito(__FILE__, QStringLiteral("rascunho_entrada.txt")));
}

TEST_F(ImpressaoNotaEntradaTest, NotaExcluidaNaoTemOQueImprimir)
{
    auto &r = RespondedorDialogos::instancia();
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 99890"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(ImprimirNotaEntradaMatricial(Nota, PortaArquivo));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Não existe nada a ser impresso.")));
    // A code of 0 is how the reader reports that there is no invoice to print; the caller sees no
    // exception.
    EXPECT_EQ(LerNotaEntradaImpressa(Nota).Codigo, 0);
}

TEST_F(ImpressaoNotaEntradaTest, PaginaDesenhadaMostraParceiroItensEParcelas)
{
    const TNotaEntradaImpressa n = LerNotaEntradaImpressa(Nota);
    ASSERT_EQ(n.Codigo, Nota);
    QTemporaryDir pasta;
    QStringList textos;
    // The call returns the number of pages and also collects the drawn strings, so the content can
    // be checked without parsing the PDF.
    EXPECT_EQ(DesenharPaginasPDF(pasta.filePath(QStringLiteral("nota.pdf")), QPageLayout::Portrait,
                                 [&n](TPaginaDesenhada &p) { DesenharNotaEntrada(p, n); }, &textos),
              1);
    const QString tudo = textos.join(u'\n');
    // The expected texts are in printed form, not as stored: the CNPJ with its punctuation, dates
    // as day/month/year, freight 'C' as CIF, and 150 as 150,00.
    for (const QString &t : {QStringLiteral("EMPRESA ENTRADA"), QStringLiteral("FORNECEDOR ENTRADA LTDA (FORN ENTRADA)"), QStringLiteral("CNPJ: 11.222.333/0001-81   I.E.: 123456789"),
                             QStringLiteral("ARROZ ENTRADA"), QStringLiteral("FEIJAO ENTRADA"), QStringLiteral("10/01/2027"), QStringLiteral("10/02/2027"),
                             QStringLiteral("Frete: CIF"), QStringLiteral("NOTA FISCAL DE ENTRADA Nº 890 - Série 1"), QStringLiteral("Total da Nota: 150,00")})
        EXPECT_TRUE(tudo.contains(t)) << t.toStdString() << "\n" << tudo.toStdString();
}

TEST_F(ImpressaoNotaEntradaTest, AtualizarNFAbreAJanelaFiltradaOuAvisa)
{
    auto &r = RespondedorDialogos::instancia();
    RegistrarRotinasEntrada();
    // The logged user is set before the rights are granted to that name; the update window is then
    // opened under this user.
    UsuarioLogado = QStringLiteral("imp98");
    ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('imp98', '', 9834) on conflict do nothing"));
    DarDireitos(UsuarioLogado, QStringLiteral("formatuentr"), true, true, true);
    r.responder(QStringLiteral("OK"));
    // Code 0 stands for no selection and ends in a notice, without opening the window.
    AtualizarNotaEntrada(0);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione uma NFe.")));
    // This answer confirms the question asked for an invoice that can still be updated.
    r.responder(QStringLiteral("Sim"));
    AtualizarNotaEntrada(Nota);
    ASSERT_TRUE(FormAtuEntr);
    // The window opens already filtered by the invoice's supplier and with any date accepted, so
    // the fixture's fixed 2026 dates cannot hide the row. Exactly this invoice must be listed.
    EXPECT_TRUE(FormAtuEntr->cbQualquerdata->isChecked());
    EXPECT_EQ(FormAtuEntr->EditForCod->text(), QStringLiteral("9831"));
    ASSERT_EQ(FormAtuEntr->DM().Notas.size(), 1);
    EXPECT_EQ(FormAtuEntr->DM().Notas.first().Codigo, Nota);
    FormAtuEntr->close();
    // With status SA the same call gives a notice instead of the question, so the queued answer is
    // "OK" and not "Sim".
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfcod = 99890"));
    r.responder(QStringLiteral("OK"));
    AtualizarNotaEntrada(Nota);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("NFe já atualizada anteriormente.")));
    // any other status: nothing
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 99890"));
    // No answer is queued for this call. An unchanged count of texts shows that no dialog
    // appeared.
    const int antes = r.textos().size();
    AtualizarNotaEntrada(Nota);
    EXPECT_EQ(r.textos().size(), antes);
}

} // namespace
