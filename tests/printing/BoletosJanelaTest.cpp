// The slip print window over a loading's invoices: banks 237 and 341, one prompt per bank,
// "Boleto_<bank>.txt" holding that bank's marked slips; loadings dispatched or excluded are refused.
#include "finance/cash/FormImprBol.h"
#include "finance/cash/FormImprDP.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTextDocument>

namespace {

// Seeds one company with one loading of three slips, then drives the slip window, the duplicata
// window and the loading-wide slip printing, and checks the text files, the dialogs and the stored
// layout. SetUp rebuilds the loading for each test; a test queues its dialog answers first and
// only then calls the print, because the dialogs open inside that call. The responder, the current
// company and the database rows are shared between tests, so what one test leaves there is cleared
// or overwritten by the next.
constexpr int EmpresaBol = 4601, ClienteBol = 4610, Tc237 = 4601, Tc341 = 4602, CarBol = 4601, MunBol = 4601;

class BoletosJanelaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is a single instance for the whole run, so answers left by an earlier test
        // would otherwise reply to this test's dialogs.
        RespondedorDialogos::instancia().limpar();
        RegistrarLayoutsNotaFiscal();
        RegistrarRelatorioDuplicata();
        // The windows are built without a company argument and take it from this global; the rows
        // seeded below all belong to it.
        EmpresaAtual = EmpresaBol;
        // Order matters twice: parties go in before the company and client rows that refer to
        // them, and instalments are deleted before receivables, invoices and loadings. The
        // client's address is set by an update because "on conflict do nothing" would leave an
        // existing row as it was.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parcnpjcpf) values (4601, 'EMPRESA BOL', '11222333000181'), (4610, 'CLIENTE BOLETO', '12345678000190')"
                 " on conflict do nothing",
                 "insert into emp (empparcod, empsta) values (4601, 'M') on conflict do nothing",
                 "insert into conf (confempparcod) values (4601) on conflict do nothing",
                 "insert into mun (muncod, mundes, munufsigla) values (4601, 'CUIABA', 'MT') on conflict do nothing",
                 "insert into cli (cliparcod) values (4610) on conflict do nothing",
                 "update cli set climuncodcob = 4601, cliruacob = 'RUA A, 10', clibaicob = 'CENTRO', clicepcob = '78000000' where cliparcod = 4610",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tcban) values (4601, 'BOLETO BRADESCO', 'BO', 'N', 'N', 'N', 237),"
                 " (4602, 'BOLETO ITAU', 'BO', 'N', 'N', 'N', 341)"
                 " on conflict do nothing",
                 "delete from cprpg where cprpgcprempparcod = 4601", "delete from cpr where cprempparcod = 4601",
                 "delete from nf where nfempparcod = 4601", "delete from car where carempparcod = 4601"})
            ExecutarComando(QString::fromLatin1(sql));
        // Status 'MT' is one that may print; the first test later moves the same row to 'ET' and
        // 'EX' to get the refusals.
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carcadhorario) values (:0, :1, :2, 'MT', localtimestamp)"),
                        {CarBol, EmpresaBol, CarBol});
        // invoice 1 two slips of 237, invoice 2 one of 341
        Nota(46011, 1, {{Tc237, "100.00"}, {Tc237, "150.00"}});
        Nota(46012, 2, {{Tc341, "80.00"}});
    }
    // Writes an invoice of the loading, its receivable and one instalment per pair of collection
    // type and amount. The invoice code doubles as receivable code and document number, so it must
    // be unique within the company.
    static void Nota(int nfcod, int numero, const QList<QPair<int, const char *>> &parcelas)
    {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfpvcarcod, nfsta) values (:0, :1, :2, :3, '1', :4, 'A')"),
                        {nfcod, EmpresaBol, ClienteBol, numero, CarBol});
        // cprnfcod ties the receivable to the invoice, and the invoice's nfpvcarcod ties it to the
        // loading; without either link the instalments could not be found from the loading's code.
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdemi, cprdlan, cprdocnum, cprdocserie,"
                                       " cprsta, cprnat) values (:0, :1, 'CRC', :2, :3, :4, localtimestamp, localtimestamp, :5, '1', 'A', 'A')"),
                        {EmpresaBol, nfcod, ClienteBol, ClienteBol, nfcod, numero});
        // Instalments count from 1 and fall due that many days after 10 January 2027: the 100.00
        // on the 11th, the 150.00 on the 12th. Amounts travel as text and are cast to numeric, so
        // no binary rounding creeps in.
        for (int i = 0; i < parcelas.size(); ++i)
            ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgsta, cprpgparc,"
                                           " cprpgbolimpresso) values (:0, :1, :2, date '2027-01-10' + cast(:3 as integer), date '2027-01-10' + cast(:4 as integer), cast(:5 as numeric), :6, 'A',"
                                           " :7, 'N')"),
                            {EmpresaBol, nfcod, i + 1, i + 1, i + 1, QString::fromLatin1(parcelas[i].second), parcelas[i].first, QString::number(i + 1)});
    }
};

TEST_F(BoletosJanelaTest, BancoABancoDoCarregamento)
{
    DesktopTeste desktop(QStringLiteral("file"));
    auto *w = new TFormImprBol;
    w->EditCar->setText(QString::number(CarBol));
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    ASSERT_EQ(w->Bancos.size(), 2);
    // Every row comes marked from the selection; tests therefore remove marks rather than set
    // them.
    EXPECT_EQ(w->Lista.Quantidade(), 3);
    // the second slip of 237 is not to print
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("cprpgv"), QVariant::fromValue(Decimal::deTexto(QStringLiteral("150")))));
    // Works on the current row, hence the search for the 150 just before; since the row is already
    // marked, the call takes the mark off.
    w->MarcarLinha();

    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Boleto_237.txt");
    // Without this a file from an earlier run could satisfy the checks below.
    QFile::remove(arquivo);
    auto &r = RespondedorDialogos::instancia();
    // Answers the printer chooser by ticking the file option and confirming. A failed ASSERT_NE
    // leaves only this lambda, not the test, so the checks after the print still run.
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
    r.responder(QStringLiteral("OK"));   // the prompt of 237
    r.responder(QStringLiteral("OK"));   // 341 has no layout: said, nothing opened
    w->Imprimir();
    const QStringList textos = r.textos();
    // Index of the first dialog text ending in the given message, or -1 when there is none. Only
    // the end is compared, so anything shown before the message does not matter.
    const auto posicao = [&](const char *t) {
        for (int i = 0; i < textos.size(); ++i)
            if (textos[i].endsWith(QString::fromUtf8(t))) return i;
        return -1;
    };
    EXPECT_GE(posicao("Coloque o Layout do \"BOLETO BRADESCO\" na impressora e clique \"OK\""), 0) << textos.join(u'|').toStdString();
    EXPECT_EQ(posicao("Coloque o Layout do \"BOLETO ITAU\" na impressora e clique \"OK\""), -1);
    // A missing notice gives -1, which is below the prompt's index checked above, so this fails
    // both when the notice comes too early and when it never comes.
    EXPECT_GT(posicao("O banco 341 não possui layout de boleto. Seus boletos não foram impressos."),
              posicao("Coloque o Layout do \"BOLETO BRADESCO\" na impressora e clique \"OK\""));
    const QByteArray do237 = LerArquivo(arquivo);
    // Each slip ends in one form feed: bank 237 has two slips, the 150.00 lost its mark, so one
    // remains.
    EXPECT_EQ(do237.count('\f'), 1);
    EXPECT_TRUE(do237.contains("100,00"));
    EXPECT_FALSE(do237.contains("150,00"));
    EXPECT_FALSE(do237.contains("80,00"));
    EXPECT_FALSE(QFile::exists(PastaAreaTrabalho() + QStringLiteral("/Boleto_341.txt")));

    // dispatched and excluded loadings print nothing
    for (const auto &[sta, mensagem] : {std::pair{"ET", "Este carregamento já foi expedido!"}, std::pair{"EX", "Este carregamento foi excluído."}}) {
        // The status changes in the database while the window stays open with its rows loaded, so
        // the refusal has to come from a status read at print time.
        ExecutarComando(QStringLiteral("update car set carsta = :0 where carcod = :1 and carempparcod = :2"), {QString::fromLatin1(sta), CarBol, EmpresaBol});
        r.responder(QStringLiteral("OK"));
        w->Imprimir();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(mensagem))) << r.ultimoTexto().toStdString();
    }
    // The window goes before the final count, so a dialog raised while it closes is counted too.
    delete w;
    EXPECT_EQ(r.naoEsperados(), 0);
}

// A typed loading code of no loading of the company is refused before the printer choice:
// no dialog but the warning, no "Boleto.txt".
TEST_F(BoletosJanelaTest, CarregamentoInexistenteNaoImprime)
{
    DesktopTeste desktop(QStringLiteral("file"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (4602, 'OUTRA EMPRESA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (4602, 'M') on conflict do nothing"));
    // SetUp clears only the loadings of company 4601, so this one is removed here to let the
    // insert below succeed on a second run.
    ExecutarComando(QStringLiteral("delete from car where carempparcod = 4602"));
    // A loading that does exist, but under company 4602: finding it by code alone would wrongly
    // accept it.
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carcadhorario) values (4699, 4602, 4699, 'MT', localtimestamp)"));
    auto *w = new TFormImprBol;
    w->EditCar->setText(QString::number(CarBol));
    w->Selecionar();
    // The list is filled from a valid loading first, so the refusals below cannot be put down to
    // an empty list.
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Boleto.txt");
    auto &r = RespondedorDialogos::instancia();
    // One code seeded nowhere here, one of the other company, one that is not a number and one
    // negative.
    for (const char *codigo : {"4698", "4699", "12a", "-3"}) {
        QFile::remove(arquivo);
        // Only the text changes; Selecionar is not called again, so the three rows of the valid
        // loading are still listed when Imprimir must refuse.
        w->EditCar->setText(QString::fromLatin1(codigo));
        // One answer per code, for the warning; a printer chooser opening as well would show up in
        // the final count of unexpected dialogs.
        r.responder(QStringLiteral("OK"));
        w->Imprimir();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Código \"Carregamento\" inexistente!"))) << codigo << " " << r.ultimoTexto().toStdString();
        EXPECT_FALSE(QFile::exists(arquivo)) << codigo;
    }
    delete w;
    EXPECT_EQ(r.naoEsperados(), 0);
}

// Duplicatas of the loading's instalments: layout 1 to the file writes "Duplicata.txt" with the
// marked rows and stores the layout; layout 4 draws the page and stores nothing.
TEST_F(BoletosJanelaTest, DuplicatasTextoEPagina)
{
    DesktopTeste desktop(QStringLiteral("file"));
    // Starts from 0 so that the 1 read after printing can only have been stored by the print.
    ExecutarComando(QStringLiteral("update conf set conflayduplicata = 0 where confempparcod = :0"), EmpresaBol);
    auto *w = new TFormImprDP;
    w->cbEf->setCurrentIndex(1);
    w->ChkCob->setChecked(false);
    w->CheckQData->setChecked(true);
    w->CBOrd->setCurrentIndex(3);
    w->CBCresc->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    EXPECT_EQ(w->Lista.Quantidade(), 3);
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("valor"), QVariant::fromValue(Decimal::deTexto(QStringLiteral("80")))));
    // Takes the mark off the 80.00, leaving the 100.00 and the 150.00 to print.
    w->MarcarLinha();

    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Duplicata.txt");
    QFile::remove(arquivo);
    // The combo's index is the layout number itself: index 1 is what conflayduplicata holds after
    // the print.
    w->ComboLay->setCurrentIndex(1);
    auto &r = RespondedorDialogos::instancia();
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
    w->Imprimir();
    const QByteArray texto = LerArquivo(arquivo);
    // Layout 1 closes each bill with a form feed, and two bills are marked.
    EXPECT_EQ(texto.count('\f'), 2);
    EXPECT_TRUE(texto.contains("100,00"));
    EXPECT_TRUE(texto.contains("150,00"));
    EXPECT_FALSE(texto.contains("80,00"));
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select conflayduplicata from conf where confempparcod = :0"), EmpresaBol)), 1);

    QString pagina;
    // Captures the page as plain text instead of sending it out. The lambda holds a reference to a
    // local variable, so the executor must be reset before this test returns.
    DefinirExecutorRAV([&](QTextDocument &doc, const QString &, QPageLayout::Orientation) { pagina = doc.toPlainText(); });
    w->ComboLay->setCurrentIndex(4);
    // No answer is queued for this print: layout 4 is expected to open no dialog.
    w->Imprimir();
    DefinirExecutorRAV({});
    EXPECT_TRUE(pagina.contains(QStringLiteral("DUPLICATA 1-1/1"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("150,00")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("80,00")));
    // Still the 1 from the text print; storing layout 4 would have made it 4.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select conflayduplicata from conf where confempparcod = :0"), EmpresaBol)), 1);
    delete w;
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The loading's slips without a printer argument: the bank without a layout is said and opens
// nothing; no printer configured and the chooser cancelled, the bank is said and skipped. A
// printer argument overrides the configured ones.
TEST_F(BoletosJanelaTest, ImpressorasDosBancosDoCarregamento)
{
    // With no printer configured for the slips, the function has to fall back on the chooser
    // passed to it.
    ExecutarComando(QStringLiteral("delete from esi where esiempparcod = :0 and esiserv = 'BO'"), EmpresaBol);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    int escolhas = 0;
    QStringList prompts;
    // The result counts slips printed: 0 here, where both banks are skipped, and 2 in the second
    // call, where only the slips of 237 go out.
    EXPECT_EQ(ImprimirBoletosCarregamento(EmpresaBol, CarBol, QString(), [&](const QString &m) { prompts << m; }, 0, [&] {
                  ++escolhas;
                  return QString();
              }),
              0);
    EXPECT_EQ(escolhas, 1) << "only the bank with a layout asks for a printer";
    EXPECT_TRUE(prompts.isEmpty());
    // Stops the test before the texts are read by index, which needs both to be there.
    ASSERT_EQ(r.textos().size(), 2);
    // in the order of the banks: 237, then 341
    EXPECT_TRUE(r.textos()[1].endsWith(QStringLiteral("Seus boletos não foram impressos."))) << r.textos()[1].toStdString();
    EXPECT_TRUE(r.textos()[1].contains(QStringLiteral("341")));
    EXPECT_TRUE(r.textos()[0].endsWith(QStringLiteral("Nenhuma impressora foi escolhida para os boletos do \"BOLETO BRADESCO\". Eles não foram impressos.")))
        << r.textos()[0].toStdString();

    DesktopTeste desktop(QStringLiteral("file"));
    QFile::remove(PastaAreaTrabalho() + QStringLiteral("/Boleto_237.txt"));
    // A queue is now configured for bank 237; if it won over the argument, the desktop file would
    // not be written.
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (:0, 'BO', 237, 'fila_inexistente')"), EmpresaBol);
    r.limpar();
    // One answer is enough: the notice for 341. The prompt of 237 goes to the callback, not to a
    // dialog.
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(ImprimirBoletosCarregamento(EmpresaBol, CarBol, PortaArquivo, [&](const QString &m) { prompts << m; }, 0, {}), 2);
    EXPECT_EQ(LerArquivo(PastaAreaTrabalho() + QStringLiteral("/Boleto_237.txt")).count('\f'), 2) << "the argument, not the configured queue";
    // The list was still empty after the first call, so this one entry is the prompt of 237.
    EXPECT_EQ(prompts.size(), 1);
}

} // namespace
