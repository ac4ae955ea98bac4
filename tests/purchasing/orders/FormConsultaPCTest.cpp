// The purchase order query window: the list of the user's companies, no status refused, the
// current order's items and instalments, "Salvar Como" and the export read back.
#include "purchasing/orders/FormConsultaPC.h"

#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Company 9600 (the user may also see 9601, not 9602); order 96001 of two items and two
// instalments launched late on the period's last day.
class FormConsultaPCTest : public TesteComBanco {
protected:
    // The deletes go by company as well as by order number, because "Salvar Como" creates an order
    // in 9600 whose number is not known beforehand. Instalments and items are deleted before their
    // orders.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {
                 "delete from pcpg where pcpgpccod between 96001 and 96003 or pcpgpcempparcod = 9600",
                 "delete from pci where pcipccod between 96001 and 96003 or pcipcempparcod = 9600",
                 "delete from pc where pccod between 96001 and 96003 or pcempparcod = 9600", "delete from usuemp where usuempfunparcod = 9620",
                 "insert into par (parcod, pardes) values (9600, 'EMPRESA CONSULTA PC'), (9601, 'FILIAL VISTA'), (9602, 'FILIAL ALHEIA PC'), "
                 "(9610, 'FORNECEDOR CONSULTA PC'), (9620, 'COMPRADOR CONSULTA PC') on conflict do nothing",
                 "insert into emp (empparcod) values (9600), (9601), (9602) on conflict do nothing",
                 "insert into usuemp (usuempfunparcod, usuempempparcod) values (9620, 9601)",
                 "insert into pro (procod, prodes) values (96101, 'CAFE 500G'), (96102, 'ACUCAR 1KG') on conflict do nothing",
                 "insert into tc (tccod, tcdes, tcdispcompra) values (9603, 'BOLETO CONSULTA', 'S') on conflict (tccod) do nothing",
                 "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgdisp) values (9600, '30/60 CONSULTA', '30;60', 'S') on conflict (plpgcod) do nothing",
                 "insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcvltotal, pcvlipi, pccadhorario, pcplpgcod, pctccod, pcopnfcod, pcdtprog, pcobs) values "
                 "(96001, 9600, 'AA', 9610, 100, 10, current_date + time '23:50', 9600, 9603, 1, current_date + 10, 'ENTREGAR CEDO'), "
                 "(96002, 9601, 'FT', 9610, 250, 0, current_date + time '10:00', 9600, 9603, 1, current_date + 10, null), "
                 "(96003, 9602, 'AA', 9610, 300, 0, current_date + time '10:00', 9600, 9603, 1, current_date + 10, null)",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciqtde, pcimultentr, pcivl) values "
                 "(96001, 9600, 96101, 2, 1, 30), (96001, 9600, 96102, 4, 1, 10)",
                 "insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc) values "
                 "(9600, 96001, 1, 9603, 55, current_date + 30), (9600, 96001, 2, 9603, 55, current_date + 60)"})
            ExecutarComando(QString::fromUtf8(sql));
        // The window reads the session from these globals: 9600 is the logged company, and the
        // usuemp row of partner 9620 adds 9601 to what it may list.
        EmpresaAtual = 9600;
        ParceiroUsuarioLogado = 9620;
        UsuarioLogado = QStringLiteral("consultapc96");
        DarDireitos(UsuarioLogado, QStringLiteral("formconsultapc"), true, false, false);
    }
    // Checks that no dialog went unanswered and no answer was left over, then resets the globals
    // so the next fixture does not inherit this company.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    // Joins the first column, the order numbers, in grid order, so a comparison with it checks the
    // sorting as well as the content.
    static QString Lista(QTableWidget *g)
    {
        QStringList r;
        for (int k = 0; k < g->rowCount(); ++k) r << g->item(k, 0)->text();
        return r.join(u' ');
    }
};

// A single window goes through all the steps, and each step starts from the filters and the list
// the one before it left. Moving a step changes what the later ones see.
TEST_F(FormConsultaPCTest, ListaCopiaEExportacao)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormConsultaPC;
    f->definirChaveMenu(QStringLiteral("formconsultapc"));
    f->show();
    // copying with nothing listed: the message, no question
    r.responder(QStringLiteral("OK"));
    // No selection has been made yet, so the grid is empty; 0 is the return for "no order
    // created", which is why the success further down is checked as greater than 0.
    EXPECT_EQ(f->SalvarComo(), 0);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione pelo menos um pedido de compra")));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Exportar());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Exportado!")));

    // no status ticked: refused, nothing listed
    for (QCheckBox *c : {f->CheckAA, f->CheckFT, f->CheckEX}) c->setChecked(false);
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Selecionar());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione pelo menos um status.")));
    // Ticked again because the cases below expect orders of both status AA and status FT.
    for (QCheckBox *c : {f->CheckAA, f->CheckFT, f->CheckEX}) c->setChecked(true);

    // the period of today: the launch at 23:50 is there; the company the user may not see is not
    const struct {
        // The index in ComboTipoValor. The seeded totals are 100 (plus 10 of IPI) for 96001 and
        // 250 for 96002, so with 200 typed, index 0 keeps 96002 as a minimum and index 1 keeps
        // 96001 as a maximum.
        int tipo;
        const char *v1, *v2, *lista;
    } casos[] = {
        {0, "", "", "96002 96001"},
        {2, "", "150", "96001"},        // "Entre :" with only the second value: from 0
        {1, "200", "", "96001"},
        {0, "200", "", "96002"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        f->ComboTipoValor->setCurrentIndex(c.tipo);
        f->EditValor1->setText(QString::fromLatin1(c.v1));
        f->EditValor2->setText(QString::fromLatin1(c.v2));
        // A successful selection also shows a message, so each pass needs its own answer; without
        // it the dialog would count as unexpected in TearDown.
        r.responder(QStringLiteral("OK"));   // the statement shown
        ASSERT_TRUE(f->Selecionar());
        EXPECT_EQ(Lista(f->GridPedidos), QString::fromLatin1(c.lista));
    }
    // the report's parameters: the filters as typed, the ticked statuses quoted
    f->EditForCod->setText(QStringLiteral("9610"));
    QStringList pares;
    // Built from the fields as they stand, with no new selection. The last case left index 0 and
    // 200 in them, which is where P_TIPOVL=1 and P_VLINI=200.00 come from: the parameter is the
    // index plus one, and the empty second value goes as 0.00.
    const TRelatorioVisualizador relatorio = f->RequisicaoImpressao();
    for (const auto &p : relatorio.Parametros()) pares << p.first + QLatin1Char('=') + p.second;
    EXPECT_EQ(relatorio.Relatorio(), QStringLiteral("zb_relacao_pedido_compra"));
    // Both dates are filled from Dti through the same %1, so this also requires the period to
    // start and end on the same day.
    EXPECT_TRUE(pares.join(u'&').contains(QStringLiteral("P_DTQD=N&P_DTDE=%1&P_DTATE=%1&P_EMP=9600&P_PCCOD=0&P_FORN=9610")
                                              .arg(f->Dti->date().toString(QStringLiteral("yyyy-MM-dd")))))
        << pares.join(u'&').toStdString();
    EXPECT_TRUE(pares.join(u'&').contains(QStringLiteral("P_TIPOVL=1&P_VLINI=200.00&P_VLFIN=0.00&P_STA='AA','FT','EX'&P_ORDEM=0")))
        << pares.join(u'&').toStdString();
    // The supplier, the value type and the minimum of 200 are removed before selecting again; with
    // 200 still there, 96001 would be missing and row 1 would not exist.
    f->EditForCod->clear();
    f->ComboTipoValor->setCurrentIndex(0);
    f->EditValor1->clear();
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Selecionar());
    // The list is "96002 96001", so row 1 is the order that has the items, the instalments and the
    // remark. Changing the current cell is what loads them.
    f->GridPedidos->setCurrentCell(1, 0);
    EXPECT_EQ(f->PedidoAtual(), 96001);
    EXPECT_EQ(f->GridItens->rowCount(), 2);
    EXPECT_EQ(f->GridParcelas->rowCount(), 2);
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("ENTREGAR CEDO"));

    // "Salvar Como": the new order with every item
    r.responder(QStringLiteral("Sim"));
    // Answers the message with the result; the "Sim" queued before it answers the question.
    r.responder(QStringLiteral("OK"));
    const int novo = f->SalvarComo();
    ASSERT_GT(novo, 0);
    // Two dialogs were shown, so the question is the last text but one. section(..., 1) drops its
    // first line and leaves the question alone to be compared whole.
    EXPECT_EQ(r.textos().at(r.textos().size() - 2).section(QStringLiteral("\n"), 1), QStringLiteral("Tem certeza que deseja copiar o pedido: 96001?"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O pedido 96001 foi copiado com sucesso.")));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Pedido Novo:%1").arg(novo))) << r.ultimoTexto().toStdString();
    // Counted by the new number, since the original 96001 has two items of its own.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci where pcipccod = :0"), novo), 2);
    // The copy starts as AA and is recorded under the logged user, 9620, rather than taking these
    // from wherever the original was made.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pccod = :0 and pcsta = 'AA' and pccadusuparcod = 9620"), novo), 1);

    // the export read back
    const QString base = PastaAreaTrabalho() + QStringLiteral("/Consulta de Pedidos teste");
    // Removes what an earlier run may have left, so the text read below can only come from this
    // export.
    QFile::remove(base + QStringLiteral(".txt"));
    // Finds the format and the button by their captions, so a changed caption leaves the dialog
    // without its choice. The radio button must be set before the click that accepts the dialog.
    r.responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    // Answers the message shown after the format dialog.
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(f->Exportar(base));
    const QString texto = QString::fromUtf8(LerArquivo(base + QStringLiteral(".txt")));
    EXPECT_TRUE(texto.contains(QStringLiteral("96001"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("96002")));
    // 96003 belongs to 9602, a company the user has no usuemp row for, so it must stay out of the
    // file just as it stayed out of the grid.
    EXPECT_FALSE(texto.contains(QStringLiteral("96003")));
    f->close();
}

} // namespace
