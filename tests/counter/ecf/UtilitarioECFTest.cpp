// The fiscal-printer utility's rules: the invoices of series "ECF" still without a coupon, the
// item's tax code, the printer accepted for the company, and the coupon recorded.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/devices/ProgramacaoECF.h"
#include "framework/devices/RegistroComandosECF.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/CupomNotaECF.h"
#include "counter/ecf/DemonstracaoECF.h"
#include "counter/ecf/FormECFUtil.h"
#include "counter/ecf/UtilitarioECF.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"
#include "support/DireitosTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shared rows for the tests: company 5401, customer 5410, one printer serial and six invoices
// whose codes are 54000 plus their number. The expected lists below depend on these codes, numbers
// and values, so changing the seed changes the expectations in several tests.
class UtilitarioECFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The company row marks the whole seed as present. If it is already there, SetUp returns
        // before any insert, so the plain inserts below, which have no conflict clause, are not
        // repeated. New seed rows placed after this line are skipped in that case too.
        if (Contar(QStringLiteral("select count(*) from emp where empparcod = 5401")) > 0) return;
        for (const char *sql : {"insert into par (parcod, pardes, parcnpjcpf) values (5401, 'EMPRESA ECF', ''), (5410, 'CONSUMIDOR ECF', '')",
                                "insert into emp (empparcod, empsta) values (5401, 'M')",
                                "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit) values (5401, 'VENDA ECF', 'S', 'VE', 'G', 'A')"
                                " on conflict do nothing",
                                "insert into ecf (ecfempparcod, ecfserie) values (5401, 'BE0001')"})
            ExecutarComando(QString::fromLatin1(sql));
        // invoices of 5, 10, 15, 20 and 25 in series ECF, one in series 1
        for (int i = 1; i <= 6; ++i) {
            // The order row takes the same code as its invoice, because the nf insert below names
            // it in nfpvcod.
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod) values (:0, 5401, 5410)"), 54000 + i);
            // For i = 3 this gives code 54003, number 3, series ECF, value 15 and a time 57
            // minutes ago. For i = 6 the series is "1" and the value 30, a row the selection must
            // leave out. No nfecf row is inserted here; the first test expects them to come with
            // the ECF invoices.
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfpvcod, nfcadhorario)"
                                           " values (:0, 5401, 5410, :1, :2, 5401, 'FT', :3, :4, localtimestamp - cast(:5 as interval))"),
                            {54000 + i, i, i == 6 ? QStringLiteral("1") : QStringLiteral("ECF"), 5 * i, 54000 + i, QStringLiteral("%1 minutes").arg(60 - i)});
        }
    }
    // Runs the selection as the utility builds it, SQL plus bound values, and returns the invoice
    // numbers in the order of the result. QList equality compares order too, so callers also check
    // the sorting. Rows must arrive already marked with "X".
    static QList<int> Notas(const TFiltroNotasECF &f)
    {
        const TFiltroSQL s = SelecaoNotasECF(f);
        const auto c = AbrirConsulta(s.sql, s.valores);
        QList<int> r;
        for (c->primeiro(); !c->eof(); c->proximo()) {
            EXPECT_EQ(c->texto(QStringLiteral("check")), QStringLiteral("X"));
            r << c->inteiro(QStringLiteral("nfnum"));
        }
        return r;
    }
    // The widest filter for the company: any date, with comparison, values and number left at
    // their defaults. Tests narrow a fresh copy one field at a time, so a difference in the result
    // comes from that field.
    static TFiltroNotasECF Filtro()
    {
        TFiltroNotasECF f;
        f.empresa = 5401;
        f.inicio = f.fim = QDate::currentDate();
        f.qualquerData = true;
        return f;
    }
};

TEST_F(UtilitarioECFTest, SelecaoDasNotasECFSemCupom)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfecf where nfecfnfcod between 54001 and 54006")), 5) << "one row per ECF invoice";
    EXPECT_EQ(Notas(Filtro()), (QList<int>{1, 2, 3, 4, 5}));
    // The limits are kept as text because the filter takes them as typed in the window, decimal
    // comma included.
    struct Caso {
        const char *nome;
        TFiltroNotasECF::Comparacao comparacao;
        const char *v1, *v2;
        QList<int> notas;
    };
    // The invoices are worth 5, 10, 15, 20 and 25. "Entre" includes both ends, so 10 to 20 gives
    // 2, 3 and 4; "Inferior" is strict, so below 10 leaves just the one of 5. "20,00" must be read
    // with its comma as 20. Text that is no number counts as no limit and keeps the five.
    for (const Caso &c : {Caso{"entre 10 e 20", TFiltroNotasECF::Entre, "10", "20", {2, 3, 4}},
                          Caso{"maior ou igual a 20", TFiltroNotasECF::MaiorOuIgual, "20,00", "", {4, 5}},
                          Caso{"inferior a 10", TFiltroNotasECF::Inferior, "10", "", {1}},
                          Caso{"texto que não é número", TFiltroNotasECF::MaiorOuIgual, "abc", "", {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.nome);
        TFiltroNotasECF f = Filtro();
        f.comparacao = c.comparacao;
        f.valor1 = QString::fromLatin1(c.v1);
        f.valor2 = QString::fromLatin1(c.v2);
        EXPECT_EQ(Notas(f), c.notas);
    }
    TFiltroNotasECF f = Filtro();
    f.numero = QStringLiteral("3");
    EXPECT_EQ(Notas(f), (QList<int>{3}));
    // Unlike the value limits, a number that is not purely numeric is an error: the exception must
    // come instead of a list, whether it is raised while building the filter or while running it.
    f.numero = QStringLiteral("3 or 1=1");
    EXPECT_THROW(Notas(f), Excecao);
    f = Filtro();
    // With the any-date flag off, the period counts. The invoices are at most an hour old, so a
    // window three days back finds none.
    f.qualquerData = false;
    f.inicio = f.fim = QDate::currentDate().addDays(-3);
    EXPECT_TRUE(Notas(f).isEmpty());

    // a coupon closed for an invoice takes it out of the list
    const TConexaoServico conexao;
    // The serial is passed with trailing blanks, as a fixed-width printer answer would have them;
    // the check below expects it stored trimmed.
    RegistrarCupomNotaECF(conexao, 54002, 77, QStringLiteral("BE0001   "));
    EXPECT_EQ(Notas(Filtro()), (QList<int>{1, 3, 4, 5}));
    // Recording a coupon writes in two places: nfecf gets number, serial and time, and the
    // invoice's own nf_num_cupom gets the same number. The join reads both so they cannot drift
    // apart unnoticed.
    const auto r = AbrirConsulta(QStringLiteral("select nfecfcupom, nfecfnumserie, nfecfalthorario is not null, nf_num_cupom from nfecf"
                                                " join nf on nfcod = nfecfnfcod where nfecfnfcod = 54002"));
    EXPECT_EQ(r->valor(0).toInt(), 77);
    EXPECT_EQ(r->valor(1).toString(), QStringLiteral("BE0001"));
    EXPECT_TRUE(r->valor(2).toBool());
    EXPECT_EQ(r->valor(3).toInt(), 77);
}

TEST_F(UtilitarioECFTest, ImpressoraDaEmpresaECodigoDaAliquota)
{
    const TConexaoServico conexao;
    // The registered serial is "BE0001"; the padded form must match it, since trailing blanks are
    // not part of the serial.
    EXPECT_TRUE(ImpressoraDaEmpresaECF(conexao, 5401, QStringLiteral("BE0001         ")));
    // A try block instead of EXPECT_THROW, because the wording shown to the user is checked as
    // well. ADD_FAILURE catches the case where no exception comes.
    try {
        ExigirImpressoraDaEmpresaECF(conexao, 5401, QStringLiteral("BE9999"));
        ADD_FAILURE() << "an unknown printer must be refused";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."));
    }
    struct Caso {
        const char *aliquota, *cst, *codigo;
    };
    // A rate above zero wins over the tax situation: 7.5 with "060" gives "7,50", not "FF". At
    // rate zero the last two digits decide, whatever the first one is: 060 and 260 give "FF", 041
    // and 240 give "II". 090 at rate zero has no code and gives an empty text.
    for (const Caso &c : {Caso{"17", "000", "17,00"}, Caso{"0", "060", "FF"}, Caso{"0", "041", "II"}, Caso{"0", "240", "II"}, Caso{"0", "260", "FF"},
                          Caso{"7.5", "060", "7,50"}, Caso{"0", "090", ""}}) {
        SCOPED_TRACE(c.cst);
        EXPECT_EQ(CodigoAliquotaECF(Decimal::deTexto(QString::fromLatin1(c.aliquota)), QString::fromLatin1(c.cst)), QString::fromLatin1(c.codigo));
    }
}

TEST_F(UtilitarioECFTest, JanelaSelecionaMarcaECancelaSemVendaSoAvisa)
{
    // The window's constructor receives just the printer and a parent, so the company is set in
    // the session before the window is built.
    EmpresaAtual = 5401;
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    // The window works on the printer by reference and has no parent to delete it. It is deleted
    // at the end of the test, while the printer and its temporary folder still exist.
    auto *j = new TFormECFUtil(ecf, nullptr);
    DarTodosDireitos(*j, QStringLiteral("formecfutil"));
    j->CheckQData->setChecked(true);
    // Index 2 must be the "between" choice: with 10 and 20 as limits it yields the three invoices
    // of 10, 15 and 20. Reordering the combo's entries would break this and the other window tests
    // that set the same index.
    j->ComboFlagV->setCurrentIndex(2);
    j->Edit1->setText(QStringLiteral("10"));
    j->Edit3->setText(QStringLiteral("20"));
    j->bbSelecionarClick();
    // ASSERT, because the cell of row 1 is dereferenced below and would be null in a shorter grid.
    ASSERT_EQ(j->DBGrid2->rowCount(), 3);
    // This needs 54002 still without a coupon, so the coupon recorded for it in the first test
    // must not be present here.
    EXPECT_EQ(j->NotasSelecionadas, (QList<int>{54002, 54003, 54004}));
    // Rows start marked, so marking row 1 once more switches it off and leaves a blank in the mark
    // column.
    j->MarcarNota(1);
    EXPECT_EQ(j->DBGrid2->item(1, 0)->text(), QStringLiteral(" "));
    // the last coupon of the printer is no sale: refused with the utility's words
    j->CarregarUltimoCupom();
    EXPECT_TRUE(j->EditCancNFCod->text().isEmpty());
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // The answers are queued before the click because the dialogs open inside the call and wait
    // there: first "Sim" to the question, then "OK" to the error message.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Button6Click());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Erro ao cancelar cupom.")) &&
                resp.ultimoTexto().contains(QStringLiteral("O último cupom não se refere à uma venda.")))
        << resp.ultimoTexto().toStdString();
    delete j;
}

// The selection's count and total in the status bar; the mark title clears every mark, then
// marks them all; another title searches its column ("Busca", "Nota não encontrada.").
TEST_F(UtilitarioECFTest, JanelaTotaisMarcaTodasEBusca)
{
    EmpresaAtual = 5401;
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    auto *j = new TFormECFUtil(ecf, nullptr);
    DarTodosDireitos(*j, QStringLiteral("formecfutil"));
    j->CheckQData->setChecked(true);
    j->ComboFlagV->setCurrentIndex(2);
    j->Edit1->setText(QStringLiteral("10"));
    j->Edit3->setText(QStringLiteral("20"));
    j->bbSelecionarClick();
    ASSERT_EQ(j->DBGrid2->rowCount(), 3);
    // 10 + 15 + 20 = 45,00 over three invoices.
    EXPECT_EQ(j->StatusBar1->text(), QStringLiteral("Numero de Notas: 3 Valor Total: 45,00"));
    // Joins the mark column into one text with a character per row, so " X " would mean that just
    // the middle invoice is marked.
    const auto marcas = [&] {
        QString m;
        for (int i = 0; i < j->DBGrid2->rowCount(); ++i) m += j->DBGrid2->item(i, 0)->text();
        return m;
    };
    // Emitting the header's signal stands for a click on the column title. Section 0 is the mark
    // column; other sections start a search.
    emit j->DBGrid2->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(marcas(), QStringLiteral("   "));
    EXPECT_EQ(j->Marcas, (QList<bool>{false, false, false}));
    // One row is marked by hand before the second click. Flipping row by row would then give "X
    // X"; the expected "XXX" shows that the title sets one state for the whole column.
    j->MarcarNota(1);
    emit j->DBGrid2->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(marcas(), QStringLiteral("XXX"));
    EXPECT_EQ(j->Marcas, (QList<bool>{true, true, true}));

    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // Queues a handler for a dialog that is not open yet: when the input dialog appears, it types
    // the text and accepts. Any other widget is closed, so a wrong dialog makes the expectations
    // fail instead of blocking the test.
    const auto buscar = [&](const char *texto) {
        resp.responderCom([texto](QWidget *d) {
            auto *i = qobject_cast<QInputDialog *>(d);
            if (!i) {
                d->close();
                return;
            }
            i->setTextValue(QString::fromLatin1(texto));
            i->accept();
        });
    };
    // The search starts from row 0, so ending on row 2, where invoice 4 stands after 2 and 3,
    // proves that it moved the selection.
    j->DBGrid2->setCurrentCell(0, 1);
    buscar("4");
    emit j->DBGrid2->horizontalHeader()->sectionClicked(1);   // "Nota"
    EXPECT_TRUE(resp.titulos().contains(QStringLiteral("Busca"))) << resp.titulos().join(u'|').toStdString();
    EXPECT_EQ(j->DBGrid2->currentRow(), 2);
    // No invoice 9 is listed, so two dialogs follow: the search itself and the message, which
    // needs its own "OK".
    buscar("9");
    resp.responder(QStringLiteral("OK"));
    emit j->DBGrid2->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Nota não encontrada."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(resp.naoEsperados(), 0);

    // nothing selected: 0 and 0,00
    j->Editnfnum->setText(QStringLiteral("999"));
    j->bbSelecionarClick();
    EXPECT_EQ(j->StatusBar1->text(), QStringLiteral("Numero de Notas: 0 Valor Total: 0,00"));
    delete j;
}

// "Imprimir Cupom Fiscal": the marked invoices become coupons on the simulated printer (the
// rate 17 by its programmed index, CST 060 as "FF", 041 as "II", the charge type programmed as
// the payment form, the invoice's discount at the subtotal), nfecf records coupon, serial and
// time, and the printed invoices leave the list; an unknown printer prints nothing; an
// item whose rate the printer lacks refuses its invoice before the coupon opens.
TEST_F(UtilitarioECFTest, CuponsDasNotasMarcadas)
{
    for (const char *sql : {"insert into pro (procod, prodes) values (54101, 'ARROZ 5KG'), (54102, 'REFRIGERANTE'), (54103, 'LEITE') on conflict do nothing",
                            "insert into tc (tccod, tcdes, tctdoc, tccom) values (5401, 'CARTAO DE DEBITO LOJA', 'CA', 'S') on conflict do nothing",
                            "update nf set nftccod = 5401 where nfcod = 54002",
                            "update par set parcnpjcpf = '11144477735' where parcod = 5410",
                            // 10,00 = 2 x 3,00 at 17 % + 1 x 2,50 with ST + 2 x 1,00 exempt, less 0,50
                            "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivlunit, nfivl, nfialiqicms, nficstcod, nfiuveun) values "
                            "(54002, 1, 54101, 2, 3.00, 6.00, 17, '000', 'UN'), (54002, 2, 54102, 1, 2.50, 2.50, 0, '060', 'UN'), "
                            "(54002, 3, 54103, 2, 1.00, 2.00, 0, '041', 'UN'), "
                            "(54003, 1, 54101, 5, 3.00, 15.00, 17, '000', 'UN'), (54004, 1, 54101, 1, 20.00, 20.00, 25, '000', 'UN')"})
        ExecutarComando(QString::fromLatin1(sql));
    const TConexaoServico conexao;
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    // The rate is given in hundredths, "1700" for 17,00. It is programmed before printing, since
    // an item with an unprogrammed rate is refused.
    ASSERT_EQ(ecf.ProgramaAliquota(QStringLiteral("1700"), 0), 1);
    QString serie;
    ecf.NumeroSerie(serie);

    // a printer the company does not know prints nothing
    try {
        // The printer's serial is not yet among the company's rows; the insert further down adds
        // it. Moving that insert above this call would remove the refusal being tested.
        ImprimirCuponsNotasECF(ecf, conexao, 5401, {54002});
        ADD_FAILURE() << "an unknown printer must be refused";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."));
    }
    EXPECT_TRUE(ecf.Documentos().empty());

    ExecutarComando(QStringLiteral("insert into ecf (ecfempparcod, ecfserie) values (5401, :0)"), serie.trimmed());
    EmpresaAtual = 5401;
    auto *j = new TFormECFUtil(ecf, nullptr);
    DarTodosDireitos(*j, QStringLiteral("formecfutil"));
    j->CheckQData->setChecked(true);
    j->ComboFlagV->setCurrentIndex(2);
    j->Edit1->setText(QStringLiteral("10"));
    // The upper limit of 15 keeps out 54004, worth 20, whose 25 % item the printer cannot take.
    // That invoice is tried alone later.
    j->Edit3->setText(QStringLiteral("15"));
    j->bbSelecionarClick();
    ASSERT_EQ(j->NotasSelecionadas, (QList<int>{54002, 54003}));
    const QList<int> impressas = j->bbImprimirClick();
    EXPECT_EQ(impressas, (QList<int>{54002, 54003}));
    // A copy of the printer's documents, so the reference c stays valid while later calls change
    // the printer's own list.
    const std::vector<TDocumentoECF> cupons = ecf.Documentos();
    ASSERT_EQ(cupons.size(), 2u);
    const TDocumentoECF &c = cupons.front();
    EXPECT_EQ(c.cpfCnpj, QStringLiteral("11144477735"));
    ASSERT_EQ(c.itens.size(), 3u);
    EXPECT_EQ(c.itens[0].totalizador, QStringLiteral("T1700"));
    EXPECT_EQ(c.itens[1].totalizador, QStringLiteral("F"));
    EXPECT_EQ(c.itens[2].totalizador, QStringLiteral("I"));
    // 6,00 + 2,50 + 2,00 = 10,50 in items, less the 0,50 discount, gives the invoice value of
    // 10,00.
    EXPECT_EQ(c.total(), Decimal(10));
    ASSERT_EQ(c.pagamentos.size(), 1u);
    // The charge type is "CARTAO DE DEBITO LOJA"; the payment form on the coupon holds its first
    // 15 characters.
    EXPECT_EQ(c.pagamentos.front().forma, QStringLiteral("CARTAO DE DEBIT"));
    const auto r = AbrirConsulta(QStringLiteral("select nfecfcupom, nfecfnumserie, nfecfalthorario is not null from nfecf where nfecfnfcod = 54002"));
    EXPECT_EQ(r->valor(0).toInt(), c.coo);
    EXPECT_EQ(r->valor(1).toString(), serie.trimmed());
    EXPECT_TRUE(r->valor(2).toBool());
    // the printed ones left the list; the tape shows them
    EXPECT_FALSE(j->NotasSelecionadas.contains(54002));
    EXPECT_FALSE(j->NotasSelecionadas.contains(54003));
    EXPECT_TRUE(j->wbBobina->toPlainText().contains(QStringLiteral("cupom %1").arg(c.coo)));

    // 25 % is not programmed: refused before the coupon opens, nothing recorded
    try {
        ImprimirCuponsNotasECF(ecf, conexao, 5401, {54004});
        ADD_FAILURE() << "a rate the printer lacks must be refused";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("25,00"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(ecf.Documentos().size(), 2u);
    // Opening succeeds when no other coupon is pending. The call itself opens one, and nothing
    // later in this test closes it, so further coupons here would need that handled first.
    EXPECT_EQ(ecf.AbreCupom(QString()), 1) << "no coupon left open";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfecf where nfecfnfcod = 54004 and nfecfcupom is null")), 1);

    // the programming tabs list what the printer holds
    j->ListarAliquotas();
    EXPECT_TRUE(j->MemoAliq->toPlainText().contains(QStringLiteral("Indice: 04 - Tipo  : T - Aliq  : 17,00"))) << j->MemoAliq->toPlainText().toStdString();
    // The button programs the text of the box as a payment form, lists the forms again and empties
    // the box.
    j->EditCob->setText(QStringLiteral("PIX"));
    j->Button5Click();
    EXPECT_TRUE(j->MemoCob->toPlainText().contains(QStringLiteral("PIX")));
    EXPECT_TRUE(j->EditCob->text().isEmpty());
    delete j;
}

// The demo's printer: a month of coupons, every day closed by its Z, its serial accepted for
// the company; a second run prints nothing more and today's sales may start.
TEST_F(UtilitarioECFTest, ImpressoraDaDemonstracaoComUmMesDeCupons)
{
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    const TConexaoServico conexao;
    const int cupons = PrepararImpressoraDemonstracao(ecf, conexao, 5401);
    // At least 25 days of movement with three coupons a day.
    EXPECT_GE(cupons, 3 * 25);
    int cf = 0, z = 0;
    QDate ultimoZ;
    for (const TDocumentoECF &d : ecf.Documentos()) {
        cf += d.tipo == QLatin1String("CF");
        if (d.tipo == QLatin1String("RZ")) {
            ++z;
            // Documents come in printing order, so after the loop this holds the movement date of
            // the last Z.
            ultimoZ = d.movimento;
        }
    }
    EXPECT_EQ(cf, cupons);
    // One Z for three coupons: a day without its Z, or a Z without sales, would break the
    // division.
    EXPECT_EQ(z, cupons / 3);
    // Sundays have no movement. On a Monday, yesterday was Sunday, so the last Z belongs to
    // Saturday, two days back; on other days it is yesterday's.
    EXPECT_EQ(ultimoZ, QDate::currentDate().addDays(QDate::currentDate().addDays(-1).dayOfWeek() == Qt::Sunday ? -2 : -1));
    QString serie;
    ecf.NumeroSerie(serie);
    EXPECT_TRUE(ImpressoraDaEmpresaECF(conexao, 5401, serie));
    // The second run finds the month already there and reports no new coupons; the printer can
    // still open one for today.
    EXPECT_EQ(PrepararImpressoraDemonstracao(ecf, conexao, 5401), 0);
    EXPECT_EQ(ecf.AbreCupom(QString()), 1);
}

// One invoice whose items add up to its value (6,00 at 17 % + 2,50 with ST + 1,50 exempt =
// 10,00), paid by its charge type; its pv and nfecf rows come with it.
class CupomSubtotalECFTest : public UtilitarioECFTest {
protected:
    void SetUp() override
    {
        // The base seed comes first: the rows below name its company, customer and operation.
        UtilitarioECFTest::SetUp();
        EmpresaAtual = 5401;
        for (const char *sql : {"insert into pro (procod, prodes) values (54101, 'ARROZ 5KG'), (54102, 'REFRIGERANTE'), (54103, 'LEITE') "
                                "on conflict do nothing",
                                "insert into tc (tccod, tcdes, tctdoc, tccom) values (5402, 'DINHEIRO LOJA', 'DI', 'S') on conflict do nothing",
                                "update par set parcnpjcpf = '11144477735' where parcod = 5410"})
            ExecutarComando(QString::fromLatin1(sql));
        // These codes lie outside 54001 to 54006, so they do not disturb the count by range in the
        // first test. Their numbers become 61 and 62.
        for (int nota : {54061, 54062}) {
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod) values (:0, 5401, 5410) on conflict do nothing"), nota);
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfpvcod, nftccod, "
                                           "nfcadhorario) values (:0, 5401, 5410, :1, 'ECF', 5401, 'FT', 10, :0, 5402, localtimestamp) on conflict do nothing"),
                            {nota, nota - 54000});
            // The item value is computed as quantity times price: 2 x 3,00, 1 x 2,50 and 1 x 1,50.
            // The NOT EXISTS test is settled before the statement's own rows count, so an invoice
            // gets its three items together or, if it has some already, none.
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiqtde, nfivlunit, nfivl, nfialiqicms, nficstcod, nfiuveun) "
                                           "select :0, s, p, q, u, q * u, a, c, 'UN' from (values (1, 54101, 2, 3.00, 17, '000'), (2, 54102, 1, 2.50, 0, '060'), "
                                           "(3, 54103, 1, 1.50, 0, '041')) as i (s, p, q, u, a, c) "
                                           "where not exists (select 1 from nfi where nfinfcod = :0)"),
                            nota);
        }
    }
    // a simulated printer of the company with the rate 17 programmed
    static void prepararImpressora(TImpressoraFiscalSimulada &ecf)
    {
        ASSERT_EQ(ecf.ProgramaAliquota(QStringLiteral("1700"), 0), 1);
        QString serie;
        ecf.NumeroSerie(serie);
        ExecutarComando(QStringLiteral("insert into ecf (ecfempparcod, ecfserie) values (5401, :0)"), serie.trimmed());
    }
};

// The printer refuses the subtotal (and passes every other call on).
class ImpressoraRecusaSubtotalECF : public TRegistroComandosECF {
public:
    using TRegistroComandosECF::TRegistroComandosECF;
    // Answers with a failure without calling the wrapped printer, so the real coupon stays open
    // with its items, the state from which the cancelling has to recover.
    int SubtotalizaCupom(const QString &, const QString &, const Decimal &, const QString &) override { return -1; }
};

// The coupon's commands as the printer's command log records them: the items, the subtotal
// with no adjustment and "SubTotal Cupom", the payment of nfvl in the form found for the charge
// type, the close with its message.
TEST_F(CupomSubtotalECFTest, ComandosDoCupomDaNotaComoGabarito)
{
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    prepararImpressora(ecf);
    const QString log = pasta.filePath(QStringLiteral("comandos.txt"));
    // Commands go through the recorder to the simulated printer, so the test can compare the log
    // and also read the resulting document from the printer itself.
    TRegistroComandosECF registro(ecf, log);
    EXPECT_EQ(ImprimirCuponsNotasECF(registro, TConexaoServico(), 5401, {54061}), (QList<int>{54061}));
    QFile f(log);
    // The log is read while the recorder is still alive, so this relies on each command being
    // written out as it happens.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The time stamp changes on each run and is cut off: 10 characters of date, a blank, 12 of
    // time and a blank make 24.
    QStringList comandos;
    // "dd/MM/yyyy hh:mm:ss.zzz " before each command
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) comandos << l.mid(24);
    // The lines are joined again with plain line feeds, so the reference text does not depend on
    // the log's CR LF endings.
    CompararComGabarito((comandos.join(u'\n') + u'\n').toUtf8(), CaminhoGabarito(__FILE__, QStringLiteral("CupomNotaECF.txt")));
    const std::vector<TDocumentoECF> docs = ecf.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs.front().textoSubtotal, QStringLiteral("SubTotal Cupom"));
    EXPECT_EQ(docs.front().total(), Decimal(10));
    // Contar serves here to read a single number, the coupon recorded, which must be the one the
    // printer gave.
    EXPECT_EQ(Contar(QStringLiteral("select nfecfcupom from nfecf where nfecfnfcod = 54061")), docs.front().coo);
}

// A printer that refuses the subtotal: the window shows the refusal, the coupon opened for the
// invoice is cancelled, the invoice keeps no coupon and stays in the list; the next run prints it.
TEST_F(CupomSubtotalECFTest, ImpressoraQueRecusaOSubtotalNaoMarcaANota)
{
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    prepararImpressora(ecf);
    ImpressoraRecusaSubtotalECF recusa(ecf, pasta.filePath(QStringLiteral("comandos.txt")));
    // The rights are in place before the window is built, because this test goes through the
    // visible, enabled button instead of calling the handler.
    DireitosDaChave direitos(QStringLiteral("formecfutil"), QStringLiteral("gerente"));
    auto *j = new TFormECFUtil(recusa, nullptr);
    Usuario u(j);
    j->CheckQData->setChecked(true);
    j->Editnfnum->setText(QStringLiteral("62"));
    j->bbSelecionarClick();
    ASSERT_EQ(j->NotasSelecionadas, (QList<int>{54062}));
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // A single answer is queued. No pending answers after the click means that the refusal did
    // open its dialog.
    resp.responder(QStringLiteral("OK"));
    ASSERT_TRUE(j->bbImprimir->isVisible() && j->bbImprimir->isEnabled());
    EXPECT_TRUE(u.clicar(QStringLiteral("Imprimir Cupom Fiscal")));
    EXPECT_EQ(resp.pendentes(), 0);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Erro de Execução na Função. Verifique!"))) << resp.textos().join(u'|').toStdString();
    // Coupon and serial must both stay null, so a failed print leaves no half-recorded row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfecf where nfecfnfcod = 54062 and nfecfcupom is null and nfecfnumserie is null")), 1);
    EXPECT_EQ(j->NotasSelecionadas, (QList<int>{54062})) << "still waiting for its coupon";
    // A cancelled coupon remains among the printer's documents with its flag set, hence one
    // document and not zero.
    const std::vector<TDocumentoECF> docs = ecf.Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs.front().cancelado) << "the coupon left open is cancelled";
    // the printer takes the next coupon: the invoice gets its own
    EXPECT_EQ(ImprimirCuponsNotasECF(ecf, TConexaoServico(), 5401, {54062}), (QList<int>{54062}));
    // The retry goes straight to the printer, past the refusing wrapper; the invoice then carries
    // a real coupon number.
    EXPECT_GT(Contar(QStringLiteral("select nfecfcupom from nfecf where nfecfnfcod = 54062")), 0);
    delete j;
}

} // namespace
