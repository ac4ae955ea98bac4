// Goods entry on the demo data as a newcomer types it, by keys and clicks only: the window from
// its menu key, the purchase for resale, the first supplier by his CNPJ, the number and dates,
// a product with two packagings whose box is chosen in the packaging list, CFOP and CST taken
// from their lists, the item posted with Enter, and the instalment's charge type from its list
// keeping the number typed.
#include "EstradaTeste.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "purchasing/entry/FormNF.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "shell/DespachoRotinas.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class EntradaPorTeclasTest : public EstradaTeste {
protected:
    // the window a list or a message left is active again
    static void AtivaTeclasNF(QWidget *f)
    {
        if (!f->isActiveWindow() || !QApplication::focusWidget()) AtivarJanela(f);
    }
    // A click into an edit, its text replaced by what is typed.
    static void DigitarEmTeclasNF(QLineEdit *e, const QString &texto)
    {
        AtivaTeclasNF(e->window());
        QTest::mouseClick(e, Qt::LeftButton);
        // the whole text selected from its end (the window's key routine keeps Ctrl+A from an edit)
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        if (!e->inputMask().isEmpty()) QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, texto);
    }
    static void TabTeclasNF()
    {
        if (QWidget *foco = QApplication::focusWidget()) QTest::keyClick(foco, Qt::Key_Tab);
    }
    static void AbaTeclasNF(QTabWidget *t, const QString &titulo)
    {
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == titulo) QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        ASSERT_EQ(t->tabText(t->currentIndex()), titulo);
    }
    // The answer to a list: the row whose column holds the value, taken with Enter.
    static std::function<void(QWidget *)> LinhaTeclasNF(const QString &coluna, const QString &valor) { return LinhaDaLista(coluna, valor); }
};

TEST_F(EntradaPorTeclasTest, CompraDeProdutoDeDuasEmbalagensPelasListas)
{
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn where fortforcod = 'RE'"));
    const QString cnpj = Texto(QStringLiteral("select parcnpjcpf from par where parcod = :0"), fornecedor);
    // the supplier's product with two packagings for entry, and its box
    const int produto = Contar(QStringLiteral("select min(f.fpeprocod) from fpe f where f.fpeforparcod = :0 and f.fpeempparcod = 1 "
                                              "and (select count(*) from uve where uveprocod = f.fpeprocod and uvedispentr = 'S') = 2 "
                                              "and not exists (select 1 from est where estprocod = f.fpeprocod and estempparcod = 1 "
                                              "and estusacontrolelote = 'S')"),
                               fornecedor);
    ASSERT_GT(produto, 0);
    const int caixa = Contar(QStringLiteral("select uvecod from uve where uveprocod = :0 and uvedispentr = 'S' order by uvemult desc limit 1"), produto);
    const int numero = 80000 + QDate::currentDate().dayOfYear();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    auto &r = RespondedorDialogos::instancia();
    const Decimal estoqueAntes = Estoque(produto).quantidade;

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formnf")));
    auto *f = JanelaDaClasse<TFormNF>();
    ASSERT_NE(f, nullptr);
    AtivarJanela(f);
    QTest::mouseClick(f->tbNovo, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f->DBEditOPNFCod);
    QTest::keyClicks(f->DBEditOPNFCod, QStringLiteral("1540"));
    TabTeclasNF();
    DigitarEmTeclasNF(f->EditCNPJ, cnpj);
    TabTeclasNF();
    ASSERT_FALSE(f->EditForDes->text().isEmpty());
    DigitarEmTeclasNF(f->DBEditNFNum, QString::number(numero));
    DigitarEmTeclasNF(f->DBEditNFSerie, QStringLiteral("1"));
    TabTeclasNF();
    DigitarEmTeclasNF(f->DBEdit6, hoje);
    TabTeclasNF();
    DigitarEmTeclasNF(f->DBEdit7, hoje);
    TabTeclasNF();
    // the paper form: no NF-e key to type (the arrow key on the closed box)
    AtivaTeclasNF(f);
    f->cbModelo->setFocus(Qt::TabFocusReason);
    while (!f->cbModelo->currentText().startsWith(QStringLiteral("01")) && f->cbModelo->currentIndex() < f->cbModelo->count() - 1)
        QTest::keyClick(f->cbModelo, Qt::Key_Down);
    ASSERT_TRUE(f->cbModelo->currentText().startsWith(QStringLiteral("01")));
    // a cost centre of the level the company books on, and an account of a group
    const int centro = Contar(QStringLiteral("select min(cc_id) from centro_custo where cc_ativo = 'S' and cc_nivel = "
                                             "(select coalesce(max(conf_nivel_maximo_cc), 0) from conf where confempparcod = 1)"));
    const int conta = Contar(QStringLiteral("select min(conta_id) from conta join grupo_conta on conta_gc_id = gc_id where conta_status <> 'I'"));
    DigitarEmTeclasNF(f->EditCentroCustoCod, QString::number(centro));
    TabTeclasNF();
    DigitarEmTeclasNF(f->EditContaCod, QString::number(conta));
    TabTeclasNF();
    // 2 boxes at 120,00: products 240,00, the invoice 240,00
    DigitarEmTeclasNF(f->DBEdit5, QStringLiteral("240,00"));
    TabTeclasNF();
    // the ICMS the item carries: base 240,00 at 18 %
    DigitarEmTeclasNF(f->DBEdit10, QStringLiteral("240,00"));
    TabTeclasNF();
    DigitarEmTeclasNF(f->DBEdit11, QStringLiteral("43,20"));
    TabTeclasNF();
    DigitarEmTeclasNF(f->DBEdit2, QStringLiteral("240,00"));
    TabTeclasNF();
    EXPECT_EQ(f->Lancamento().QueryNF.campo(QStringLiteral("nfvlpro")).decimal(), Decimal(240));
    // freight paid by the supplier
    QTest::mouseClick(f->RadioCIF, Qt::LeftButton);
    EXPECT_TRUE(f->RadioCIF->isChecked());

    // the item: the product typed, its box chosen in the packaging list
    AbaTeclasNF(f->PageControl, QStringLiteral("Itens"));
    r.responderCom(LinhaTeclasNF(QStringLiteral("Embalagem"), QString::number(caixa)));
    DigitarEmTeclasNF(f->Edit10, QString::number(produto));
    TabTeclasNF();
    ASSERT_EQ(r.pendentes(), 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(f->Edit10->text(), QString::number(produto));
    EXPECT_EQ(f->EditUveCod->text(), QString::number(caixa));
    EXPECT_FALSE(f->EditProDes->text().isEmpty());
    // the supplier's multiplier of the box
    const int multiplo = f->EditMult->text().toInt();
    ASSERT_GT(multiplo, 0);
    EXPECT_EQ(f->focusWidget(), f->EditQtde);
    AtivaTeclasNF(f);
    DigitarEmTeclasNF(f->EditQtde, QStringLiteral("2"));
    DigitarEmTeclasNF(f->EditValor, QStringLiteral("240,00"));
    TabTeclasNF();
    // CFOP and CST from their lists
    QTest::mouseClick(f->EditCFOP, Qt::LeftButton);
    r.responderCom(LinhaTeclasNF(QStringLiteral("Código"), QStringLiteral("1102")));
    QTest::mouseClick(f->bbCFOP, Qt::LeftButton);
    EXPECT_EQ(f->EditCFOP->text(), QStringLiteral("1102"));
    AtivaTeclasNF(f);
    QTest::mouseClick(f->EditCST, Qt::LeftButton);
    QString cst;
    r.responderCom([&cst](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        p->QueryLoc->primeiro();
        cst = p->QueryLoc->campo(0)->valor().toString();
        QTest::keyClick(p->DBGridB, Qt::Key_Return);
        if (p->isVisible()) p->reject();
    });
    QTest::mouseClick(f->bbCST, Qt::LeftButton);
    EXPECT_FALSE(cst.isEmpty());
    EXPECT_EQ(f->EditCST->text(), cst);
    AtivaTeclasNF(f);
    EXPECT_EQ(f->EditQtde->text(), QStringLiteral("2"));
    EXPECT_EQ(f->EditValor->text(), QStringLiteral("240,00"));
    DigitarEmTeclasNF(f->EditBCICMS, QStringLiteral("240,00"));
    TabTeclasNF();
    DigitarEmTeclasNF(f->EditAliqICMS, QStringLiteral("18"));
    TabTeclasNF();
    // Enter in the last box posts the item
    QTest::mouseClick(f->EditDespNRat, Qt::LeftButton);
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
    AtivaTeclasNF(f);
    ASSERT_EQ(f->DBGrid2->model()->rowCount(), 1) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(f->Edit10->text().isEmpty());

    // the instalment: number, charge type from its list, value, due date and Enter
    AbaTeclasNF(f->PageControl, QStringLiteral("Notas Fiscais"));
    DigitarEmTeclasNF(f->EditCprpgCod, QStringLiteral("1"));
    TabTeclasNF();
    r.responderCom(LinhaTeclasNF(QStringLiteral("tccod"), QString::number(PrimeiraCobranca())));
    QTest::mouseClick(f->bbTC, Qt::LeftButton);
    EXPECT_EQ(f->EditTCCod->text(), QString::number(PrimeiraCobranca()));
    AtivaTeclasNF(f);
    EXPECT_EQ(f->EditCprpgCod->text(), QStringLiteral("1"));
    DigitarEmTeclasNF(f->EditCprpgValor, QStringLiteral("240,00"));
    DigitarEmTeclasNF(f->MkVenc, QDate::currentDate().addDays(28).toString(QStringLiteral("ddMMyyyy")));
    QTest::keyClick(f->MkVenc, Qt::Key_Return);
    AtivaTeclasNF(f);
    ASSERT_EQ(f->DBGridCP->model()->rowCount(), 1) << r.textos().join(QStringLiteral(" | ")).toStdString();

    // Gravar by a click: the totals typed in the header are those the save checks
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(f->tbGravar, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota fiscal gravada com sucesso!"))) << r.textos().join(QStringLiteral(" | ")).toStdString();
    const int nota = ValorInteiro(SelecionarValor(QStringLiteral("select max(nfcod) from nf where nfnum = :0 and nfparcod = :1"), {numero, fornecedor}));
    ASSERT_GT(nota, 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Numero(QStringLiteral("select nfvlpro from nf where nfcod = :0"), nota), Decimal(240));
    EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota), Decimal(240));
    // two boxes of the supplier's multiplier in stock, and the payable of the instalment
    EXPECT_EQ(Estoque(produto).quantidade, estoqueAntes + Decimal(2 * multiplo));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nota), 1);

    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
}

} // namespace
