// The statement of management accounts: only settled movements, the period's both days
// included and "Qualquer Data" adding the unreconciled, group and account bound as values,
// the order asked for, count and total equal to the grid; printed to PDF and exported.
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/registers/DemonstrativoContas.h"
#include "finance/titles/registers/FormDemContas.h"
#include "finance/titles/registers/ImpressaoDemContas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "support/LerArquivo.h"

namespace {

// Checks the statement twice over the same eight movements: first by calling the selection with a
// filter, then through the window that fills such a filter from its controls. The movements differ
// from each other by one trait at a time, such as a date just outside March, no reconciliation
// date or another status, so a wrong row in the result points to the condition that let it in. The
// window test goes on in order, because printing and exporting work on the rows the selection left
// in the window's dataset.
class DemonstrativoContasTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Group 46101 gets accounts 46201 and 46202, and group 46102 gets 46203 alone, so
        // filtering by group and by account give different rows.
        ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao, gc_codigo) values (46101, 'GRUPO UM', 'G1'), "
                                       "(46102, 'GRUPO DOIS', 'G2') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id) values "
                                       "(46201, 'CONTA UM A', '1.1', 'D', 'V', 46101), (46202, 'CONTA UM B', '1.2', 'D', 'V', 46101), "
                                       "(46203, 'CONTA DOIS', '2.1', 'D', 'V', 46102) on conflict do nothing"));
        // code, account, status, value, reconciliation date
        ExecutarComando(QStringLiteral(
            "insert into cxmv (cxmvempparcod, cxmvcod, cxmv_conta_id, cxmvsta, cxmvv, cxmv_d_conc) values "
            "(1, 46301, 46201, 'B', 10.10, '2026-03-01'), (1, 46302, 46201, 'B', 300.00, '2026-03-31'), "
            "(1, 46303, 46202, 'B', 25.50, '2026-03-15'), (1, 46304, 46203, 'B', 7.00, '2026-03-10'), "
            "(1, 46305, 46201, 'B', 1000.00, '2026-02-28'), (1, 46306, 46201, 'B', 2000.00, '2026-04-01'), "
            "(1, 46307, 46201, 'B', 0.01, null), (1, 46308, 46201, 'A', 5000.00, '2026-03-05') on conflict do nothing"));
    }
    // Returns the codes in dataset order, so comparing the joined list checks the selection and
    // the sorting together.
    static QStringList Codigos(const TDataSet &ds)
    {
        QStringList r;
        const TCampo &c = ds.campo(QStringLiteral("cxmvcod"));
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << ds.valorNaPosicao(i, c).toString();
        return r;
    }
};

TEST_F(DemonstrativoContasTest, FiltrosPeriodoOrdemETotal)
{
    struct Caso {
        const char *nome;
        // An invalid QVariant leaves that filter open: the case with neither value brings
        // movements of both groups.
        QVariant grupo, conta;
        bool qualquerData;
        OrdemDemContas ordem;
        bool crescente;
        const char *codigos;
        // Total in Brazilian format. "" marks the case the server must refuse, while "0,00" is a
        // valid selection that finds nothing.
        const char *total;
    };
    // First case: 10,10 + 25,50 + 300,00 = 335,60. 46305 and 46306 lie one day outside the period,
    // 46307 has no date and 46308 has status 'A'. Second case, account 46201 at any date: 0,01 +
    // 10,10 + 300,00 + 1.000,00 + 2.000,00 = 3.310,11, with 46308 still left out.
    const Caso casos[] = {
        {"grupo no mês, ambos os dias", 46101, {}, false, OrdemDemContas::Data, true, "46301 46303 46302", "335,60"},
        {"qualquer data com os não conciliados", 46101, 46201, true, OrdemDemContas::Valor, true, "46307 46301 46302 46305 46306", "3.310,11"},
        {"valor decrescente", {}, {}, false, OrdemDemContas::Valor, false, "46302 46303 46301 46304", "342,60"},
        {"conta fora do grupo", 46102, 46201, true, OrdemDemContas::Grupo, true, "", "0,00"},
        {"código com aspas não é colado", QStringLiteral("1' or '1'='1"), {}, true, OrdemDemContas::Grupo, true, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroDemContas f;
        f.grupo = c.grupo;
        f.conta = c.conta;
        f.inicio = QDate(2026, 3, 1);
        f.fim = QDate(2026, 3, 31);
        f.qualquerData = c.qualquerData;
        f.ordem = c.ordem;
        f.crescente = c.crescente;
        const ConsultaDemContas sql = MontarDemonstrativoContas(f);
        // The SQL text may hold neither a group code nor the quoted fragment from the last case;
        // the values must travel beside it.
        EXPECT_FALSE(sql.sql.contains(QStringLiteral("46101")) || sql.sql.contains(QStringLiteral("'1'"))) << "codes are bound";
        TDataSet ds;
        if (!*c.total) {
            // a code that is no number is refused by the server, never run as SQL
            EXPECT_ANY_THROW(SelecionarDemonstrativoContas(ds, f));
            // The refused selection returned no summary and no rows, so there is nothing more to
            // compare.
            continue;
        }
        const ResumoDemContas r = SelecionarDemonstrativoContas(ds, f);
        // Without a group the selection may also bring movements that are not from this fixture;
        // only codes starting with 463 are kept, in the order they came.
        QStringList nossos;
        for (const QString &k : Codigos(ds))
            if (k.startsWith(QStringLiteral("463"))) nossos << k;
        EXPECT_EQ(nossos.join(u' '), QString::fromLatin1(c.codigos));
        // For the same reason the count and total are compared only when a group is given, since
        // then they cover the seeded rows alone.
        if (c.grupo.isValid()) {
            EXPECT_EQ(r.quantidade, ds.quantidadeRegistros());
            EXPECT_EQ(r.total.paraTextoBR(2), QString::fromUtf8(c.total));
        }
    }
}

TEST_F(DemonstrativoContasTest, JanelaSelecionaImprimeEExporta)
{
    QPointer<TFormDemContas> j = abrir<TFormDemContas>();
    // The day comes from the database, not from the local clock, and the window's initial period
    // has to agree with it.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    EXPECT_EQ(j->Dti->date(), hoje);
    EXPECT_EQ(j->Dtf->date(), hoje);
    EXPECT_EQ(j->ComboBoxOrdenar->currentText(), QStringLiteral("Grupo"));
    EXPECT_TRUE(j->CheckBox->isChecked());

    // nothing selected yet: nothing to print
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbImprimir");
    // The sentence is the last line of the box's text; section with -1 drops the lines before it.
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Não há o que ser Impresso!"));

    j->EditGrupo->setText(QStringLiteral("46101"));
    j->Dti->setDate(QDate(2026, 3, 1));
    j->Dtf->setDate(QDate(2026, 3, 31));
    j->ComboBoxOrdenar->setCurrentIndex(3);
    // With the box cleared the period applies, which keeps 28 February and 1 April out of the
    // result.
    j->CheckBox->setChecked(false);
    Clicar(j, "ToolButton3");
    // The rows run from 300,00 through 25,50 to 10,10, which is also from the latest date to the
    // earliest.
    EXPECT_EQ(Codigos(j->QueryCxmv).join(u' '), QStringLiteral("46302 46303 46301"));
    EXPECT_EQ(j->PanelSumario->text(), QStringLiteral("Numero de Mov: 3          Valor Total: 335,60"));

    // the print preview draws the page
    bool previa = false;
    // Notes whether the dialog is a print preview and rejects it either way, so the click can
    // return and the check after it decides.
    resp.responderCom([&](QWidget *d) {
        previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
        static_cast<QDialog *>(d)->reject();
    });
    Clicar(j, "tbImprimir");
    EXPECT_TRUE(previa);

    // the export writes the grid's rows
    resp.responderCom([](QWidget *d) {
        // The choice is found by its visible text and has to be set before "Ok" is clicked, as
        // that click ends the dialog.
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    // Second answer in the queue, for the message that names the generated file.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExportar");
    // Without the marker section returns the whole text, which the next check on ".txt" then
    // catches before any file is opened.
    const QString arquivo = resp.ultimoTexto().section(QStringLiteral("Arquivo gerado: "), -1).trimmed();
    ASSERT_TRUE(arquivo.endsWith(QStringLiteral(".txt"))) << resp.ultimoTexto().toStdString();
    // Each line ends in CR LF; skipping empty parts drops the empty piece after the last one.
    const QStringList linhas = QString::fromUtf8(LerArquivo(arquivo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Removed before the assertions, so a failing one does not leave the file behind.
    QFile::remove(arquivo);
    // One heading line plus the three rows of the grid; index 1 is therefore the first row, 46302,
    // in the same order as on screen.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("46302;"))) << linhas[1].toStdString();

    // the window fits the smallest screen
    EXPECT_LE(j->minimumSizeHint().width(), 1366);
    EXPECT_LE(j->minimumSizeHint().height(), 740);
    EXPECT_LE(j->frameGeometry().height(), 740);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("demonstrativo.pdf"));
    // The rows come from the window's dataset, but the date line, the total and the count are
    // handed in ready-made; the function is not asked to add them up here.
    EXPECT_EQ(GerarPDFDemContas(pdf, j->QueryCxmv, {QStringLiteral("CIDADE, 01 de março de 2026"), QStringLiteral("335,60"), 3}), 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    j->close();
}

} // namespace
