// The Dravel export window offscreen: its controls and shared settings, the fiscal file's two
// refusals, the accounting-entries export with its validation list, progress and message, and
// the cash statement's request.
#include "books/dravel/ArquivoFiscalDravel.h"
#include "books/dravel/FormAmbienteDravel.h"
#include "books/dravel/LancamentosDravel.h"
#include "books/lfpd/ConfiguracaoLivroEletronico.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/RegistroWindows.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Each test fills the window's controls, queues a dialog answer where one is due, clicks, and then
// reads the last dialog, the memos or the file on disk. The tests lean on process-wide state
// (current company, user, program folder, dialog responder), which SetUp sets and TearDown checks
// or puts back.
class FormAmbienteDravelTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is a single shared instance, so answers or counts left by an earlier test
        // would otherwise fail this one in TearDown.
        RespondedorDialogos::instancia().limpar();
        ASSERT_TRUE(m_programa.isValid());
        // From here the program folder is a temporary one, so the .ini file a test writes there
        // disappears with the fixture.
        DefinirPastaPrograma(m_programa.path());
        EmpresaAtual = 801;
        UsuarioLogado = QStringLiteral("zorvane");
        // Account 8801 gets no accounting code while customer 811 has one. Both March titles, 5001
        // and 5002, therefore lack a debit account, which the export test relies on for its two
        // warnings.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (801, 'DISTRIBUIDORA DRAVEL'), (811, 'MERCADO CLIENTE')",
                 "insert into emp (empparcod) values (801)",
                 "insert into cli (cliparcod, clicodcont, clicodhistcont) values (811, '1.1.2.01', 31)",
                 "insert into conta (conta_id, conta_descricao) values (8801, 'VENDAS')",
                 "insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprdocnum, cprdemi, cprdlan, cprvt, cprsta, cpr_conta_id) values "
                 "(801, 5001, 811, 'CRC', 150, '2024-03-05', '2024-03-05', 10, 'A', 8801), "
                 "(801, 5002, 811, 'CRC', 151, '2024-03-06', '2024-03-06', 20, 'A', 8801)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // The two counts catch what a test body does not look at: a dialog nobody queued an answer
    // for, and a queued answer whose dialog never appeared.
    void TearDown() override
    {
        EXPECT_EQ(resp.naoEsperados(), 0);
        EXPECT_EQ(resp.pendentes(), 0);
        DefinirPastaPrograma(QString());
        EmpresaAtual = 0;
        UsuarioLogado.clear();
    }
    // The window deletes itself after closing, so callers keep it in a QPointer and must close it
    // themselves. The activation check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    TFormAmbienteDravel *abrir()
    {
        auto *j = new TFormAmbienteDravel;
        RegistrarFormAberto(j);
        j->show();
        QApplication::setActiveWindow(j);
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    // Cuts the last dialog's text after its first line break only, so later breaks survive:
    // "A\nB\nC" gives "B\nC". A text without a break comes back whole.
    QString ultima() const
    {
        const QString t = resp.ultimoTexto();
        const int i = t.indexOf(u'\n');
        return i < 0 ? t : t.mid(i + 1);
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    QTemporaryDir m_programa;
};

TEST_F(FormAmbienteDravelTest, ControlesEConfiguracoesCompartilhadas)
{
    {
        // Blanks the stored values the window starts from, so the defaults checked below do not
        // depend on what an earlier run saved. It has to happen before the window is opened.
        TRegistroWindows r;
        for (const char *nome : {"DtiSintegra", "DtfSintegra", "EspSintegra", "FinSintegra", "ModNFSintegra", "ModNFdevSintegra", "DirSintegra"})
            r.GravarTexto(QString::fromLatin1(nome), QString());
        r.Fechar();
    }
    QPointer<TFormAmbienteDravel> j = abrir();
    EXPECT_EQ(FormAmbienteDravel, j.data());
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Ambiente Dravel"));
    EXPECT_EQ(j->PanelTitulo->text(), QStringLiteral("AMBIENTE DRAVEL [v22.04.25.01]"));
    EXPECT_EQ(j->tbGerar->toolTip(), QStringLiteral("Gera Arquivos Sintegra"));
    EXPECT_EQ(j->PageControl->count(), 4);
    EXPECT_EQ(j->PageControl->tabText(2), QStringLiteral("Exportação"));
    // a user who never used the windows: the server's date everywhere, empty texts
    const QDate hoje = DataHoraServidor().date();
    for (QDateEdit *d : {j->Dtinicio, j->Dtfim, j->DtExpDe, j->DtExpAte, j->DtRelDe, j->DtRelAte}) EXPECT_EQ(d->date(), hoje);
    EXPECT_TRUE(j->EditEspecie->text().isEmpty());
    EXPECT_TRUE(j->EditCodModeloNF->text().isEmpty());
    EXPECT_TRUE(j->EditCodModeloNFDev->text().isEmpty());
    // The window is already shown at this point, so false means the field itself is hidden, not
    // merely that nothing has been displayed yet.
    EXPECT_FALSE(j->EditCodModeloNFDev->isVisible());
    EXPECT_TRUE(j->cbVendas->isChecked());
    // Checked and disabled together: sales are part of the selection and the user cannot take them
    // out.
    EXPECT_FALSE(j->cbVendas->isEnabled());
    EXPECT_TRUE(j->cbCompras->isChecked() && j->cbOutrasEntradas->isChecked() && j->cbOutrasSaidas->isChecked());
    EXPECT_TRUE(j->EditEmpresa->text().isEmpty());
    EXPECT_FALSE(j->ProgressBar->isVisible());
    EXPECT_TRUE(j->rbVisualizacao->isChecked());
    // the nature filter follows the combo and is not kept
    EXPECT_TRUE(j->FiltroNaturezaOperacao().isEmpty());
    // Index 0 gives no condition, 1 gives 'E' and 2 gives 'S'. The text begins with " and " and
    // ends in a space, so it can be appended to an existing where clause.
    j->cbOpnfNat->setCurrentIndex(1);
    EXPECT_EQ(j->FiltroNaturezaOperacao(), QStringLiteral(" and opnfnat = 'E' "));
    j->cbOpnfNat->setCurrentIndex(2);
    EXPECT_EQ(j->FiltroNaturezaOperacao(), QStringLiteral(" and opnfnat = 'S' "));
    // the lookups
    QString sql;
    // The handler is called directly, without opening a lookup. The description query finds one
    // code by equality, the list query below searches descriptions with like, and both leave the
    // value as parameter :0.
    j->ObterSQLLookupAmbiente(j->EditEmpresa, slDescricao, sql);
    EXPECT_EQ(sql, QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 "));
    j->ObterSQLLookupAmbiente(j->EditCaixa, slLista, sql);
    EXPECT_EQ(sql, QStringLiteral("select cxcod as Código,cxdes as Descrição from cx where cxdes like :0 order by Descrição"));
    // closing keeps the first tab's dates and folder for both windows
    j->Dtinicio->setDate(QDate(2024, 3, 1));
    j->Dtfim->setDate(QDate(2024, 3, 31));
    j->EditLocal->setText(m_programa.path());
    j->EditEspecie->setFocus();
    // Escape is sent to an edit field, not to the window, so this also shows that the key closes
    // the window while a field has the focus.
    QTest::keyClick(j->EditEspecie, Qt::Key_Escape);
    // The window is deleted through a deferred event, which Qt does not deliver by itself while
    // the test body is running. Without this call the QPointer would still be set on the next
    // line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(j.isNull());
    // Reads the values back through the other window's own configuration function, which proves
    // that both use the same stored settings.
    const TConfiguracaoLivroEletronico c = LerConfiguracaoLivroEletronico();
    EXPECT_EQ(c.inicio, QDate(2024, 3, 1));
    EXPECT_EQ(c.fim, QDate(2024, 3, 31));
    EXPECT_EQ(c.pasta, m_programa.path());
    QPointer<TFormAmbienteDravel> k = abrir();
    // The combo was left at index 2 when the first window closed, so 0 here shows that the filter
    // was not saved. The export tab's start date, by contrast, comes from the saved first-tab
    // date.
    EXPECT_EQ(k->cbOpnfNat->currentIndex(), 0);
    EXPECT_EQ(k->DtExpDe->date(), QDate(2024, 3, 1));
    k->close();
}

TEST_F(FormAmbienteDravelTest, RecusasDoArquivoFiscal)
{
    QPointer<TFormAmbienteDravel> j = abrir();
    j->Dtinicio->setDate(QDate(2024, 3, 2));
    j->Dtfim->setDate(QDate(2024, 3, 1));
    // The answer is queued before the click because the dialog opens inside click(), which does
    // not return until it is answered.
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("A data inicial deve ser anterior ou igual a data final."));
    // Equal dates are accepted: the next click gets past the period check and stops at the folder
    // instead.
    j->Dtfim->setDate(QDate(2024, 3, 2));
    j->EditLocal->clear();
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Local Inexistente.\n\"\""));
    j->close();
}

// The toolbar's "&Gerar": the memo starts afresh with the run; a CFOP question answered No
// leaves the memo and the earlier file as they were.
TEST_F(FormAmbienteDravelTest, ArquivoFiscalPelaBarra)
{
    {
        // The .ini is named after the running executable, inside the program folder. The enclosing
        // block matters: destroying the QSettings writes the values to disk before the window is
        // used.
        QSettings s(QDir(m_programa.path()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini")),
                    QSettings::IniFormat);
        s.setValue(QStringLiteral("LivroEletronico/FornecedorNome"), QStringLiteral("SOFTHOUSE CERRADO LTDA"));
        s.setValue(QStringLiteral("LivroEletronico/FornecedorCNPJ"), QStringLiteral("99888777000166"));
        s.setValue(QStringLiteral("LivroEletronico/FornecedorCPFTecnico"), QStringLiteral("98765432100"));
        s.setValue(QStringLiteral("LivroEletronico/FornecedorTelefone"), QStringLiteral("(61) 3000-1000"));
        s.setValue(QStringLiteral("LivroEletronico/FornecedorEmail"), QStringLiteral("suporte@softhouse.com.br"));
    }
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    QPointer<TFormAmbienteDravel> j = abrir();
    j->Dtinicio->setDate(QDate(2024, 3, 1));
    j->Dtfim->setDate(QDate(2024, 3, 31));
    j->EditLocal->setText(local.path());
    j->Memo1->setPlainText(QStringLiteral("execução anterior"));
    // No answer is queued, so a successful run must report through the memo alone; any dialog
    // would fail the test in TearDown.
    j->tbGerar->click();
    const QString arquivo = ArquivoDravel(local.path(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    QStringList memo = j->Memo1->toPlainText().split(u'\n');
    EXPECT_EQ(memo.first(), QStringLiteral("Exportando ATO COTEPE ADAPTADO para Dravel no período 01/03/2024 a 31/03/2024..."));
    EXPECT_TRUE(memo.contains(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE")));
    // value() returns an empty string for an index out of range, so a memo that is too short fails
    // the comparison instead of crashing.
    EXPECT_EQ(memo.value(memo.size() - 2), QStringLiteral("ok!"));
    EXPECT_EQ(memo.last(), QStringLiteral("Arquivo gerado com sucesso."));

    // Adds a note dated inside the period whose item uses CFOP 5401. The code exists in the cfop
    // table, yet the run still has to ask about it, since the question concerns its registration
    // for ATO_COTEPE.
    for (const char *sql : {"insert into cfop (cfopcod, cfopdes) values (5401, 'VENDA DE PRODUCAO')",
                            "insert into nf (nfcod, nfempparcod, nfsta, nfespecie, nfcadhorario) values (4801, 801, 'IM', 'NF', '2024-03-05 10:00')",
                            "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod) values (4801, 801, 5401)"})
        ExecutarComando(QString::fromUtf8(sql));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Keeps the bytes of the first run's file, to show after the refusal that it was neither
    // rewritten nor truncated.
    const QByteArray antes = f.readAll();
    f.close();
    j->Memo1->setPlainText(QStringLiteral("execução anterior"));
    resp.responder(QStringLiteral("Não"));
    j->tbGerar->click();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("CFOPs não cadastrados para ATO_COTEPE:"))) << ultima().toStdString();
    EXPECT_TRUE(ultima().contains(QStringLiteral("5401 :: VENDA DE PRODUCAO")));
    EXPECT_EQ(j->Memo1->toPlainText(), QStringLiteral("execução anterior"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    j->close();
}

TEST_F(FormAmbienteDravelTest, ExportacaoComValidacaoEProgresso)
{
    QPointer<TFormAmbienteDravel> j = abrir();
    // In Qt a control on a tab page that is not current reports isVisible() false whatever its own
    // state, so the export tab is brought up before the progress bar's visibility is checked.
    j->PageControl->setCurrentIndex(2);
    j->DtExpDe->setDate(QDate(2024, 3, 1));
    j->DtExpAte->setDate(QDate(2024, 3, 31));
    j->EditEmpresa->setText(QStringLiteral("801"));
    // the file goes to the first tab's folder, which must exist
    j->EditLocal->clear();
    resp.responder(QStringLiteral("OK"));
    j->bbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Local Inexistente.\n\"\""));
    // The folder is refused before the progress bar is shown.
    EXPECT_FALSE(j->ProgressBar->isVisible());
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    j->EditLocal->setText(local.path());
    resp.responder(QStringLiteral("OK"));
    j->bbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Arquivo exportado com sucesso em: ") + local.path());
    EXPECT_TRUE(QFileInfo::exists(ArquivoLancamentosDravel(local.path(), QDate(2024, 3, 1), QDate(2024, 3, 31))));
    // The export must not leave a file in the program folder, only in the folder chosen on the
    // first tab.
    EXPECT_TRUE(QDir(m_programa.path()).entryList({QStringLiteral("Exportacao_*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(j->ProgressBar->isVisible());
    // One step for each title, 5001 and 5002. The bar stays visible and full after the run.
    EXPECT_EQ(j->ProgressBar->maximum(), 2);
    EXPECT_EQ(j->ProgressBar->value(), 2);
    const QStringList memo = j->MemoValidacao->toPlainText().split(u'\n');
    EXPECT_EQ(memo.first(), QStringLiteral("** Validação"));
    // Warnings are not merged by party: 811 is listed once for each of its two titles.
    EXPECT_EQ(memo.count(QStringLiteral("*** Parceiro 811 sem conta de débito cadastrada")), 2);
    EXPECT_EQ(memo.last(), QStringLiteral("** Fim das validações"));
    // a period without titles: no file, no message
    j->DtExpDe->setDate(QDate(2023, 1, 1));
    j->DtExpAte->setDate(QDate(2023, 1, 31));
    // Nothing is queued for this click, so a success message for the empty period would be counted
    // as unexpected in TearDown.
    j->bbGerar->click();
    EXPECT_FALSE(QFileInfo::exists(ArquivoLancamentosDravel(local.path(), QDate(2023, 1, 1), QDate(2023, 1, 31))));
    j->close();
}

TEST_F(FormAmbienteDravelTest, ExtratoDeCaixa)
{
    QList<QPair<QString, int>> pedidos;
    QList<QPair<QString, QString>> parametros;
    // Takes the place of the report display, so the request is recorded and nothing is rendered.
    // The lambda holds references to this test's local lists, so it must be removed before they go
    // out of scope.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int formato) {
        pedidos.append({r.Relatorio(), formato});
        parametros = r.Parametros();
    });
    QPointer<TFormAmbienteDravel> j = abrir();
    j->DtRelDe->setDate(QDate(2024, 3, 1));
    j->DtRelAte->setDate(QDate(2024, 3, 31));
    j->rbPDF->setChecked(true);
    j->bbImprimir->click();
    DefinirExibidorRelatorio({});
    // Must be an ASSERT, because pedidos[0] is read next. A count of one also means the parameters
    // kept are those of that single request.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], (QPair<QString, int>{QStringLiteral("zb_extrato_caixa_dravel"), int(frPDF)}));
    QStringList nomes;
    for (const auto &p : parametros) nomes << p.first + u'=' + p.second;
    EXPECT_TRUE(nomes.contains(QStringLiteral("P_DTDE=2024-03-01")));
    EXPECT_TRUE(nomes.contains(QStringLiteral("P_DTATE=2024-03-31")));
    // The test fills in no company, so 801 matches the current company set in SetUp.
    EXPECT_TRUE(nomes.contains(QStringLiteral("P_EMP=801")));
    j->close();
}

} // namespace
