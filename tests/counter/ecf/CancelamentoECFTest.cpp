// The last coupon cancelled with its invoice: the 24-hour limit before the printer is touched,
// the invoice cancelled and its order excluded only after the printer confirmed.
#include "framework/devices/RetornoBematech.h"
#include "sales/invoicing/CancelamentoNotaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "counter/ecf/CancelamentoECF.h"
#include "counter/ecf/FormCancelaCupomECF.h"
#include "support/DireitosTeste.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Runs the cancellation of the last fiscal coupon against a simulated printer and a test database.
// Cupom issues a paid coupon, NotaDoCupom invoices an order and ties it to that coupon's number
// with a shifted entry time, and the tests then call CancelarUltimoCupomComNota or drive the
// window. Results are read from both sides: the printer's last document through UltimoCancelado,
// the invoice and order through the database. The coupon comes first because its number is the
// link, and dialog replies are queued in RespondedorDialogos before the call that opens the
// dialogs.
class CancelamentoECFTest : public BaseCancelamento {
protected:
    void SetUp() override
    {
        BaseCancelamento::SetUp();
        ecf = std::make_unique<TImpressoraFiscalSimulada>(pasta.filePath(QStringLiteral("ecf")));
    }
    // A paid coupon of one item; its COO.
    int Cupom()
    {
        // The calls follow the life of a coupon: open, sell, begin closing, pay, finish. EXPECT is
        // used because ASSERT needs a void function and this one returns the number.
        EXPECT_EQ(ecf->AbreCupom(QString()), 1);
        EXPECT_EQ(ecf->VendeItem(QStringLiteral("1"), QStringLiteral("PRODUTO"), QStringLiteral("01"), QStringLiteral("UN"), Decimal(1), Decimal(10),
                                 Decimal()),
                  1);
        EXPECT_EQ(ecf->IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()), 1);
        EXPECT_EQ(ecf->EfetuaFormaPagamento(QStringLiteral("Dinheiro"), Decimal(10)), 1);
        EXPECT_EQ(ecf->TerminaFechamentoCupom(QString()), 1);
        QString coo;
        ecf->NumeroCupom(coo);
        return coo.toInt();
    }
    bool UltimoCancelado() const
    {
        const auto docs = ecf->Documentos();
        // The emptiness test must stay first, since back() on an empty container is undefined; a
        // printer without documents answers false.
        return !docs.empty() && docs.back().cancelado;
    }
    // An invoice entered so long ago, carrying the printer's last coupon.
    int NotaDoCupom(int pedido, const char *ha, int cupom)
    {
        const int nf = Faturar(pedido);
        // The interval is subtracted, so "2 hours" puts the entry in the past and a negative
        // interval puts it in the future.
        ExecutarComando(QStringLiteral("update nf set nfcadhorario = localtimestamp - cast(:0 as interval), nf_num_cupom = :1 where nfcod = :2"),
                        {QString::fromLatin1(ha), cupom, nf});
        return nf;
    }
    static QString Mensagem(const std::function<void()> &acao)
    {
        // An empty result means that nothing was thrown; an exception of another type is not
        // caught here and fails the test.
        try {
            acao();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
    // Declared before ecf so that it is destroyed after it: the folder outlives the simulator that
    // works in it.
    QTemporaryDir pasta;
    std::unique_ptr<TImpressoraFiscalSimulada> ecf;
};

TEST_F(CancelamentoECFTest, DentroDoLimiteCancelaCupomNotaEPedido)
{
    // 24 h 59 min counts as 24 whole hours and is accepted, while 25 hours is refused in the next
    // test. The spare minute is also what the test has to run in.
    const int nf = NotaDoCupom(91501, "24 hours 59 minutes", Cupom());
    EXPECT_EQ(NotaDoCupomECF(ValorInteiro(SelecionarValor(QStringLiteral("select nf_num_cupom from nf where nfcod = :0"), nf)), QString()), nf);
    EXPECT_TRUE(CancelarUltimoCupomComNota(*ecf, nf));
    EXPECT_TRUE(UltimoCancelado());
    // Both states come back in one text, so a failure shows which of the two stayed behind.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta || '|' || (select pvsta from pv where pvcod = nfpvcod) from nf where nfcod = :0"), nf)),
              QStringLiteral("EX|EX"));
}

TEST_F(CancelamentoECFTest, ForaDoLimiteSemNotaOuImpressoraRecusandoNadaMuda)
{
    struct Caso {
        const char *nome, *ha;
        std::function<void(const QString &pasta)> preparar;
        bool semNota;
        QStringList trechos;   // of the refusal; empty: the printer's own message
    };
    // The difference is told without sign: an entry 30 h 30 min ahead is reported as 30 hours. Its
    // extra half hour keeps the count at 30 while the clock runs towards it; the 25-hour case only
    // grows older.
    const Caso casos[] = {
        {"25 horas", "25 hours", {}, false, {QStringLiteral("ultrapassou o limite de tempo"), QStringLiteral("Diferença:25 hora(s)."),
                                             QStringLiteral("Limite   : 24 hora(s).")}},
        {"30 horas adiante", "-30 hours -30 minutes", {}, false, {QStringLiteral("Diferença:30 hora(s).")}},
        {"cupom sem venda", "1 hour", {}, true, {QStringLiteral("O último cupom não se refere à uma venda.\r\nNão é possível realizar o cancelamento")}},
        {"impressora desligada", "1 hour",
         [](const QString &pasta) {
             QFile f(pasta + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         false, {}},
    };
    int pedido = 91510;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The marker must be gone before Cupom runs, because issuing a coupon needs a printer that
        // answers.
        QFile::remove(ecf->pasta() + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
        RespondedorDialogos::instancia().limpar();
        const int nf = NotaDoCupom(++pedido, c.ha, Cupom());
        // Runs after the coupon and its invoice exist, so that only the cancellation meets the
        // printer switched off.
        if (c.preparar) c.preparar(ecf->pasta());
        const QString antes = Estado(nf);
        if (c.trechos.isEmpty()) {
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            EXPECT_FALSE(CancelarUltimoCupomComNota(*ecf, nf));
            EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1) << "the printer's message";
        } else {
            // Refusals of the limit or of a missing invoice arrive as an exception, whereas the
            // printer's failure above is a dialog and a false result. If nothing is thrown, m is
            // empty and the fragments are not found.
            const QString m = Mensagem([&] { CancelarUltimoCupomComNota(*ecf, c.semNota ? 0 : nf); });
            for (const QString &t : c.trechos) EXPECT_TRUE(m.contains(t)) << m.toStdString();
        }
        QFile::remove(ecf->pasta() + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
        EXPECT_FALSE(UltimoCancelado()) << "the printer was not touched or refused";
        EXPECT_EQ(Estado(nf).toStdString(), antes.toStdString());
    }
}

TEST_F(CancelamentoECFTest, JanelaMostraANotaDoUltimoCupomEAvisaSemNota)
{
    const int cupom = Cupom();
    {
        auto *j = new TFormCancelaCupomECF(*ecf, nullptr);
        DarTodosDireitos(*j, QStringLiteral("formcancelarcupom"));
        EXPECT_EQ(j->Edit_cupom->text().toInt(), cupom);
        EXPECT_TRUE(j->edit_nfnum->text().isEmpty());
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(j->tbGerarClick());
        EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Esse cupom não está associado a nenhuma nota fiscal")), true)
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        delete j;
    }
    const int nf = NotaDoCupom(91520, "2 hours", cupom);
    // A new window is built because the first one was opened when no invoice carried the coupon
    // yet.
    auto *j = new TFormCancelaCupomECF(*ecf, nullptr);
    DarTodosDireitos(*j, QStringLiteral("formcancelarcupom"));
    EXPECT_EQ(j->edit_nfnum->text(), ValorTexto(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), nf)));
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_TRUE(j->tbGerarClick());
    EXPECT_TRUE(UltimoCancelado());
    // the printer's status after the cancellation told, one line each
    const QStringList linhas = StatusImpressoraMFD(*ecf);
    // The status can have no lines, and first() must not be called on an empty list.
    if (!linhas.isEmpty()) {
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(linhas.first())) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)), QStringLiteral("EX"));
    delete j;
}

} // namespace
