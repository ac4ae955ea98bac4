/*
 * Checks how a receivable title is split into instalments and how the document of each instalment
 * follows later changes to the title. SetUp saves a title of 100 in three instalments and keeps
 * both the structure (titulo) and its code (cpr). The tests edit titulo, pass it to Alterar and
 * compare the documents before and after, so the old document codes must be read ahead of that
 * call. The instalment arithmetic is tested first, outside the fixture.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "registers/parties/people/SequenciasEmpresa.h"

namespace documento_teste {
namespace {

TEST(ParcelasTituloTest, ValoresVencimentosEPrazoDoCliente)
{
    struct Caso {
        QDate primeiro;
        int intervalo;
        bool mesmoDia;
        QList<QDate> vencimentos;
    };
    // Without mesmoDia the interval is added in days: 10 January + 30 is 9 February, + 30 is 11
    // March. With it the day of the month is kept and cut to the month's length. 31 January gives
    // 28 February and then 31 March, so each date comes from the first one, not from the shortened
    // one before it.
    const QList<Caso> casos{
        {QDate(2026, 1, 10), 30, false, {QDate(2026, 1, 10), QDate(2026, 2, 9), QDate(2026, 3, 11)}},
        {QDate(2026, 1, 10), 30, true, {QDate(2026, 1, 10), QDate(2026, 2, 10), QDate(2026, 3, 10)}},
        {QDate(2026, 1, 31), 30, true, {QDate(2026, 1, 31), QDate(2026, 2, 28), QDate(2026, 3, 31)}},
    };
    for (const auto &c : casos) {
        const auto p = GerarParcelasTitulo(3, D("100"), c.primeiro, c.intervalo, c.mesmoDia, TcBoleto);
        ASSERT_EQ(p.size(), 3);
        // 100 / 3 leaves one cent over. It goes to the first instalment, so 33.34 + 33.33 + 33.33
        // is still 100.
        EXPECT_EQ(p[0].valor, D("33.34"));
        EXPECT_EQ(p[1].valor, D("33.33"));
        EXPECT_EQ(p[2].valor, D("33.33"));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i].vencimento, c.vencimentos[i]) << i;
    }
    // The term is instalments times interval: 4 x 30 = 120 is over 90 and asks, while 3 x 30 = 90
    // only reaches the limit and gives an empty text, meaning no question.
    EXPECT_TRUE(PerguntaPrazoGeracao(4, 30, 90).startsWith(QStringLiteral("O prazo dado excede o prazo máximo do cliente.")));
    EXPECT_TRUE(PerguntaPrazoGeracao(3, 30, 90).isEmpty());
}

class AlteracaoTituloTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // Created only when missing, so SetUp can run again for the same company.
        if (!SequenciasEmpresaExistem(Empresa)) CriarSequenciasEmpresa(Empresa);
        titulo.empresa = Empresa;
        titulo.parceiro = Cliente;
        titulo.emissao = QDate::currentDate();
        titulo.total = D("100");
        titulo.documento = 44301;
        titulo.conta = ContaReceita;
        titulo.obs = QStringLiteral("PRIMEIRA");
        // The instalments fall due 10, 40 and 70 days from today.
        titulo.parcelas = GerarParcelasTitulo(3, titulo.total, QDate::currentDate().addDays(10), 30, false, TcBoleto);
        // Saved last, once every field is filled in. The code returned is what Alterar and the
        // queries need later.
        cpr = TGravacaoTituloReceber().Gravar(titulo);
    }

    // Document code and status of each live document of the instalment, and the counts.
    int DocumentoVivo(int parcela) const
    {
        // Leaving out 'RN' and 'EX' makes this find the replacement after a renegotiation and not
        // the document it replaced.
        return ValorInteiro(SelecionarValor(QStringLiteral("select max(doccod) from cde join doc on doccod = cdedoccod where cdecprpgcprempparcod = :0"
                                                           " and cdecprpgcprcod = :1 and cdecprpgcod = :2 and docsta not in ('RN','EX')"),
                                            {Empresa, cpr, parcela}));
    }
    int DocumentosDoTitulo() const
    {
        // Counts through the links, so a document whose cde row was removed no longer belongs to
        // the title.
        return Contar(QStringLiteral("select count(distinct cdedoccod) from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"), QVariantList{Empresa, cpr});
    }
    static int Historico(int doc, const QString &status)
    {
        return Contar(QStringLiteral("select count(*) from docs where docsdoccod = :0 and docsdocsta = :1"), QVariantList{doc, status});
    }

    TTituloReceber titulo;
    int cpr = 0;
};

TEST_F(AlteracaoTituloTest, NovoTituloTemUmDocumentoAbertoPorParcela)
{
    EXPECT_EQ(DocumentosDoTitulo(), 3);
    for (int p = 1; p <= 3; ++p) {
        const int doc = DocumentoVivo(p);
        EXPECT_EQ(Status(doc), QStringLiteral("LA"));
        EXPECT_EQ(Historico(doc, QStringLiteral("LA")), 1);
    }
}

TEST_F(AlteracaoTituloTest, VencimentoAlteradoRenegociaSoAquelaParcela)
{
    // Read before Alterar, because afterwards DocumentoVivo(2) gives the new document.
    const QList<int> antes{DocumentoVivo(1), DocumentoVivo(2), DocumentoVivo(3)};
    // Index 1 is instalment 2, since the codes start at 1.
    titulo.parcelas[1].vencimento = titulo.parcelas[1].vencimento.addDays(5);
    TGravacaoTituloReceber().Alterar(cpr, titulo);
    EXPECT_EQ(DocumentoVivo(1), antes[0]);
    EXPECT_EQ(DocumentoVivo(3), antes[2]);
    const int novo = DocumentoVivo(2);
    EXPECT_NE(novo, antes[1]);
    EXPECT_EQ(Status(antes[1]), QStringLiteral("RN"));
    EXPECT_EQ(Historico(antes[1], QStringLiteral("RN")), 1);
    EXPECT_EQ(Historico(antes[1], QStringLiteral("LA")), 1);   // history kept
    EXPECT_EQ(Status(novo), QStringLiteral("LA"));
    // 10 days to the first due date, 30 of interval and 5 added make 45. Subtracting two dates in
    // the database gives whole days.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select cast(docdvenc as date) - current_date from doc where doccod = :0"), novo)), 45);
}

TEST_F(AlteracaoTituloTest, SoAsNotasAtualizamOsDocumentosSemCriarNenhum)
{
    titulo.obs = QStringLiteral("SEGUNDA");
    TGravacaoTituloReceber().Alterar(cpr, titulo);
    // Still three linked documents, so a change of notes alone rewrites them in place and does not
    // renegotiate.
    EXPECT_EQ(DocumentosDoTitulo(), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1"
                                    " and docobs = 'SEGUNDA' and docsta = 'LA'"), QVariantList{cpr, Empresa}), 3);
}

TEST_F(AlteracaoTituloTest, ParcelaRemovidaCancelaSeuDocumentoEDesfazOVinculo)
{
    // The link is gone after the change, so this document could no longer be found through the
    // title.
    const int terceiro = DocumentoVivo(3);
    titulo.parcelas.removeLast();
    // The two remaining instalments are raised to 50 each to keep their sum equal to the title's
    // total of 100.
    titulo.parcelas[0].valor = D("50");
    titulo.parcelas[1].valor = D("50");
    TGravacaoTituloReceber().Alterar(cpr, titulo);
    EXPECT_EQ(Status(terceiro), QStringLiteral("EX"));
    EXPECT_EQ(Historico(terceiro, QStringLiteral("EX")), 1);
    // endsWith is used because the reason is added after the note the document already had.
    EXPECT_TRUE(ValorTexto(SelecionarValor(QStringLiteral("select docobs from doc where doccod = :0"), terceiro))
                    .endsWith(QStringLiteral(" - A Parcela deste documento foi excluída na tela de Conta")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdedoccod = :0"), terceiro), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1"), QVariantList{cpr, Empresa}), 2);
}

TEST_F(AlteracaoTituloTest, ParcelaBaixadaNaoEAlteradaNemRemovidaERateioIncompletoERecusado)
{
    const int primeiro = DocumentoVivo(1);
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod = :0"), primeiro);
    // The changes are made on copies, so titulo keeps matching what is stored.
    auto t = titulo;
    t.parcelas[0].vencimento = t.parcelas[0].vencimento.addDays(1);
    EXPECT_THROW(TGravacaoTituloReceber().Alterar(cpr, t), Excecao);
    EXPECT_EQ(Status(primeiro), QStringLiteral("BA"));
    EXPECT_EQ(DocumentosDoTitulo(), 3);

    t = titulo;
    // One share of 50 leaves half of the title undivided and is refused. An empty split passes
    // further down, so a split is optional but must be complete when given.
    t.rateio = {TRateioTitulo{4401, D("50")}};
    try {
        ValidarParcelasRateioTitulo(t);
        // Reached only if no exception came; without it a missing refusal would go unnoticed.
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O Rateio não está totalizando 100%"));
    }
    t.rateio = {};
    EXPECT_NO_THROW(ValidarParcelasRateioTitulo(t));
    // the delete is refused whole while a document is settled
    try {
        ExcluirTituloReceber(Empresa, cpr);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), MensagemExclusaoTituloBaixado);
    }
    // The second document is still open, so the deletion did not cancel some documents before
    // meeting the settled one.
    EXPECT_EQ(Status(DocumentoVivo(2)), QStringLiteral("LA"));
}

} // namespace
} // namespace documento_teste
