/*
 * Checks the life of a vale against the test database: writing it, refusing bad input, changing,
 * deleting, listing and settling it. The tests write through Lancar or TLancamentoVale and then
 * count rows with plain SQL, so most results are not read back by the code under test. One vale
 * spans cpr (title), cprpg (instalment), cde (link to the document), doc with its history docs,
 * and cxmv (box movement) with its history cxmvs. Many counts have no filter on the title, so
 * these tables must hold no rows but the test's own.
 */
#include "FolhaTeste.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/payroll/LancamentoVale.h"
#include "finance/titles/payroll/ListasVale.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"

namespace folha_teste {
namespace {

class ValeTest : public BaseVale {
protected:
    // Runs f and gives back the message of the Excecao it throws. No exception gives an empty
    // string, so a comparison with an expected message fails both when f passes and when it
    // refuses for another reason.
    static QString Mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // Adds titles, documents and movements into one number, so a single zero shows that a refusal
    // left no row in any of the three tables.
    static int Escritos()
    {
        return Contar(QStringLiteral("select (select count(*) from cpr) + (select count(*) from doc) + (select count(*) from cxmv)"));
    }
};

TEST_F(ValeTest, LancamentoEscreveTituloDocumentoVinculoEMovimento)
{
    const int codigo = Lancar(Vale());
    // The conditions sit in the where clause, so one wrong column turns the count into 0. Ana is
    // bound twice because the same person must be in both cprparcod and cprdevparcod.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprcod = :0 and cprtipo = 'CRV' and cprvt = 150 and cprparcod = :1"
                                    " and cprdevparcod = :2 and cpr_conta_id = :3"),
                     QVariantList{codigo, Ana, Ana, ContaVale}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcod = 1 and cprpgsta = 'E' and cprpgv = 150"), codigo), 1);
    // The document is reached from the title through cde. Joining docs multiplies the rows, so a
    // second 'LA' history entry would give 2 and fail as well.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join docs on docsdoccod = doccod"
                                    " where cdecprpgcprcod = :0 and doctipo = 'CRV' and docsta = 'LA' and doc_vale = 'FUN' and docv = 150"
                                    " and docdevparcod = :1 and docsdocsta = 'LA'"),
                     QVariantList{codigo, Ana}),
              1);
    // The movement hangs from the document (doccxmvcod), not from the title. The query names the
    // box but not the title, so it relies on this being the one vale launched.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod join doc on doccxmvcod = cxmvcod"
                                    " join cxmvs on cxmvscxmvcod = cxmvcod where cxmvtipo = 'D' and cxmvv = 150 and cxmvsta = 'B'"
                                    " and tcxmvsigla = 'VL' and cxmvcxcod = :0 and cxmv_d_conc = current_date and cxmvscxmvsta = 'B'"),
                     Caixa),
              1);
    TVale lido;
    // ASSERT stops the test here, since the fields of lido mean nothing if Abrir did not find the
    // vale.
    ASSERT_TRUE(TLancamentoVale().Abrir(codigo, lido));
    EXPECT_EQ(lido.caixa, Caixa);
    EXPECT_EQ(lido.grupo, QStringLiteral("FUN"));
    EXPECT_EQ(lido.valor, D("150"));
}

// Refusals must come before the first write, so Escritos is compared with 0 after the closed-day
// cases and again at the end.
TEST_F(ValeTest, RecusasAntesDeEscrever)
{
    // a reconciliation date on a closed day
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, current_date, localtimestamp, 0)"),
                    QVariantList{Empresa, Caixa});
    TLancamentoVale lanc;
    // The inserted cxf row closes the box today. Validar and Gravar are both tried, because a
    // caller may save without validating first.
    EXPECT_THROW(lanc.Validar(Vale(), Hoje(), {}), TExcecaoCaixaFechado);
    EXPECT_THROW(lanc.Gravar(Vale()), TExcecaoCaixaFechado);
    EXPECT_EQ(Escritos(), 0);

    TVale v = Vale();
    // Tomorrow is not a closed day. Without this change the cases below would stop at
    // TExcecaoCaixaFechado and not reach their own messages.
    v.conciliacao = Hoje().addDays(1);
    const struct {
        std::function<void(TVale &)> mudar;
        const char *mensagem;
    } casos[] = {
        {[](TVale &x) { x.caixa = 0; }, "Informe o Caixa."},
        {[](TVale &x) { x.centroCusto = 0; }, "Informe o Centro de custo."},
        {[](TVale &x) { x.cobranca = 0; }, "Informe o tipo de cobrança da parcela."},
        {[](TVale &x) { x.valor = Decimal(0); }, "Valor deve ser maior que zero."},
    };
    for (const auto &c : casos) {
        // Each case spoils one field of a fresh copy, so its message can come from that field
        // alone, and v stays valid for the due date checks.
        TVale x = v;
        c.mudar(x);
        EXPECT_EQ(Mensagem([&] { lanc.Validar(x, Hoje(), {}); }), QString::fromUtf8(c.mensagem));
    }
    // a past due date asks; No stops, the same day does not ask
    QStringList perguntas;
    v.vencimento = Hoje().addDays(-1);
    // The callback notes the question and answers No. Validar then returns false instead of
    // throwing, so giving up is not treated as an error.
    EXPECT_FALSE(lanc.Validar(v, Hoje(), [&](const QString &p) { perguntas << p; return false; }));
    EXPECT_EQ(perguntas, QStringList{PerguntaVencimentoVale});
    v.vencimento = Hoje();
    // The callback would still answer No, so a true result together with an unchanged list of one
    // question shows that it was not called.
    EXPECT_TRUE(lanc.Validar(v, Hoje(), [&](const QString &p) { perguntas << p; return false; }));
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(Escritos(), 0);
}

// A change does not edit the document and the movement in place: the old pair is cancelled and a
// new one is written. After 150 becomes 200 there is one cancelled and one live row of each.
TEST_F(ValeTest, AlterarReemiteEExcluirCancelaOMovimento)
{
    const int codigo = Lancar(Vale());
    TVale v = Vale("200");
    // The code ties v to the stored vale, which makes Gravar replace it instead of adding another.
    v.codigo = codigo;
    v.obs = QStringLiteral("OUTRA OBS");
    TLancamentoVale lanc;
    lanc.Gravar(v);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docsta = 'EX'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docsta = 'LA' and docv = 200 and docobs = 'OUTRA OBS'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvsta = 'X' and cxmvv = 150")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvsta = 'B' and cxmvv = 200")), 1);
    // Two documents now exist but a single link, so the title does not lead to both.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde")), 1);

    lanc.Excluir(codigo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde")), 0);
    // One document was cancelled by the change from 150 to 200 and the other by Excluir, which
    // makes two.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docsta = 'EX'")), 2);
    // the movements stay, cancelled, with their history
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvsta = 'X'")), 2);
    // Each movement has two history rows: the 'B' one, closed by a filled cxmvsdhf, and the 'X'
    // one, still current with a null there. Two movements give 2 and 2.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvsta = 'X' and cxmvsdhf is null")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvsta = 'B' and cxmvsdhf is not null")), 2);
}

TEST_F(ValeTest, ValeBaixadoNaoMudaNemSai)
{
    const int codigo = Lancar(Vale());
    // Sets the status directly, so the test needs no settlement run. No where clause is needed
    // with one document in the table.
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA'"));
    TVale v = Vale("200");
    v.codigo = codigo;
    TLancamentoVale lanc;
    EXPECT_TRUE(lanc.PossuiDocumentoBaixado(codigo));
    EXPECT_EQ(Mensagem([&] { lanc.Gravar(v); }), MensagemValeBaixado);
    EXPECT_EQ(Mensagem([&] { lanc.Excluir(codigo); }), MensagemExclusaoTituloBaixado);
    // Gravar was refused with 200 in hand, so the live movement and the title still at 150 show
    // that nothing was half written.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvsta = 'B'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprvt = 150")), 1);
}

TEST_F(ValeTest, ListasEFiltrosLigados)
{
    Lancar(Vale("150"));
    TVale outro = Vale("75");
    outro.parceiro = Bruno;
    // The note carries a percent sign, a quote and a piece of SQL, so the searches below fail if
    // the text is joined to the statement or its wildcards are not escaped.
    outro.obs = QStringLiteral("ADIANTAMENTO 50% ' OR 1=1");
    Lancar(outro);
    TFiltroVales f;
    f.qualquerData = true;
    auto abertos = AbrirValesAbertos(f);
    // 150 + 75 = 225, and the count is padded to two digits.
    EXPECT_EQ(ResumirVales(*abertos).texto(), QStringLiteral("Qt.Títulos: 02              Total: 225,00"));
    // Lower case finds the upper case note, so the search ignores case.
    f.obs = QStringLiteral("50% ' or");
    EXPECT_EQ(ResumirVales(*AbrirValesAbertos(f)).quantidade, 1);
    // Taken as a wildcard, "%" would match both vales and give 2; taken literally it matches
    // Bruno's note alone.
    f.obs = QStringLiteral("%");
    EXPECT_EQ(ResumirVales(*AbrirValesAbertos(f)).quantidade, 1);
    f.obs.clear();
    f.valor = QStringLiteral("150");
    EXPECT_EQ(ResumirVales(*AbrirValesAbertos(f)).quantidade, 1);
    f.valor.clear();
    f.parceiro = Bruno;
    EXPECT_EQ(ResumirVales(*AbrirValesAbertos(f)).total, D("75"));
    // Zero lifts the partner filter, so the next count depends on the dates alone.
    f.parceiro = 0;
    f.qualquerData = false;
    f.de = Hoje().addDays(20);
    f.ate = Hoje().addDays(30);
    EXPECT_EQ(ResumirVales(*AbrirValesAbertos(f)).quantidade, 0);
    f.qualquerData = true;
    EXPECT_EQ(ResumirVales(*AbrirValesQuitados(f)).quantidade, 0);
}

TEST_F(ValeTest, BaixaDeVales)
{
    const int codigo = Lancar(Vale("150"));
    Lancar(Vale("40"));
    // a document without account is listed only... not at all: the settlement needs one
    ExecutarComando(QStringLiteral("update doc set doc_conta_id = null where docv = 40"));
    TFiltroVales f;
    f.qualquerData = true;
    auto lista = SelecionarValesBaixa(f);
    // The document without account is left out, leaving the 150 one. The steps below act on the
    // first row, so the test must stop if the list differs.
    ASSERT_EQ(lista->quantidadeRegistros(), 1);
    // no box: refused before anything else
    EXPECT_EQ(Mensagem([&] { BaixarVales(*lista, 0, ContaVale); }), QStringLiteral("Informe o caixa para possíveis baixas."));
    // With a box given, the next check answers. The order is box, then selection, then account,
    // which is why account 0 is tried after a row is marked.
    EXPECT_EQ(Mensagem([&] { BaixarVales(*lista, Caixa, ContaVale); }), QStringLiteral("Selecione ao menos um documento."));
    lista->primeiro();
    // The cursor is placed on the row before marking it, and the time comes from the database, not
    // from the local clock.
    MarcarValeBaixa(*lista, true, SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime());
    EXPECT_EQ(Mensagem([&] { BaixarVales(*lista, Caixa, 0); }), QStringLiteral("Informe a Conta."));
    ASSERT_TRUE(BaixarVales(*lista, Caixa, ContaVale));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod where cdecprpgcprcod = :0 and docsta = 'BA'"), codigo), 1);
    // The launch wrote a movement of type 'D'; the settlement writes its counterpart of type 'C'
    // with the same 150 in the same box.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvtipo = 'C' and cxmvcxcod = :0 and cxmvv = 150 and cxmvsta = 'B'"), Caixa), 1);
    // A settled document leaves this list, so it cannot be picked for a second settlement.
    EXPECT_EQ(SelecionarValesBaixa(f)->quantidadeRegistros(), 0);
    f.tipoData = 2;
    EXPECT_EQ(ResumirVales(*AbrirValesQuitados(f)).total, D("150"));
}

} // namespace
} // namespace folha_teste
