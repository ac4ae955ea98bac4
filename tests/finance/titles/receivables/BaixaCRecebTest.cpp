/*
 * Checks the settlement of receivable documents, from the bare arithmetic of discount, interest
 * and amount paid up to the window that settles them. The fixture fixes the company's settings and
 * creates document 44201, ten days late. The window tests load it by code, change fields through
 * AlterarCampo and settle with bbBaixarClick. Dialogs are answered by the shared
 * RespondedorDialogos, so each answer is queued before the action that opens the dialog. Tests
 * that change a setting do so before building the window.
 */
#include "../model/DocumentoTeste.h"

#include "finance/titles/receivables/BaixaCReceb.h"
#include "finance/titles/receivables/FormBaixaCReceb.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/db/Consulta.h"
#include "support/RespondedorDialogos.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace documento_teste {
namespace {

TEST(RecalculoBaixaCRecebTest, DescontoJurosEValorPagoSeAcompanham)
{
    struct Caso {
        const char *coluna, *desc, *juros, *pago;
        const char *descFinal, *jurosFinal, *pagoFinal;
    };
    // Each row starts from a document of 100. A paid amount of 95 becomes a discount of 5, and 103
    // becomes interest of 3. When discount or interest is edited, the paid amount follows: 100 -
    // 10 + 2.5 = 92.5. In the third row the amount typed equals the document's value, so the 5 and
    // the 2 are left alone.
    const Caso casos[] = {
        {"valor_pag", "0", "0", "95", "5", "0", "95"},
        {"valor_pag", "0", "0", "103", "0", "3", "103"},
        {"valor_pag", "5", "2", "100", "5", "2", "100"},   // equal: nothing changes
        {"docdescb", "10", "0", "100", "10", "0", "90"},
        {"docjurosb", "10", "2.5", "100", "10", "2.5", "92.5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        TValoresBaixa v{D("100"), D(c.desc), D(c.juros), D(c.pago)};
        RecalcularValoresBaixa(QString::fromLatin1(c.coluna), v);
        EXPECT_EQ(v.desconto, D(c.descFinal));
        EXPECT_EQ(v.juros, D(c.jurosFinal));
        EXPECT_EQ(v.pago, D(c.pagoFinal));
    }
    // The list must be made of whole numbers. Other text throws instead of reaching a statement,
    // while a space after the comma is accepted.
    EXPECT_THROW(CodigosDocumentosBaixa(QStringLiteral("1,2) or (1=1")), Excecao);
    EXPECT_EQ(CodigosDocumentosBaixa(QStringLiteral("3, 4")), (QList<int>{3, 4}));
}

class BaixaCRecebTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // The responder is shared by the whole program, so answers or texts left by another test
        // are dropped first.
        RespondedorDialogos::instancia().limpar();
        // Gives each test the same settings: no suggested interest, no grouping and a rate of 3. A
        // test that needs something else changes it afterwards.
        ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = 'N', conf_agrup_doc_baixa = 'N', conf_tx_juros = 3, conf_mora = 0"
                                       " where confempparcod = :0"), Empresa);
        // paid 10 days late, on the revenue account
        CriarDocumento(44201);
        ExecutarComando(QStringLiteral("update doc set docdvenc = current_date - 10, doc_conta_id = 91 where doccod = 44201"));
    }
    void TearDown() override
    {
        // A dialog nobody expected and an answer nobody used both fail the test, so the queued
        // answers must match the dialogs exactly.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};

TEST_F(BaixaCRecebTest, JurosSugeridosSeguemADataDePagamento)
{
    ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = 'S' where confempparcod = :0"), Empresa);
    TFormBaixaCReceb janela;
    ASSERT_TRUE(janela.SugereJuros());
    janela.CarregarDocumentos(QStringLiteral("44201"));
    ASSERT_EQ(janela.QueryDoc.quantidadeRegistros(), 1);
    // The expected interest comes from the database function and is then pinned to 1.00, so an
    // error shared by the function and the window would still show. The figure fits 3% over thirty
    // days: 100 x 0.03 x 10 / 30.
    const Decimal juros = ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_juros_total(4201, cast(current_date - 10 as timestamp), 100, 'J')")));
    EXPECT_EQ(juros, D("1.00"));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docjurosb")).decimal(), juros);
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("valor_pag")).decimal(), D("101"));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("dias_atraso")).inteiro(), 10);

    // Payment on the due date means no delay, so the suggested interest is withdrawn and the paid
    // amount returns to 100. An empty QTime with a valid date means midnight.
    janela.AlterarCampo(QStringLiteral("docdpag"), QDateTime(QDate::currentDate().addDays(-10), QTime()));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docjurosb")).decimal(), D("0"));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("valor_pag")).decimal(), D("100"));
}

TEST_F(BaixaCRecebTest, ValorPagoDigitadoViraDescontoOuJurosEBaixa)
{
    TFormBaixaCReceb janela;
    janela.CarregarDocumentos(QStringLiteral("44201"));
    // The document is ten days late, yet no interest appears because the fixture turned the
    // suggestion off.
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docjurosb")).decimal(), D("0"));
    janela.AlterarCampo(QStringLiteral("valor_pag"), QVariant::fromValue(D("95")));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docdescb")).decimal(), D("5"));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docjurosb")).decimal(), D("0"));
    // The second amount is compared with the document's value again, not with the 95 typed before:
    // the discount of 5 is cleared and 103 - 100 = 3 becomes interest.
    janela.AlterarCampo(QStringLiteral("valor_pag"), QVariant::fromValue(D("103")));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docdescb")).decimal(), D("0"));
    EXPECT_EQ(janela.QueryDoc.campo(QStringLiteral("docjurosb")).decimal(), D("3"));
    // Posts the edited row before the settlement starts.
    janela.QueryDoc.gravar();

    janela.EditCxCod->setText(QString::number(Caixa));
    // Queued before the click, because the message box opens inside bbBaixarClick and the call
    // does not return until it is closed.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.bbBaixarClick();
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Baixa realizada com Sucesso.")), true)
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(janela.BaixaRealizada());
    EXPECT_EQ(Status(44201), QStringLiteral("BA"));
    // Read from the table and not from the window, to show that the interest typed was stored with
    // the settlement.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select docjurosb from doc where doccod = 44201"))), D("3"));
}

TEST_F(BaixaCRecebTest, DocumentoBaixadoEmOutraEstacaoERecusado)
{
    TFormBaixaCReceb janela;
    janela.CarregarDocumentos(QStringLiteral("44201"));
    janela.EditCxCod->setText(QString::number(Caixa));
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_baixa"));
    // Another connection settles the document after the window loaded it. The window still holds
    // the old status, so the refusal must come from a fresh look at the database.
    TConsulta(QStringLiteral("update doc set docsta = 'BA' where doccod = 44201"), outra.get()).executar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.bbBaixarClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("já foi baixado anteriormente")));
    EXPECT_FALSE(janela.BaixaRealizada());
    // The refusal must leave no movement behind, otherwise the same document would be paid twice.
    EXPECT_EQ(Movimentos(44201), 0);
}


// The money columns show two decimals, with and without suggested interest, and after an
// amount typed.
TEST_F(BaixaCRecebTest, DinheiroComDuasCasas)
{
    // A value with one decimal and a thousand shows both the padding and the separator: 1234.5
    // becomes 1.234,50.
    ExecutarComando(QStringLiteral("update doc set docv = 1234.5 where doccod = 44201"));
    for (const char *sugere : {"N", "S"}) {
        SCOPED_TRACE(sugere);
        ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = :0 where confempparcod = :1"), {QString::fromLatin1(sugere), Empresa});
        TFormBaixaCReceb w;
        w.CarregarDocumentos(QStringLiteral("44201"));
        ASSERT_EQ(w.QueryDoc.quantidadeRegistros(), 1);
        auto *modelo = w.DBGrid1->model();
        // Finds the column by its title, so the test does not depend on column order, and reads
        // the first row. "?" for a missing title cannot equal any amount.
        const auto celula = [modelo](const char *titulo) {
            for (int c = 0; c < modelo->columnCount(); ++c)
                if (modelo->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(titulo))
                    return modelo->data(modelo->index(0, c), Qt::DisplayRole).toString();
            return QStringLiteral("?");
        };
        const Decimal juros = w.QueryDoc.campo(QStringLiteral("docjurosb")).decimal();
        EXPECT_EQ(celula("Valor"), QStringLiteral("1.234,50"));
        EXPECT_EQ(celula("Desconto"), QStringLiteral("0,00"));
        EXPECT_EQ(celula("Juros"), juros.paraTextoBR(2));
        EXPECT_EQ(celula("Valor Pag"), (D("1234.5") + juros).paraTextoBR(2));
        // Typing is tried only without suggested interest, where interest starts at zero, so 3,00
        // is plainly 1237.5 - 1234.5.
        if (*sugere == 'N') {
            w.AlterarCampo(QStringLiteral("valor_pag"), QVariant::fromValue(D("1237.5")));
            EXPECT_EQ(celula("Juros"), QStringLiteral("3,00"));
            EXPECT_EQ(celula("Valor Pag"), QStringLiteral("1.237,50"));
        }
    }
}

TEST_F(BaixaCRecebTest, F9CodigosDescritosECoresDaSituacao)
{
    // A second document is needed to see that F9 fills all rows and not just the current one.
    CriarDocumento(44202);
    ExecutarComando(QStringLiteral("update doc set doc_conta_id = 91 where doccod = 44202"));
    ExecutarComando(QStringLiteral("insert into ban (bancod, bandes) values (4413, 'BANCO BAIXA') on conflict do nothing"));
    TFormBaixaCReceb w;
    w.CarregarDocumentos(QStringLiteral("44201,44202"));
    ASSERT_EQ(w.QueryDoc.quantidadeRegistros(), 2);
    auto *modelo = w.DBGrid1->model();
    // Gives -1 when the title is not found, which makes an invalid index instead of pointing at a
    // wrong column.
    const auto coluna = [modelo](const char *titulo) {
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(titulo)) return c;
        return -1;
    };
    auto &r = RespondedorDialogos::instancia();

    // F9 on the agency: the value typed goes into every row
    w.DBGrid1->setCurrentIndex(modelo->index(0, coluna("Agência")));
    // The callback receives the dialog once it is open. An ASSERT in it leaves only the callback,
    // not the test.
    r.responderCom([](QWidget *d) {
        auto *caixa = qobject_cast<QInputDialog *>(d);
        ASSERT_NE(caixa, nullptr);
        caixa->setTextValue(QStringLiteral("0777"));
        caixa->accept();
    });
    QTest::keyClick(w.DBGrid1, Qt::Key_F9);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w.QueryDoc.valorNaPosicao(i, w.QueryDoc.campo(QStringLiteral("docag"))).toString().trimmed(), QStringLiteral("0777")) << i;

    // a bank code typed is described; an unknown one opens the list, and none chosen empties it
    w.QueryDoc.primeiro();
    w.AlterarCampo(QStringLiteral("docbancod"), 4413);
    EXPECT_EQ(w.QueryDoc.campo(QStringLiteral("banco")).texto().trimmed(), QStringLiteral("BANCO BAIXA"));
    EXPECT_EQ(r.textos().size(), 1);   // only the F9 box so far
    // Escape is queued for the list that the unknown code opens. Leaving it without a choice must
    // clear both the code and its description, so no unknown bank stays in the row.
    r.responderTecla(Qt::Key_Escape);
    w.AlterarCampo(QStringLiteral("docbancod"), 4499);
    EXPECT_EQ(r.textos().size(), 2);   // the list of banks
    EXPECT_TRUE(w.QueryDoc.campo(QStringLiteral("docbancod")).nulo());
    EXPECT_TRUE(w.QueryDoc.campo(QStringLiteral("banco")).texto().trimmed().isEmpty());
    // an account code typed is described
    w.AlterarCampo(QStringLiteral("doc_conta_id"), 91);
    EXPECT_EQ(w.QueryDoc.campo(QStringLiteral("conta")).texto().trimmed(), QStringLiteral("RECEITA DOC"));
    // Drops the edits still pending in the row; the colours below do not need them.
    w.QueryDoc.cancelar();

    // the rows' colours by status
    EXPECT_EQ(TFormBaixaCReceb::CorSituacao(QStringLiteral("AN")), QColor(Qt::blue));
    EXPECT_EQ(TFormBaixaCReceb::CorSituacao(QStringLiteral("DR")), QColor(Qt::red));
    EXPECT_EQ(TFormBaixaCReceb::CorSituacao(QStringLiteral("AC")), QColor(Qt::darkGreen));
    // An invalid colour means the status has none of its own.
    EXPECT_FALSE(TFormBaixaCReceb::CorSituacao(QStringLiteral("LA")).isValid());
}

} // namespace
} // namespace documento_teste
