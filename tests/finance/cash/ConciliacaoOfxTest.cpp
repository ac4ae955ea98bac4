// The statement-line reconciliation window and the statement's hand-off to it; the
// statement's prints.
#include "LivroCaixaTeste.h"

#include "finance/cash/ExtratoCaixa.h"
#include "finance/cash/FormExtOFX.h"
#include "finance/cash/FrmExtrMovCx.h"
#include "finance/cash/PinturaExtrato.h"
#include "framework/core/Excecao.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/PesquisarCodigo.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

namespace livro_caixa_teste {

namespace {

// Fixture for the reconciliation tests. Its helpers create one side each: Linha writes a statement
// line to the database, Marcado builds in memory the record the statement would hand over, and
// Escolher picks a line in an open window. A test ties the sides together by giving Marcado the
// code, value and day it used for the real movement.
class ConciliacaoOfxTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        // Drops dialog answers and texts left by an earlier test, since the answers are queued
        // ahead and a leftover one would be given to the wrong dialog.
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
    }
    static int Linha(const char *tipo, const char *valor, const QDate &dia, const char *memo = "TED RECEBIDA")
    {
        // The company 4201 and box 7601 are written into the SQL, while Marcado uses Empresa and
        // CaixaA. Both must name the same company and box, or the window would not list the line
        // for the movement.
        return ValorInteiro(SelecionarValor(
            QStringLiteral("insert into cxmvofx (cxmvofxempparcod, cxmvofxcxcod, cxmvofxtrntype, cxmvofxdtposted, cxmvofxtrnamt, cxmvofxmemo)"
                           " values (4201, 7601, :0, :1, :2, :3) returning cxmvofxcod"),
            QVariantList{QString::fromLatin1(tipo), QDateTime(dia, QTime(0, 0)), V(D(valor)), QString::fromLatin1(memo)}));
    }
    static TMovimentoMarcado Marcado(int codigo, const char *valor, const QDate &dia, const char *natureza = "CREDITO")
    {
        // Nothing is read from the database here, so a wrong value or day would go unnoticed by
        // this helper. The window adds up these values: 200 and 300 give the 500,00 it shows.
        TMovimentoMarcado m;
        m.empresa = Empresa;
        m.codigo = codigo;
        m.caixa = CaixaA;
        m.valor = D(valor);
        m.natureza = QString::fromLatin1(natureza);
        m.conciliacao = dia;
        return m;
    }
    // Positions the detail on the line and chooses it.
    static void Escolher(TFormExtOFX &w, int linha)
    {
        // EscolherLinha works on the current row of the detail, so the row has to be found first.
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(w.QCxmvOfxDet.localizar(QStringLiteral("cxmvofxcod"), linha));
        w.EscolherLinha();
    }
};

// Follows one reconciliation from the filter on the lines to the written link, then tries to put a
// further movement on the line that is now full. The refusals come in the order a user can meet
// them: no line chosen, no title marked, titles above what the line holds.
TEST_F(ConciliacaoOfxTest, DoisMovimentosNumaLinha)
{
    const int a = Mov(CaixaA, "C", "200", Dia(2));
    const int b = Mov(CaixaA, "C", "300", Dia(2));
    // The line is one day after the movements and worth their sum, 200 + 300 = 500, so it is the
    // single one of the four inserted that the window may list.
    const int linha = Linha("C", "500", Dia(3));
    Linha("D", "500", Dia(3));                         // another kind
    Linha("C", "77", Dia(5));                          // three days away
    Linha("C", "9999", Dia(3), "Saldo Total do dia");  // a balance line
    TFormExtOFX w({Marcado(a, "200", Dia(2)), Marcado(b, "300", Dia(2))});
    EXPECT_EQ(w.EditParDes->text(), QStringLiteral("2 títulos selecionados"));
    EXPECT_EQ(w.EditCxmvV->text(), QStringLiteral("500,00"));
    ASSERT_EQ(w.QCxmvOfx.quantidadeRegistros(), 1);
    EXPECT_EQ(w.QCxmvOfx.campo(QStringLiteral("cxmvofxtrnamt")).decimal(), D("500"));
    ASSERT_EQ(w.QCxmvOfxDet.quantidadeRegistros(), 1);
    // refusals before anything is chosen
    try {
        w.Conciliar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Selecione um lançamento OFX no extrato detalhado (duplo clique no \"Detalhado\")."));
    }
    Escolher(w, linha);
    EXPECT_EQ(w.LinhaEscolhida(), linha);
    EXPECT_EQ(w.lbTotalTitles->text(), QStringLiteral("Total títulos: R$ 500,00"));
    EXPECT_EQ(w.lbTotalOfx->text(), QStringLiteral("Total OFX: R$ 500,00"));
    EXPECT_EQ(w.lbDifference->text(), QStringLiteral("Diferença: R$ 0,00"));
    // This cell writes the amount with a point, 500.00, while the labels above use the comma form
    // 500,00.
    EXPECT_EQ(w.DBGridSelectedCxmv->item(0, 5)->text(), QStringLiteral("#%1 500.00").arg(linha));
    // The call toggles. The titles start marked, so the first call unmarks them and brings the
    // refusal below; the second marks them again for the real run.
    w.MarcarTodosTitulos();
    try {
        w.Conciliar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Selecione pelo menos um título no grid de títulos."));
    }
    w.MarcarTodosTitulos();
    // The answer is queued before the call because the message opens inside Conciliar, which
    // returns only once it is closed.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_TRUE(w.Conciliar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("\n2 título(s) conciliado(s) com sucesso.")));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Both movements are dated the 2nd but get the line's day, the 3rd, as their reconciliation
    // day.
    EXPECT_EQ(Dec(QStringLiteral("select count(*) from cxmv where cxmvcxmvofxcod = :0 and cxmv_d_conc = '2024-03-03' and cxmvcheckdt is not null"), linha),
              D("2"));
    // the line is full: another 100,00 is refused and nothing changes
    const int c = Mov(CaixaA, "C", "100", Dia(3));
    TFormExtOFX outra({Marcado(c, "100", Dia(3))});
    Escolher(outra, linha);
    // 500 on the line less the 500 already linked leaves 0, so even the 100 of this movement is
    // too much.
    EXPECT_EQ(outra.QCxmvOfx.campo(QStringLiteral("restante")).decimal(), D("0"));
    // the reconciled amount in green, nothing left in black; before, all of it left in navy
    auto *pintor = qobject_cast<TPintorLinhasOfx *>(outra.DBGrid1->itemDelegate());
    ASSERT_NE(pintor, nullptr);
    // The row is taken from the data set's position rather than assumed to be the first, as the
    // colours are asked for by model index.
    const int linhaAtual = outra.QCxmvOfx.posicao();
    EXPECT_EQ(pintor->CorFonte(outra.DBGrid1->model()->index(linhaAtual, 3)), CorConciliadoOfx);
    EXPECT_EQ(pintor->CorFonte(outra.DBGrid1->model()->index(linhaAtual, 4)), QColor(Qt::black));
    EXPECT_EQ(pintor->CorFonte(outra.DBGrid1->model()->index(linhaAtual, 2)), QColor(Qt::black));
    // The full line cannot show the colour of an open remainder, so the rule is asked directly
    // with 500 left.
    EXPECT_EQ(CorFonteLinhaOfx(QStringLiteral("restante"), QVariant::fromValue(D("500"))), CorRestanteOfx);
    try {
        outra.Conciliar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O valor dos títulos selecionados não pode ser maior que o valor do OFX selecionado."));
    }
    // The refusal must come before any write: the movement still has no check date.
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select cxmvcheckdt is null from cxmv where cxmvcod = :0"), c).toBool());
}

// A debit movement sees only debit lines; choosing the chosen line again clears the choice.
TEST_F(ConciliacaoOfxTest, DebitoVeSoLinhasDeDebito)
{
    const int d = Mov(CaixaA, "D", "40", Dia(10));
    Linha("C", "40", Dia(10));
    const int debito = Linha("D", "40", Dia(11));
    TFormExtOFX w({Marcado(d, "40", Dia(10), "DEBITO")});
    ASSERT_EQ(w.QCxmvOfx.quantidadeRegistros(), 1);
    EXPECT_EQ(ValorTexto(w.QCxmvOfx.campo(QStringLiteral("cxmvofxtrntype")).valor()).trimmed(), QStringLiteral("D"));
    Escolher(w, debito);
    // The second choice of the same line takes the first one back, leaving code 0 and an empty
    // cell in the titles grid.
    Escolher(w, debito);
    EXPECT_EQ(w.LinhaEscolhida(), 0);
    EXPECT_EQ(w.DBGridSelectedCxmv->item(0, 5)->text(), QString());
}

// The statement hands marked movements of a bank box with statements to the window; undoing
// the reconciliation frees the line for them again.
TEST_F(ConciliacaoOfxTest, ExtratoEntregaAJanelaEDesfazLibera)
{
    const int a = Mov(CaixaA, "C", "120", Dia(4));
    const int linha = Linha("C", "120", Dia(4));
    auto *w = new TFrmExtrMovCx;
    w->Dti->setDate(Dia(4));
    w->Dtf->setDate(Dia(4));
    w->EditCxCod->setText(QString::number(CaixaA));
    w->Selecionar();
    w->MarcarTodas();
    // The handler runs while the statement's Conciliar is waiting on the window, so it has to be
    // registered beforehand. It plays the user: find the line, choose it, confirm.
    RespondedorDialogos::instancia().responderCom([linha](QWidget *d) {
        auto *ofx = qobject_cast<TFormExtOFX *>(d);
        ASSERT_NE(ofx, nullptr);
        ofx->QCxmvOfxDet.localizar(QStringLiteral("cxmvofxcod"), linha);
        ofx->EscolherLinha();
        ofx->Conciliar();
    });
    // Second answer in the queue, for the success message that opens while the handler above is
    // still running.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Conciliar();
    EXPECT_EQ(RespondedorDialogos::instancia().titulos().value(0), QStringLiteral("Conciliação de Movimentação de Caixa"));
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select cxmvcxmvofxcod from cxmv where cxmvcod = :0"), a)), linha);
    // The pointer to the open window must be cleared when it closes, or a later caller would find
    // a window that is gone.
    EXPECT_EQ(FormExtOFXAberta(), nullptr);
    // undo (all marked are reconciled): the link goes, the conciliation day stays
    w->MarcarTodas();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Conciliar();
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select cxmvcxmvofxcod is null and cxmvcheckdt is null from cxmv where cxmvcod = :0"), a).toBool());
    // Calls the service without the window. Linking the full 120 again works only if the undo gave
    // the whole line back.
    EXPECT_EQ(TConciliacaoCaixa().ConciliarComOfx(linha, {Marcado(a, "120", Dia(4))}), QStringLiteral("1 título(s) conciliado(s) com sucesso."));
    // Shows that no dialog came up beyond those answered above.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    delete w;
}

// Checks which report and parameters each print asks for, without showing a report: the display
// hook is replaced by one that stores the requests.
TEST_F(ConciliacaoOfxTest, ImpressoesDoExtrato)
{
    Mov(CaixaA, "C", "10", Dia(1));
    Mov(CaixaB, "C", "20", Dia(1));
    QList<TRelatorioJasper> pedidos;
    // The hook holds a reference to the local list, so it has to be taken out again before the
    // test returns.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) { pedidos << r; });
    auto *w = new TFrmExtrMovCx;
    w->Dti->setDate(Dia(1));
    w->Dtf->setDate(Dia(1));
    // With several boxes the code edit holds a fixed text and the description edit the list of
    // codes; the report gets that list in P_CX.
    w->EditCxCod->setText(TextoVarios);
    w->EditCxDes->setText(QStringLiteral("7601,7602"));
    w->Imprimir(false);
    w->ComboLayout->setCurrentIndex(1);
    w->Imprimir(true);
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].Relatorio(), QStringLiteral("zb_extrato_caixa"));
    EXPECT_EQ(pedidos[1].Relatorio(), QStringLiteral("zb_extrato_cx_layout_II"));
    const auto parametro = [](const TRelatorioJasper &r, const QString &nome) {
        for (const auto &p : r.Parametros())
            if (p.first == nome) return p.second;
        // A marker instead of an empty text, so that a parameter not sent can be told from one
        // sent empty. P_VISAO is missing in the first layout and "0" in the second.
        return QStringLiteral("<ausente>");
    };
    EXPECT_EQ(parametro(pedidos[0], QStringLiteral("P_CX")), QStringLiteral("7601,7602"));
    EXPECT_EQ(parametro(pedidos[0], QStringLiteral("P_DTDE")), QStringLiteral("2024-03-01"));
    EXPECT_EQ(parametro(pedidos[0], QStringLiteral("P_VISAO")), QStringLiteral("<ausente>"));
    EXPECT_EQ(parametro(pedidos[1], QStringLiteral("P_VISAO")), QStringLiteral("0"));
    EXPECT_EQ(parametro(pedidos[1], QStringLiteral("P_PARCOD")), QStringLiteral("0"));
    // an empty period: the warning, no report
    w->Dti->setDate(Dia(20));
    w->Dtf->setDate(Dia(20));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Imprimir(false);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("\nnão há o que ser impresso!")));
    EXPECT_EQ(pedidos.size(), 2);
    DefinirExibidorRelatorio(nullptr);
    delete w;
}

// "&Selecionar" and "&Sair" share the S: Sair keeps it, Alt+L lists, as the user types it.
TEST_F(ConciliacaoOfxTest, AltLSelecionaOExtratoESairFicaComOS)
{
    Mov(CaixaA, "C", "75", Dia(4));
    // The pointer turns null if the window is destroyed during the test, so the delete at the end
    // could not free it twice.
    QPointer<TFrmExtrMovCx> w = new TFrmExtrMovCx;
    w->Dti->setDate(Dia(4));
    w->Dtf->setDate(Dia(4));
    Usuario u(w);
    EXPECT_EQ(w->bbSair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w->bbSelecionar->text(), QStringLiteral("Se&lecionar"));
    u.preencher(QStringLiteral("EditCxCod"), QString::number(CaixaA));
    // Leaves the code edit as a user would, so that the code is taken over before the listing.
    u.tab();
    // The spy has to exist before the key is pressed to count the click.
    QSignalSpy listas(w->bbSelecionar, &QAbstractButton::clicked);
    u.atalho(u'L');
    EXPECT_EQ(listas.count(), 1);
    EXPECT_EQ(w->QCxmv.Q.quantidadeRegistros(), 1);
    // Had the shortcut reached Sair instead, the window would have closed.
    EXPECT_TRUE(w->isVisible());
    delete w;
}

} // namespace

} // namespace livro_caixa_teste
