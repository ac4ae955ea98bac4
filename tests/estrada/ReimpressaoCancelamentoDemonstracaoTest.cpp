// The demo's reprint and cancellation roads: a reprint of a printed invoice leaves its "IM" row
// with the reason, and a cancelled invoice stops being owed (its instalments and documents
// cancelled, its voucher listing them, the removal from a loading no longer offering it).
#include "estrada/EstradaTeste.h"

#include "framework/db/Consulta.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/loadings/RetiradaNotasCarregamento.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/CancelamentoNotaFiscal.h"
#include "sales/invoicing/ComprovanteCancelamentoNF.h"
#include "framework/output/FormImpressoras.h"
#include "sales/invoicing/FormImprNF.h"
#include "sales/invoicing/ImpressaoNF.h"
#include "shell/DespachoRotinas.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ReimpressaoCancelamentoDemonstracaoTest : public EstradaTeste {};

} // namespace

// "ReImpressão de Nota Fiscal" of the demo's printed invoice 1002, series 1, to a file: a new
// "IM" row holding the reason; the printer question names the login without its blanks.
TEST_F(ReimpressaoCancelamentoDemonstracaoTest, ReimpressaoNoArquivoDeixaOMotivo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    const int antes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 1 and nfsnfnum = 1002 "
                                                                 "and nfsnfserie = '1' and nfsnfsta = 'IM'")));
    ASSERT_GE(antes, 1) << "the demo's invoice 1002 was printed before";
    QStringList perguntas;
    TServicoImpressaoNF servico;
    servico.escolherImpressora = [&perguntas](const QString &mensagem) {
        perguntas << mensagem;
        return PortaArquivo;
    };
    TSelecaoImpressaoNF s;
    s.numero = QStringLiteral("1002");
    s.serie = QStringLiteral("1");
    s.motivo = QStringLiteral("FORMULARIO RASGADO");
    int impressas = 0;
    EXPECT_TRUE(servico.Imprimir(u'R', s, &impressas));
    EXPECT_EQ(impressas, 1);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 1 and nfsnfnum = 1002 "
                                                         "and nfsnfserie = '1' and nfsnfsta = 'IM' and nfsobs = 'FORMULARIO RASGADO'"))),
              1);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_FALSE(perguntas.at(0).contains(QStringLiteral(" ,"))) << perguntas.at(0).toStdString();
    EXPECT_TRUE(perguntas.at(0).contains(QStringLiteral(", prepare a impressora com o formulário: "))) << perguntas.at(0).toStdString();
}

// The same through the window, as a user does: number, series and reason typed, "&ReImprimir" clicked, the
// printer chooser answered "Imprimir em Arquivo" and OK.
TEST_F(ReimpressaoCancelamentoDemonstracaoTest, ReimpressaoPelaJanelaNoArquivo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formreimprnf")));
    auto *f = JanelaAberta<TFormImprNF>("FormImprNF");
    ASSERT_TRUE(f);
    QTest::keyClicks(f->EditNum, QStringLiteral("1002"));
    QTest::keyClicks(f->EditSerie, QStringLiteral("1"));
    QTest::keyClicks(f->Memo1, QStringLiteral("PAPEL ATOLADO"));
    QString pergunta;
    auto &r = RespondedorDialogos::instancia();
    r.responderCom([&pergunta](QWidget *d) {
        auto *p = qobject_cast<TFormImpressoras *>(d);
        ASSERT_TRUE(p);
        pergunta = p->PanelMensagem->text();
        p->CheckArq->click();
        p->BotaoOK->click();
    });
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(f->BotaoImprimir, Qt::LeftButton);
    EXPECT_EQ(r.pendentes(), 0) << r.textos().join(u'|').toStdString();
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 1 and nfsnfnum = 1002 "
                                                         "and nfsnfserie = '1' and nfsnfsta = 'IM' and nfsobs = 'PAPEL ATOLADO'"))),
              1)
        << r.textos().join(u'|').toStdString();
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("DEMO, prepare a impressora com o formulário: 2-"))) << pergunta.toStdString();
}

// The demo's invoice 991403 cancelled: its instalments are cancelled, its voucher lists them
// and only them, nothing is left open under its number, and the removal of invoices from a
// loading no longer offers it.
TEST_F(ReimpressaoCancelamentoDemonstracaoTest, CancelamentoDaNotaDeixaDeDever)
{
    const int nf = ValorInteiro(SelecionarValor(QStringLiteral("select nfcod from nf where nfempparcod = 1 and nfnum = 991403 and nfserie = '1'")));
    ASSERT_GT(nf, 0);
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select nfpvcarcod from nf where nfcod = :0"), nf));
    const int titulo = ValorInteiro(SelecionarValor(QStringLiteral("select cprcod from cpr where cprnfcod = :0"), nf));
    ASSERT_GT(titulo, 0) << "the demo's title is linked to its invoice";
    const auto oferecida = [&] {
        for (const TNotaRetirada &n : ListarNotasRetirada(carregamento, Empresa))
            if (n.nfcod == nf) return true;
        return false;
    };
    EXPECT_TRUE(oferecida());
    UsuarioLogado = QStringLiteral("zorvane");   // as the road is walked: the login that may cancel invoices
    std::unique_ptr<TGerenteCancelamentoNotaFiscal> gerente;
    if (ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from nf join opnf on opnfcod = nfopnfcod where nfcod = :0"), nf)).trimmed() ==
        QLatin1String("G"))
        gerente = std::make_unique<TGerenteCancelamentoNotaFiscal>(nf, QStringLiteral("CANCELAMENTO - CLIENTE DESISTIU"));
    else
        gerente = std::make_unique<TGerenteCancelamentoNotaFiscalEletronica>(nf, QStringLiteral("CANCELAMENTO - CLIENTE DESISTIU"));
    gerente->Validar();
    ASSERT_TRUE(gerente->Cancelar());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)).trimmed(), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 1 and cprpgsta <> 'X'"), titulo), 0);
    EXPECT_EQ(AvisoTitulosNaoLigadosNF(nf), QString());
    const QString texto = QString::fromLatin1(MontarComprovanteCancelamentoNF(nf));
    const int parcelas = Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 1"), titulo);
    ASSERT_GT(parcelas, 0);
    int listadas = 0;
    for (const QString &l : texto.split(QStringLiteral("\r\n")))
        if (l.startsWith(QStringLiteral("        %1-").arg(titulo))) ++listadas;
    EXPECT_EQ(listadas, parcelas) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("01/01/1500"))) << texto.toStdString();
    EXPECT_FALSE(oferecida());
}
